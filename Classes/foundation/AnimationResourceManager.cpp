/*
 * Builds frame animations by name from the shared sprite frame cache. Most getters pass a name
 * prefix and a range of numbers to flipBook, which formats each name and collects the frames it
 * finds. Getters that call addPlist bring in their own sheet first; the other flipBook getters
 * expect their frames to be in the cache already, so initAnimation should run before them. The
 * tier change is different: it composes its frames from separate image files. No finished
 * animation is stored here, so each call builds a new one.
 */
#include "foundation/AnimationResourceManager.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGraphic.h"

using namespace engine;

namespace {

// In seconds, which makes 20 frames a second: the 40 frames of the continue battle button last 2
// seconds.
constexpr float kFrameDelay = 0.05f;
constexpr int kGleamFrames = 5;

/// The frames `prefix` + a number of two digits + ".png".
template <class Numbers = std::initializer_list<int>>
Animation flipBook(std::string_view prefix, const Numbers& numbers) {
    Animation animation{.delayPerFrame = kFrameDelay};
    for (const int number : numbers) {
        // The number is padded to two digits, so "hel_fire_" with 1 gives "hel_fire_01.png" and
        // with 10 "hel_fire_10.png".
        SpriteFrame* frame = SpriteFrameCache::get().getFrame(fmt::format("{}{:02}.png", prefix, number));
        // A missing frame is left out, which shortens the animation instead of putting a gap in
        // it. If none is found the animation is empty, and callers have to expect that.
        if (frame) animation.frames.emplace_back(frame);
    }
    return animation;
}

Animation flipBook(std::string_view prefix, int first, int last) {
    // Here last is included, but iota stops before its end, hence the + 1: 1 and 2 give the frames
    // 01 and 02.
    return flipBook(prefix, std::views::iota(first, last + 1));
}

}  // namespace

AnimationResourceManager* AnimationResourceManager::sharedInstance() {
    static AnimationResourceManager instance;
    return &instance;
}

void AnimationResourceManager::initAnimation() {
    addPlist("effect/effect.plist");
}

Animation AnimationResourceManager::getFireBall() const {
    return flipBook("evil_witch_fire_", 1, 2);
}

Animation AnimationResourceManager::getAniHelFire() const {
    return flipBook("hel_fire_", 1, 10);
}

// The repeated 3 holds the thorns at that picture before they go back through 2 to 1. A braced
// list gives the compiler no type to deduce, so this call relies on the default template argument
// of flipBook.
Animation AnimationResourceManager::getAniGimmickThorn() const {
    return flipBook("gimmick_thorn_", {2, 3, 3, 3, 3, 3, 3, 2, 1});
}

Animation AnimationResourceManager::getAniGimmickBomb() const {
    return flipBook("gimmick_bomb_a_", 1, 3);
}

Animation AnimationResourceManager::getImpactHuman() const {
    return flipBook("human_effect_", 1, 3);
}

Animation AnimationResourceManager::getImpactUndead() const {
    return flipBook("undead_effect_", 1, 3);
}

Animation AnimationResourceManager::getImpactThunder() const {
    return flipBook("thunder_p_", 1, 5);
}

Animation AnimationResourceManager::getDragonStone() const {
    return flipBook("dragon_stone_effect_", 1, 6);
}

Animation AnimationResourceManager::getAniIceHoldEffect() const {
    return flipBook("ice_hold_a_", 1, 5);
}

Animation AnimationResourceManager::getAniIceHoldBreakEffect() const {
    return flipBook("ice_hold_b_", 1, 4);
}

Animation AnimationResourceManager::getGargoylePoison() const {
    return flipBook("gargoyle_effect_", 1, 3);
}

// Not const, unlike the getters above, because it adds a sheet. That has to come before flipBook,
// which would otherwise skip the frames that are not in the cache yet. The numbers start at 2 here
// and end at 11.
Animation AnimationResourceManager::getAniIceCannonEffectA() {
    addPlist("effect/effect_icecannon_a.plist");
    return flipBook("ice_cannon_effect_a_", 2, 11);
}

Animation AnimationResourceManager::getAniIceCannonEffectB() {
    addPlist("effect/effect_icecannon_b.plist");
    return flipBook("ice_cannon_effect_b_", 1, 10);
}

Animation AnimationResourceManager::getMeteorBottomAni() {
    addPlist("effect/effect_meteor_bottom.plist");
    return flipBook("meteor_bottom_", 1, 9);
}

// This prefix has no underscore at its end, so the first frame is "common_icon_rsc_dia_fx01.png".
Animation AnimationResourceManager::getAniDiamond() {
    addPlist("effect/effect_common_dia.plist");
    return flipBook("common_icon_rsc_dia_fx", 1, 15);
}

// Ends on picture 1 again, so the ticket comes to rest as it began.
Animation AnimationResourceManager::getAniMonthlyTicket() {
    addPlist("effect/effect_dia_ticket.plist");
    return flipBook("b_menu_diaticket_", {1, 2, 3, 4, 5, 6, 7, 8, 1});
}

Animation AnimationResourceManager::getAniContinueBattleButton() {
    addPlist("effect/effect_continue_battle_button.plist");
    return flipBook("stageinfo_toggle_continuous_on_", 1, 40);
}

// Lays each of the gleam's pictures through the mask of the given tier, which gives the light the
// shape of that tier's badge. With all five pictures present the animation lasts a quarter of a
// second.
Animation AnimationResourceManager::getTierGradeChange(int tier) const {
    Animation animation{.delayPerFrame = kFrameDelay};
    for (int number = 1; number <= kGleamFrames; ++number) {
        Sprite* light = Sprite::create(fmt::format("ui_nonpack/multi_mask_light_0{}.png", number));
        // The 0 is part of the name, so this fits tiers of one digit: tier 3 reads
        // "multi_tiermask_03.png".
        Sprite* mask = Sprite::create(fmt::format("ui_nonpack/multi_tiermask_0{}.png", tier));
        // A missing light costs one frame, but a tier without a mask fails in every round and
        // gives an empty animation.
        if (!light || !mask) continue;

        const auto frame = makeRef<SpriteFrame>();
        frame->originalSize = light->getContentSize();
        // The frame covers its picture from the origin at the full size of the light, because the
        // texture belongs to this frame alone and is not part of a sheet.
        frame->rect = {Vec2{}, frame->originalSize};
        frame->texture = UtilGraphic::maskedSpriteWithSprite(light, mask, {})->getTexture();
        animation.frames.push_back(frame);
    }
    return animation;
}
