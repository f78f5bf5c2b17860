/*
 * Announces the player's level, shows its gifts and lists what it unlocks, then leads on to the
 * next step when closed. initWindow reads the level once into m_level and builds everything from
 * it; the frame comes first because the gift slots and unlock lines are added to it. Most unlock
 * lines come from table rows: two levels compared, or a tower's upgrade steps searched. Closing
 * either queues the level reward popup or tells the scene to go on.
 */
#include "popups/stages/PopupLevelUpWindow.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "templates/progress/UserLevelTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

const PopupRow<PopupLevelUpWindow> kRow{PopupType::LevelUp};

constexpr TextId kReached{908};
constexpr TextId kRewards{909};
constexpr TextId kOk{913};
constexpr TextId kTankLevelCap{918};
constexpr TextId kUnitCapacity{919};
constexpr TextId kArcherTower{920};
constexpr TextId kCannonTower{921};
constexpr TextId kGuildsOpen{520011};

constexpr int kFirstArcherTower = 130301001;
constexpr int kFirstCannonTower = 130302001;

// One gift slot. The pointer to member picks the amount's column in the level's row, and itemId
// becomes the slot's tag, which the tooltip is shown for.
struct Gift {
    ResourceType resource;
    int UserLevelTemplate::*amount;
    int itemId;
};

constexpr std::array kGifts{
    Gift{ResourceType::Heart, &UserLevelTemplate::save_heart, 160603001},
    Gift{ResourceType::BattlePoint, &UserLevelTemplate::save_battlepoint, 160607001},
    Gift{ResourceType::HonorPoint, &UserLevelTemplate::reward_honorpoint, 160609001},
};

/// One line of the unlock list. The guild's has no values.
struct LevelUpInfo {
    // The values index kLineIcons, so a new kind needs its icon at the same place. Guild is the
    // one kind that infoSprite draws without values.
    enum Kind { Tank, Units, ArcherTower, CannonTower, Guild };

    Kind kind;
    TextId text;
    int before = 0;
    int after = 0;
};

/// By `LevelUpInfo::Kind`.
constexpr std::array<std::string_view, 5> kLineIcons{
    "ui_nonpack/popup_levelup_icon_tank.png",        "ui_nonpack/popup_levelup_icon_attackunit.png",
    "ui_nonpack/popup_levelup_icon_archertower.png", "ui_nonpack/popup_levelup_icon_cannontower.png",
    "ui_nonpack/popup_levelup_icon_guild.png",
};

struct LineLook {
    std::string_view plate;
    float iconX;
    Vec2 textAt;
    Vec2 loneTextAt;
    Vec2 textAnchor;
    float arrowX;
    /// The width that the text is shrunk to, or 0.
    float fit;
};

constexpr LineLook kLong{
    "ui_nonpack/popup_levelup_unlocked_long_bg.png", 71, {119, 26}, {119, 18}, anchor::kLeft, 118, 0};
// Its longer texts would run into the icon.
constexpr LineLook kShort{
    "ui_nonpack/popup_levelup_unlocked_short_bg.png", 17, {65, 26}, {69, 18}, anchor::kCenter, 63, 64};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

/// The row, of a tower's consecutive ones, whose upgrade this player level allows.
const TowerTemplate* findUpgrade(int firstId, int level) {
    // Walks the ids upwards until one is missing or its row cannot be upgraded. With rows asking
    // for levels 3, 5 and 8, level 5 gives the second row, while level 6 runs to the end and gives
    // null.
    for (int id = firstId;; ++id) {
        const TowerTemplate* row = tables().findTowerTemplate(id);
        if (!row || !row->upgrade_enable) return nullptr;
        if (row->upgrade_player_lv == level) return row;
    }
}

