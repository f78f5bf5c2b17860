// Badges, the level-up mark and touch covers.
#include "scenes/units/TeamUIManager.h"

#include "data/marks/NewObjectManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

/// By `BadgeKind`.
constexpr std::array kBadgePictures{
    "ui_nonpack/common_badge_receptible_bg.png",
    "ui_nonpack/common_badge_new_bg.png",
    "ui_nonpack/common_badge_noti_bg.png",
    "ui_nonpack/common_upgradablebadge_bg.png",
};

Menu* makeEmptyMenu() {
    Menu* menu = make<Menu>();
    menu->setPosition(0, 0);
    return menu;
}

}  // namespace

// Gives null for a kind beyond kBadgePictures, so callers test the result before adding it. A
// count of zero or less still gives a badge, just a hidden one that a later count can bring out.
NineSlice* TeamUIManager::makeBadgeSprite(BadgeKind kind, int count) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kBadgePictures.size()) return nullptr;
    NineSlice* badge = NineSlice::create(kBadgePictures[index]);
    updateBadgeSpritebyCount(badge, count);
    return badge;
}

void TeamUIManager::updateBadgeSpritebyCount(NineSlice* badge, int count) {
    if (badge) badge->setVisible(count > 0);
}

// The Adventure slot alone swaps its picture; badges of other slots keep theirs and just show or
// hide by the count.
void TeamUIManager::updateBadgeSpritebyType(NineSlice* badge, BadgeSlot slot) {
    if (!badge) return;
    const int count = NewObjectManager::sharedInstance()->GetBadgeInfo(slot);
    if (slot != BadgeSlot::Adventure) return updateBadgeSpritebyCount(badge, count);

    // The adventure always calls for attention: with a reward, or else with its next goal.
    const BadgeKind kind = count > 0 ? BadgeKind::Receivable : BadgeKind::Notification;
    badge->getSprite()->setImage(kBadgePictures[static_cast<std::size_t>(kind)]);
    badge->setVisible(true);
}

NineSlice* TeamUIManager::MakeNewBadge() {
    auto* badge = make<NineSlice>(kit::sprite("ui_nonpack/common_notificationbadge_bg.png"));
    Label* text = kit::label(badge, "NEW", {.size = 7});
    // The plate is 11 wider than the word. It gets its size before its centre is read, or the text
    // would be placed by the old size.
    badge->setContentSize({text->getContentWidth() + 11, 16.5f});
    text->setPosition(badge->getContentCenter());

    // Lets the label fade together with its plate. Opacity starts at 0 so that the first fade-in
    // begins from nothing; one round takes 0.5 + 0.2 + 0.5 = 1.2 seconds.
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    badge->runAction(act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f))));
    return badge;
}

Sprite* TeamUIManager::getLevelUpEffectSprite(int level) {
    using namespace act;
    Sprite* mark = kit::sprite("ui_nonpack/tank_levelup.png");
    kit::label(mark, std::to_string(level), {.at = {55, 28}, .size = 25});
    mark->setScale(3);
    // Drops from scale 3 to 0.9, springs back to 1.3, stays for a second and then hides without
    // leaving its parent.
    mark->runAction(sequence(easeOut(scaleTo(0.15f, 0.9f), 2), easeOut(scaleTo(0.05f, 1.3f), 2), delay(1), hide()));
    return mark;
}

// The strip lies against the outside of the view's box. For a view at y 40 that is 234 high, a
// thickness of 20 starts at 274 for Above and at 20 for Below.
Menu* TeamUIManager::getCoverLayer(const ScrollView* view, CoverSide side, float thickness, bool debug) {
    const auto [x, y, width, height] = view->getBoundingBox();
    switch (side) {
        case CoverSide::Above: return getCoverLayer(x, y + height, width, thickness, debug);
        case CoverSide::Below: return getCoverLayer(x, y - thickness, width, thickness, debug);
        case CoverSide::Left: return getCoverLayer(x - thickness, y, thickness, height, debug);
        case CoverSide::Right: return getCoverLayer(x + width, y, thickness, height, debug);
    }
    // A side outside the four cases gets an empty menu instead of null.
    return makeEmptyMenu();
}

Menu* TeamUIManager::getCoverLayer(float x, float y, float width, float height, bool debug) {
    auto* area = make<LayerColor>(Color4(Color3{255, 0, 0}, debug ? 100 : 0), Size{width, height});
    Menu* menu = makeEmptyMenu();
    auto* item = menu->addChild(make<MenuItemSprite>(area, nullptr));
    item->setAnchorPoint({0, 0});
    item->setPosition(x, y);
    return menu;
}
