/*
 * Lets a button and a dial trade places: the button's visibility tells whether a cooldown is in
 * progress, and two times tell how far it has come. The owner must drive it with `advanceCooldown`
 * and close it with `endProgress`, for `update` steps only the effects. The berserker look changes
 * the icon on both, so it holds through a cooldown.
 */
#include "battle/hud/UnitFace.h"

#include "battle/hud/CooldownDial.h"
#include "battle/hud/HudParts.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "templates/CharacterTemplate.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {
constexpr int kDialZ = 2;  // Over what the button's owner lays on its face.
constexpr int kEffectZ = 3;
}  // namespace

UnitFace::UnitFace(const CharacterTemplate& unit, int tier, kit::Button::TapHandler onTap) : m_unit(unit) {
    const std::string ground = UtilGame::getTierUnitBGSpriteName(tier);
    const std::string icon = UtilString::getUnitIconFilename(unit.resource_name);
    m_button = hud::silentButton(this, {.image = ground, .overlay = "ui_nonpack/b_unit_tap.png"}, {}, std::move(onTap));
    m_icon = kit::overlay(m_button, icon);
    m_dial = addChild(make<CooldownDial>("ui_nonpack/b_unit_empty.png", CooldownDial::Pictures{ground, icon}), kDialZ);
}

void UnitFace::update(float dt) {
    if (m_berserkEffect) m_berserkEffect->update(dt);
    if (!m_fastCooltimeEffect) return;
    m_fastCooltimeEffect->update(dt);
    // This effect plays once and goes when it ends; the berserker's loops until the normal look
    // returns.
    if (m_fastCooltimeEffect->isEndAni()) removeAndClear(m_fastCooltimeEffect);
}

void UnitFace::startProgress(float seconds, float elapsed) {
    m_cooltime = seconds;
    m_elapsed = elapsed;
    // A press held at this moment would otherwise still show when the button comes back.
    m_button->setHighlighted(false);
    m_button->setVisible(false);
    m_dial->setVisible(true);
    // A step of 0 paints the starting share: 4 of 10 seconds give 0.4.
    advanceCooldown(0);
}

void UnitFace::advanceCooldown(float dt) {
    m_elapsed = std::min(m_elapsed + dt, m_cooltime);
    // A cooldown of 0 seconds counts as over, so the share is 1 and nothing is divided by zero.
    m_dial->setShare(isCooltime() ? m_elapsed / m_cooltime : 1);
}

void UnitFace::endProgress() {
    // Ending early must also fill the time, or `isCooltime` would stay true.
    m_elapsed = m_cooltime;
    m_button->setVisible(true);
    m_dial->setVisible(false);
}

bool UnitFace::isCooltime() const {
    return Util::isUnder(m_elapsed, m_cooltime);
}

void UnitFace::changeGameUIButtonEinherjarBerserker(float aniTime) {
    // A repeated call changes nothing, so the flames do not start over.
    if (!m_unit.isEinherjarSeries() || m_berserk) return;
    m_berserk = true;
    const std::string icon = UtilString::getBerserkerUnitIconFilename(m_unit.resource_name);
    m_icon->setImage(icon);
    m_dial->setFrontPicture(icon);
    removeAndClear(m_berserkEffect);
    m_berserkEffect = kit::skeleton(this, "ein_berserk_effect", {.animation = "loop", .loop = true, .z = kEffectZ});
    if (m_berserkEffect) m_berserkEffect->setAniTime(aniTime);
}

void UnitFace::changeGameUIButtonEinherjarNormal() {
    if (!m_unit.isEinherjarSeries() || !m_berserk) return;
    m_berserk = false;
    const std::string icon = UtilString::getUnitIconFilename(m_unit.resource_name);
    m_icon->setImage(icon);
    m_dial->setFrontPicture(icon);
    removeAndClear(m_berserkEffect);
}

void UnitFace::OnSkillFastCooltime() {
    // Any run still playing is replaced, so a second boost starts the animation afresh.
    removeAndClear(m_fastCooltimeEffect);
    m_fastCooltimeEffect = kit::skeleton(this, "einherjar_cooltime_up", {.animation = "attack", .z = kEffectZ});
}