// Needs the rows of this level and of the one before; if either is missing, nothing is listed.
// Lines appear on screen in the order they are added here.
std::vector<LevelUpInfo> initInfoData(int level) {
    const UserLevelTemplate* before = tables().findUserLevelTemplate(level - 1);
    const UserLevelTemplate* after = tables().findUserLevelTemplate(level);
    if (!before || !after) return {};

    std::vector<LevelUpInfo> lines;
    const auto addChange = [&](LevelUpInfo::Kind kind, TextId text, int UserLevelTemplate::*value) {
        // Equal values add no line: a cap going from 10 to 12 is listed, one staying at 10 is not.
        if (before->*value != after->*value) lines.push_back({kind, text, before->*value, after->*value});
    };
    const auto addTower = [&](LevelUpInfo::Kind kind, TextId text, int firstId) {
        // The row describes the step up from its own level, so an upgrade_lv of 3 is shown as 3
        // and 4.
        if (const TowerTemplate* row = findUpgrade(firstId, level))
            lines.push_back({kind, text, row->upgrade_lv, row->upgrade_lv + 1});
    };
    addChange(LevelUpInfo::Tank, kTankLevelCap, &UserLevelTemplate::tank_unlock_level);
    // Units and towers are held back until the player's highest stage has reached
    // m_warfareOpenStage; the tank and guild lines do not depend on it.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() >= tables().globals().m_warfareOpenStage) {
        addChange(LevelUpInfo::Units, kUnitCapacity, &UserLevelTemplate::unit_capacity);
        addTower(LevelUpInfo::ArcherTower, kArcherTower, kFirstArcherTower);
        addTower(LevelUpInfo::CannonTower, kCannonTower, kFirstCannonTower);
    }
    // An exact match, so guilds are announced at one level and not again at later ones.
    if (level == tables().globals().m_guildCreateLevel) lines.push_back({LevelUpInfo::Guild, kGuildsOpen});
    return lines;
}

Sprite* infoSprite(const LevelUpInfo& line, const LineLook& look) {
    const bool hasValues = line.kind != LevelUpInfo::Guild;
    Sprite* plate = kit::sprite(look.plate);
    kit::image(plate, kLineIcons[line.kind], {look.iconX, 18});
    kit::label(
        plate, line.text,
        {.at = hasValues ? look.textAt : look.loneTextAt, .size = 9, .anchor = look.textAnchor, .fit = look.fit});
    if (!hasValues) return plate;

    const Sprite* arrow = kit::image(plate, "ui_nonpack/common_upgradable_white.png", {look.arrowX, 11});
    // Half the arrow plus 2 on either side. An arrow 12 wide gives 8, so on the long plate the old
    // value ends at 110 and the new one starts at 126.
    const float gap = arrow->getContentWidth() / 2 + 2;
    kit::label(plate, std::to_string(line.before),
               {.at = {look.arrowX - gap, 10}, .size = 10, .anchor = anchor::kRight});
    kit::label(plate, std::to_string(line.after),
               {.at = {look.arrowX + gap, 11}, .size = 15, .color = palette::kGold, .anchor = anchor::kLeft});
    return plate;
}

Sprite* getInfoSpriteLong(const LevelUpInfo& line) {
    return infoSprite(line, kLong);
}

Sprite* getInfoSpriteShort(const LevelUpInfo& line) {
    return infoSprite(line, kShort);
}

// The function pointer selects the long or the short plate, so one loop in initInfoUI can draw
// mixed layouts.
struct LinePlace {
    Sprite* (*sprite)(const LevelUpInfo& line);
    Vec2 at;
};

/// By the number of lines.
const std::vector<std::vector<LinePlace>> kLayouts{
    {},
    {{getInfoSpriteLong, {151, 109}}},
    {{getInfoSpriteLong, {151, 128}}, {getInfoSpriteLong, {151, 88}}},
    {{getInfoSpriteLong, {151, 128}}, {getInfoSpriteShort, {98, 88}}, {getInfoSpriteShort, {204, 88}}},
    {{getInfoSpriteShort, {98, 128}},
     {getInfoSpriteShort, {204, 128}},
     {getInfoSpriteShort, {98, 88}},
     {getInfoSpriteShort, {204, 88}}},
};

}  // namespace

void PopupLevelUpWindow::initWindow() {
    PopupBaseWindow::initWindow();
    SoundManager::getInstance()->playEffect(SoundId::LevelUp);
    m_level = GameDataManager::sharedGameDataManager()->getLevel();
    initBackground();
    initRewardResource();
    initInfoUI();
}

