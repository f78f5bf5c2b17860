/*
 * Lays out the player's corner of the screen and fills it from the player's data. The constructor
 * builds the parts with empty labels and then runs the same refresh methods that later changes
 * use. Level, experience and name are each shown twice, small in the header and larger in the
 * tooltip, so each refresh writes both places. The tooltip hangs from the level button's held
 * face, which is why no code here opens or closes it.
 */
#include "scenes/lobby/hub/LobbyHeader.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/scene/NineSlice.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr std::string_view kLevelPlate = "ui_nonpack/header_userinfo_bg.png";
constexpr int kTooltipZ = 114;

int vipLevel() {
    return VipDataManager::sharedVipDataManager()->getVipLevel();
}

const MultiBattleInfoDataManager& siege() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

// The child is placed only if addChild gave a node back.
void place(Node* parent, Node* child, Vec2 at) {
    if (parent->addChild(child)) child->setPosition(at);
}

// Called once for the header and once for the tooltip, as a node can have only one parent. The
// level fills two digits of the picture's name: level 3 takes the one ending in 03.
Node* makeVipBadge() {
    auto* badge = kit::sprite("ui_nonpack/vipinfo_vipicon_mini_bg.png");
    kit::image(badge, fmt::format("ui_nonpack/vipinfo_vipicon_s_{:02}.png", vipLevel()),
               {.at = badge->getContentCenter() - Vec2{0, 1}, .scale = 0.75f});
    return badge;
}

}  // namespace

// The order counts: the name and VIP parts write to labels that initLevelInfo makes inside the
// tooltip, and the refreshes need the gauges and labels in place.
LobbyHeader::LobbyHeader(bool withSiege, Placement placement) : m_placement(placement) {
    if (withSiege) initWarfareTierInfo();
    initLevelInfo(withSiege);
    initNameInfo();
    initVipInfo();
    refreshLevel();
    refreshExp();
}

void LobbyHeader::initWarfareTierInfo() {
    auto* plate = kit::image(this, "ui_nonpack/header_userinfo_tier_bg.png", {38, 302});
    place(plate, siege().createTierIconSprite(0.28f, 0.38f, {4, -10}), {17, 24});
}

void LobbyHeader::initLevelInfo(bool withSiege) {
    auto* held = kit::sprite(kLevelPlate);
    kit::overlay(held, "ui_nonpack/header_userinfo_tap.png");
    initLevelTooltipInfo(held, withSiege);

    // The button has no action and no sound, since holding it to see the tooltip is its whole use.
    m_levelButton = kit::faceButton(this, kit::sprite(kLevelPlate), held, {0, 297}, {});
    m_levelButton->setSound(SoundId::None);
    m_level = kit::label(m_levelButton, "", {.at = {25, 28}, .size = 16, .color = palette::kGold});
    m_exp =
        kit::gauge(this, "ui_nonpack/header_userlvl_gauge_bg.png", "ui_nonpack/header_userlvl_gauge_bar.png", {0, 290});
}

void LobbyHeader::initLevelTooltipInfo(Node* held, bool withSiege) {
    // The siege row takes 20 units at the foot, so everything else moves up by as much and the box
    // grows from 50 to 70. Its centre sinks by half of that: -2 + 25 and -12 + 35 both give 23, so
    // the top edge stays put and the tooltip grows downwards.
    const float lift = withSiege ? 20 : 0;
    m_tooltip =
        kit::nineSlice(held, "ui_nonpack/tooltip_bg.png", {210, 50 + lift},
                       {.at = held->getContentCenter() + Vec2{m_placement.tooltipX, -2 - lift / 2}, .z = kTooltipZ});
    auto* plate = kit::image(m_tooltip, kLevelPlate, {24, lift + 21});
    m_tooltipLevel = kit::label(plate, "", {.at = {25, 26}, .size = 20, .color = palette::kGold});
    m_tooltipName = kit::label(m_tooltip, "",
                               {.at = {48, lift + 32}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    m_tooltipExp = kit::gauge(m_tooltip, "ui_nonpack/tooltip_userlvl_gauge_bg.png",
                              "ui_nonpack/tooltip_userlvl_gauge_bar.png", {122, lift + 15});
    m_tooltipPercent = kit::label(m_tooltip, "", {.at = {122, lift + 15}, .size = 8});
    if (!withSiege) return;

    place(m_tooltip, siege().createTierIconSprite(0.25f, 0.3f, {3, -9}), {56, 17});
    kit::label(m_tooltip, siege().getStandingText(), {.at = {68, 17}, .size = 9, .anchor = anchor::kLeft});
}

void LobbyHeader::initNameInfo() {
    kit::image(this, "ui_nonpack/header_userinfo_name_bg.png", {.at = {14, 290}, .z = -1});
    m_name = kit::label(this, "", {.at = {-18, 278}, .size = 7, .anchor = anchor::kLeft});
}

// Builds the badges and also renews them when the VIP level changes, hence the removal first. The
// name is refreshed even at level 0, because its place in the tooltip depends on whether a badge
// stands before it.
void LobbyHeader::initVipInfo() {
    removeVipInfo();
    refreshName();
    if (vipLevel() == 0) return;
    m_vipBadge = kit::faceButton(this, makeVipBadge(), nullptr, {-18, m_placement.vipY}, [this] { onVipIcon(); });
    // A badge made while the header is switched off, as under a popup, must start switched off
    // too.
    m_vipBadge->setEnabled(m_enabled);
    m_tooltipVipBadge = makeVipBadge();
    place(m_tooltip, m_tooltipVipBadge, {54, m_tooltipName->getPositionY()});
}

void LobbyHeader::onVipIcon() {
    kit::open(PopupType::VipInfo);
}

// The state is kept in m_enabled as well as passed on, for a badge that initVipInfo makes later.
void LobbyHeader::setEnableLevelTooltip(bool enabled) {
    m_enabled = enabled;
    m_levelButton->setEnabled(enabled);
    if (m_vipBadge) m_vipBadge->setEnabled(enabled);
}

// Both pointers are cleared, so that at VIP level 0 setEnableLevelTooltip finds no badge to
// switch.
void LobbyHeader::removeVipInfo() {
    removeAndClear(m_vipBadge);
    removeAndClear(m_tooltipVipBadge);
}

void LobbyHeader::refreshLevel() {
    const std::string level = std::to_string(GameDataManager::sharedGameDataManager()->getLevel());
    m_level->setText(level);
    m_tooltipLevel->setText(level);
}

// The value is a fraction in spite of the getter's name: 0.456 fills the gauges to that ratio and
// reads 45.6%.
void LobbyHeader::refreshExp() {
    const float progress = GameDataManager::sharedGameDataManager()->getExpPercentage();
    m_exp->setRatio(progress);
    m_tooltipExp->setRatio(progress);
    m_tooltipPercent->setText(fmt::format("{:.1f}%", progress * 100));
}

void LobbyHeader::refreshName() {
    const std::string& name = GameDataManager::sharedGameDataManager()->getName();
    m_name->setText(name);
    m_tooltipName->setText(name);
    // With a badge at 54 the name moves right, from 48 to 62, to make room for it.
    m_tooltipName->setPositionX(vipLevel() == 0 ? 48 : 62);
}