void PopupLevelUpWindow::initBackground() {
    kit::rewardGlow(this, {.scale = 3.5f});
    m_frame = kit::image(this, "ui_nonpack/popup_levelup_bg.png");
    const Vec2 centre = m_frame->getContentCenter();
    const Vec2 levelAt = centre + Vec2{0, 87};
    kit::image(m_frame, "ui_nonpack/popup_levelup_img02.png", centre + Vec2{0, 121});
    kit::label(m_frame, std::to_string(m_level), {.at = levelAt, .size = 50});
    kit::image(m_frame, "ui_nonpack/popup_levelup_img01.png", levelAt + Vec2{-54, 7});
    kit::image(m_frame, "ui_nonpack/popup_levelup_img01.png", {.at = levelAt + Vec2{54, 7}, .flipped = true});
    kit::label(m_frame, formatText(kReached, m_level),
               {.at = levelAt - Vec2{0, 40}, .size = 15, .color = palette::kGold});
    kit::button(m_frame, kit::kConfirmButton.captioned(16), kOk, centre - Vec2{0, 106}, [this] { onClose(); });
}

void PopupLevelUpWindow::initRewardResource() {
    kit::label(m_frame, kRewards, {.at = {74, 169}, .size = 9, .anchor = anchor::kRight});
    const UserLevelTemplate* row = tables().findUserLevelTemplate(m_level);
    // The previous level's row is required too, though the amounts come from this level's alone.
    // If either is missing the slots are left out, and the popup can still be closed.
    if (!check(row && tables().findUserLevelTemplate(m_level - 1), "get level failed")) return;

    Vec2 at = m_frame->getContentCenter() + Vec2{-50, 12};
    for (const Gift& gift : kGifts) {
        auto* slot = kit::button(
            m_frame, {.image = "ui_nonpack/item_slot_bg.png", .overlay = "ui_nonpack/item_slot_tap.png"}, at, {});
        // The slots have no tap handler: they are there to be held for a tooltip, so they stay
        // silent and pass the touch on.
        slot->setSound(SoundId::None);
        slot->setPassesTouchesOn(true);
        slot->setTag(gift.itemId);
        kit::overlay(slot, ResourceManager::getResourceIconName(gift.resource));
        kit::label(slot, fmt::format("+{}", row->*gift.amount),
                   {.at = slot->getContentCenter() - Vec2{0, 15}, .size = 10, .outline = true});
        m_resources.push_back(slot);
        at.x += 50;
    }
}

void PopupLevelUpWindow::initInfoUI() {
    const std::vector<LevelUpInfo> lines = initInfoData(m_level);
    // kLayouts is indexed by the number of lines and covers 0 to 4. This test keeps the lookup in
    // range; a longer list is not drawn.
    if (lines.size() >= kLayouts.size()) return;
    for (size_t line = 0; line < lines.size(); ++line) {
        const LinePlace& place = kLayouts[lines.size()][line];
        m_frame->addChild(place.sprite(lines[line]))->setPosition(place.at);
    }
}

void PopupLevelUpWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    const auto held = std::ranges::find_if(m_resources, &kit::Button::isHighlighted);
    // The slot's tag is the item id set in initRewardResource. With another popup open the count
    // is above 1 and no tooltip is asked for.
    if (held != m_resources.end() && PopupManager::sharedPopupManager()->getPopupCount() == 1)
        SceneManager::sharedSceneManager()->ShowToolTip((*held)->getTag(), touches.front().location);
}

void PopupLevelUpWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // Called on each release, whether or not a tooltip was shown.
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupLevelUpWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    onClose();
}

// Reached from the confirm button and the back key. If the level has a reward and the level-up
// reward is open, the reward popup is given its tab and then queued; otherwise the scene is
// refreshed so that its entry sequence goes on. One of the two must happen before the popup goes,
// as this is where the next step is set off.
void PopupLevelUpWindow::onClose() {
    CookieManager::sharedCookieManager()->resetLevelUp();
    auto* rewards = IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    if (rewards->isRewardLevel(m_level) && rewards->getIntegratedRewardOpenInfo(IntegratedRewardType::LevelUp)) {
        rewards->setLevelUp(true);
        PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(
            static_cast<int>(IntegratedRewardType::LevelUp));
        PopupManager::sharedPopupManager()->addPrePopupType(PopupType::IntegratedReward);
    } else {
        SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::EnterActionContinues);
    }
    setDeleted(true);
}
