/*
 * Shows the bosses of the current weekday in a grid of slots, with a panel for the selected one,
 * and sends the requests to fight it or to bring it back for diamonds. The records and the
 * selection live in DayBossDataManager; the scene keeps only nodes built from them, so a change
 * there must be followed by refreshBossMenu and refreshSelectedInfoLayer. initLayer builds
 * everything in a fixed order, as the panel fills in labels on buttons made before it. While the
 * scene is enabled, update drives the timers, which revive rested bosses and ask for a new list
 * when the day runs out. A reply for another day reopens the whole scene; one for the same day
 * only allows a later request.
 */
#include "modes/bosses/SceneDayboss.h"

#include <fmt/format.h>

#include "battle/session/Background.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/items/ItemData.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/ManufactureManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneDayboss> kRow{SceneType::Dayboss};

constexpr std::string_view kSheet = "ui/ui_dayboss.plist";

constexpr TextId kTitle{19};
constexpr TextId kTimerPrefix{8006};
constexpr TextId kTimeLeft{52654};
constexpr TextId kBeaten{8917};
constexpr TextId kLockedBoss{85007};
constexpr TextId kReward{85002};
constexpr TextId kOwned{85003};
constexpr TextId kRespawnsIn{85005};
constexpr TextId kRespawnNow{85004};
constexpr TextId kRespawnsLeft{720000070};
constexpr TextId kNoRespawnsLeft{720000071};
constexpr TextId kRewardGuide{85008};
constexpr TextId kStart{8904};

// These four are messages for expect: they go to the log when a record or a table row is missing
// and are not shown as labels.
constexpr std::string_view kNoRecord = "요일 보스 데이터가 없으면 절대 안된다.!!";
constexpr std::string_view kNoTemplate = "요일 보스 템플릿이 없으면 절대 안된다.!!";
constexpr std::string_view kNoCharacter = "캐릭터 템플릿이 없으면 절대 안된다.!!";
constexpr std::string_view kNoStage = "스테이지 템플릿이 없으면 절대 안된다.!!";

/// Sent again when a list reply for the same day says that the day has turned already.
constexpr double kDayRetryMs = 10000;
constexpr int kGuideShortcut = 19;
constexpr int kGuideGrade = 23;
constexpr int kGuideSlot = 1;

constexpr Color3 kDarkened{135, 135, 135};

/// Logs, as the assertions of this screen do, under the screen's own name.
template <class Condition>
bool expect(const Condition& condition, std::string_view message) {
    // Hands the condition back, so a caller can log the missing piece and leave in one expression.
    return check(condition, fmt::format("[SceneDayBoss] {}", message));
}

DayBossDataManager& bosses() {
    return *DayBossDataManager::getInstance();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

// Accepts a null boss and a boss without a template, and answers null for either, so callers need
// to test only the result.
const CharacterTemplate* characterOf(const DayBossData* boss) {
    return boss && boss->getTemplate() ? tables().findCharacterTemplate(boss->getTemplate()->boss_id) : nullptr;
}

// Null-safe in the same way. A stage that is not null therefore proves that the boss and its
// template exist, which onStart relies on.
const StageTemplate* stageOf(const DayBossData* boss) {
    return boss && boss->getTemplate() ? tables().findStageTemplate(boss->getTemplate()->stage_id) : nullptr;
}

/// The slot's lower left corner in the list panel, whose top is at `top`: two to a row.
Vec2 slotCorner(int slot, float top) {
    // Slots fill from left to right, then downwards. Slot 3 has row 1 and column 1, so its corner
    // is at x = 9 + 54 = 63 and y = top - 95 - 58 = top - 153.
    const int row = slot / 2;
    const int column = slot % 2;
    return {9 + 54.0f * static_cast<float>(column), top - 95 - 58.0f * static_cast<float>(row)};
}

}  // namespace

SceneDayboss::SceneDayboss() {
    setType(SceneType::Dayboss);
}

SceneDayboss::~SceneDayboss() = default;

void SceneDayboss::initScene() {
    log("[SceneDayboss::initScene] start");
    PushManager::getInstance()->adbrixRetention("openDayBoss");
    m_winSize = Director::get().getWinSize();
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    // The sheet is added before any layer is built and goes in releaseScene only after the layers,
    // so no node outlives the frames it may draw.
    SpriteFrameCache::get().addSheet(kSheet);
    // Holds no day until initLayer stores the one its layers are built for; refreshScene compares
    // later replies with that.
    m_day = 0;
    initLayer();
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    showGuideFinger();
    log("[SceneDayboss::initScene] end");
}

void SceneDayboss::releaseScene() {
    // The layers go first, while the base class and the sprite sheet are still in place.
    removeLayer();
    SceneBase::releaseScene();
    SpriteFrameCache::get().removeSheet(kSheet);
}

// Points a finger at a place on this screen when the player's current adventure step leads here.
// Both the shortcut and the grade must match; without a step or a row nothing is shown.
void SceneDayboss::showGuideFinger() {
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    const AdventureTemplate* row = step ? step->m_template : nullptr;
    if (row && row->shortcut == kGuideShortcut && row->grade == kGuideGrade) showFingerAtAdventurePoint(kGuideSlot);
}

void SceneDayboss::initLayer() {
    // Clears what an earlier call built, so that initLayer can run again without doubling the
    // screen.
    removeLayer();
    m_mainLayer = kit::group(this);
    m_day = bosses().getDay();
    initBackground();
    initBossList();
    // Must run before refreshSelectedInfoLayer, which shows or hides the start and respawn buttons
    // and writes the respawn price into labels made here.
    initBottomButtons();
    refreshSelectedInfoLayer();
    initTop();
}

void SceneDayboss::removeLayer() {
    // Walks over the addresses of the members, so that each pointer is cleared along with its
    // node. enableScene and disableScene test these three for null.
    for (Node** menu : {&m_backMenu, &m_bottomMenu, &m_bossMenu}) {
        if (*menu) (*menu)->removeFromParent();
        *menu = nullptr;
    }
    // The battlefield was set up inside the scenery layers, so it lets go of them before they are
    // removed with the background.
    if (m_battlefield) m_battlefield->releaseBackground();
    m_battlefield.reset();
    if (m_backgroundLayer) m_backgroundLayer->removeFromParent();
    m_backgroundLayer = nullptr;
    m_sceneryLayers = {};
    if (m_mainLayer) m_mainLayer->removeFromParent();
    m_mainLayer = nullptr;
    // The panel, the countdown, the figure and the slot nodes went with the main layer. Their
    // pointers are cleared because update and the touch handlers take a non-null pointer for a
    // living node.
    m_panel = nullptr;
    m_respawnCountdown = nullptr;
    m_figure = nullptr;
    m_slots = {};
}

void SceneDayboss::initBackground() {
    m_backgroundLayer = kit::group(m_mainLayer, {}, -1);
    // One depth for each scenery layer, by index. The third, at 28, stands in front of the fourth,
    // at 27, so the order of the array is not the order of drawing.
    constexpr std::array kDepths{22, 24, 28, 27};
    for (std::size_t layer = 0; layer < m_sceneryLayers.size(); ++layer)
        m_sceneryLayers[layer] = m_backgroundLayer->addChild(make<Layer>(), kDepths[layer]);
    // Without a map row the four layers stay empty and only the frame picture below is shown. The
    // row is given to StageManager before the battlefield is built.
    if (const MapTemplate* map = tables().findMapTemplate(bosses().getMapId())) {
        StageManager::getInstance()->setMapTemplate(map);
        m_battlefield = std::make_unique<Background>();
        m_battlefield->initBackground(m_sceneryLayers[0], m_sceneryLayers[1], m_sceneryLayers[2], m_sceneryLayers[3],
                                      map);
    }
    kit::image(m_backgroundLayer, "ui_nonpack/menu_weekboss_bg.png",
               {.at = {m_winSize.width / 2, 0}, .anchor = anchor::kBottom, .scale = 2, .z = 30});
}

void SceneDayboss::initBossList() {
    auto* list = kit::image(m_mainLayer, "ui_nonpack/weekboss_bosslist_bg.png",
                            {.at = {m_winSize.width / 2 - 230, 114}, .anchor = anchor::kBottomLeft});
    // Places in the list are measured down from its top edge, so the contents keep their distance
    // to the top if the picture's height changes.
    const float top = list->getContentSize().height;
    kit::label(list, bosses().getDayName(), {.at = {12, top - 23}, .size = 10, .anchor = anchor::kLeft, .z = 1});
    m_dayCountdown =
        kit::label(list, formatText(kTimerPrefix) + Util::getTimeString(bosses().getRemainTime()),
                   {.at = {12, top - 35}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 1});

    // Placed at the list's own position, so both share one origin and slotCorner, reckoned in the
    // list, also holds for the buttons in this group.
    m_bossMenu = kit::group(m_mainLayer, list->getPosition(), 1);
    // Limited to the places in m_slots, so that more records than slots cannot write past the end.
    const int count = std::min(bosses().getDayBossDataCount(), kSlotCount);
    for (int slot = 0; slot < count; ++slot) {
        const DayBossData* boss = bosses().getDayBossData(slot);
        const CharacterTemplate* unit = characterOf(boss);
        auto* item = kit::faceButton(m_bossMenu, kit::sprite("ui_nonpack/b_monster_bg.png"),
                                     kit::sprite("ui_nonpack/b_unit_tap.png"), {}, [this, slot] { onSlot(slot); });
        item->setDisabledImage(kit::sprite("ui_nonpack/b_monster_bg.png"));
        item->setTag(slot);
        item->setAnchorPoint(anchor::kBottomLeft);
        item->setPosition(slotCorner(slot, top));
        // The centre is reckoned after the anchor and the position are set: with the anchor at the
        // lower left, the position is a corner, and half the size leads to the middle.
        const Vec2 centre = item->getPosition() + item->getContentCenter();

        // The parts of a slot are siblings of its button in the menu group and not its children,
        // so each is placed at the slot's centre by hand. Their z sets the stack: selection 1,
        // icon 2, cover and plate 3, stars 4.
        Slot& nodes = m_slots[slot];
        nodes.item = item;
        nodes.selection = kit::image(m_bossMenu, "ui_nonpack/b_unit_tap.png", {.at = centre, .z = 1});
        nodes.selection->setVisible(false);
        nodes.icon = kit::image(m_bossMenu, unit ? kit::uiFile(unit->cha_icon) : "ui_nonpack/b_unit_locked.png",
                                {.at = centre, .z = 2});
        // The cover and the state plate share a depth because refreshBossMenu shows at most one of
        // them at a time.
        nodes.lockedCover = kit::image(m_bossMenu, "ui_nonpack/b_unit_locked.png", {.at = centre, .z = 3});
        nodes.statePlate = kit::image(m_bossMenu, "ui_nonpack/b_unit_state_bg.png", {.at = centre, .z = 3});
        kit::label(nodes.statePlate, kBeaten,
                   {.at = nodes.statePlate->getContentCenter(), .size = 10, .color = palette::kGrey});

        const int tier = unit ? unit->tier : 0;
        for (int star = 0; star < tier; ++star) {
            // Centres the row of stars for any tier, 6 apart. Tier 3 gives -6, 0 and 6 around the
            // centre; tier 4 gives -9, -3, 3 and 9.
            const float x = centre.x + 6.0f * (static_cast<float>(star) - static_cast<float>(tier - 1) / 2);
            kit::image(m_bossMenu, UtilGame::getTierStarSpriteName(tier), {.at = {x, centre.y + 20}, .z = 4});
        }
    }
    // Both covers are visible as built, so this call is needed to bring each slot to its boss's
    // real state.
    refreshBossMenu();
}

void SceneDayboss::refreshBossMenu() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // On a day with fewer bosses than slots the rest have no button, and their other nodes are
        // null too, so they must be passed over.
        if (m_slots[slot].item) refreshBossMenu(slot);
    }
}

void SceneDayboss::refreshBossMenu(int slot) {
    const DayBossData* boss = bosses().getDayBossData(slot);
    if (!expect(boss, kNoRecord)) return;
    Slot& nodes = m_slots[slot];
    // The selection is read from the manager, so a refresh of all slots lights the new one and
    // puts out the old one.
    const bool selected = slot == bosses().getSelectedBoss();
    switch (boss->getState()) {
        case DayBossState::Available:
            nodes.lockedCover->setVisible(false);
            nodes.statePlate->setVisible(false);
            nodes.icon->setColor(palette::kWhite);
            nodes.selection->setVisible(selected);
            break;
        // The selection frame is left alone here: initBossList built it hidden, and onSlot does
        // not select a locked boss.
        case DayBossState::Locked:
            nodes.lockedCover->setVisible(true);
            nodes.statePlate->setVisible(false);
            nodes.icon->setColor(kDarkened);
            break;
        case DayBossState::Dead:
            nodes.lockedCover->setVisible(false);
            nodes.statePlate->setVisible(true);
            nodes.icon->setColor(kDarkened);
            nodes.selection->setVisible(selected);
            break;
    }
}

void SceneDayboss::onSlot(int slot) {
    const DayBossData* boss = bosses().getDayBossData(slot);
    if (!boss) return;
    // A locked boss is answered with the chapter that opens it, and the selection stays where it
    // was.
    if (boss->getState() == DayBossState::Locked) {
        return kit::showMessage(formatText(kLockedBoss, player().getChapter(boss->getTemplate()->boss_unlock_stage)));
    }
    // The choice is stored first, because both refreshes below read it back from the manager.
    bosses().setSelectedBoss(slot);
    refreshBossMenu();
    refreshSelectedInfoLayer();
}

void SceneDayboss::refreshSelectedInfoLayer() {
    // The panel is thrown away and built anew for each change. The pointers into it are cleared
    // before the checks below can leave the method, so that no timer or touch reaches a removed
    // node.
    if (m_panel) m_panel->removeFromParent();
    m_panel = nullptr;
    m_respawnCountdown = nullptr;
    m_figure = nullptr;

    DayBossData* boss = bosses().getSelectedBossData();
    const DayBossTemplate* row = boss ? boss->getTemplate() : nullptr;
    const CharacterTemplate* unit = characterOf(boss);
    // If any of the three is missing, the reason is logged and no panel is built; the buttons then
    // keep the state they had.
    if (!expect(boss, kNoRecord) || !expect(row, kNoTemplate) || !expect(unit, kNoCharacter)) return;

    m_panel = kit::group(m_mainLayer, {}, 2);
    const float x0 = m_winSize.width / 2 - 99;
    // One colour for the name and the texts around it, so the tier can be told at a glance along
    // with the stars.
    const Color3 tierColor = UtilGame::getTierColor(unit->tier);
    for (int star = 0; star < unit->tier; ++star)
        kit::image(m_panel, UtilGame::getTierStarSpriteName(unit->tier), {x0 + 8.0f * static_cast<float>(star), 266});
    // A name of 24 points would run into the description below it or the epithet above it; at 20 it stands on the
    // description's top edge. Over the bright battlefield the panel's texts need their outline to be read.
    kit::label(m_panel, unit->text3_id,
               {.at = {x0, 249}, .size = 12, .color = tierColor, .anchor = anchor::kLeft, .outline = true});
    kit::label(m_panel, unit->text1_id,
               {.at = {x0, 219}, .size = 20, .color = tierColor, .anchor = anchor::kBottomLeft, .outline = true});
    kit::label(m_panel, unit->text2_id,
               {.at = {x0, 217}, .size = 10, .anchor = anchor::kTopLeft, .box = {130, 50}, .outline = true});

    // The reward
    kit::label(m_panel, kReward, {.at = {x0, 161}, .size = 8, .color = palette::kGrey, .anchor = anchor::kBottomLeft});
    // The pressed face needs its own copy of the slot picture, as the tap overlay is laid on that
    // copy alone.
    auto* slotFace = kit::sprite("ui_nonpack/item_slot_bg.png");
    auto* slotPressed = kit::sprite("ui_nonpack/item_slot_bg.png");
    kit::overlay(slotPressed, "ui_nonpack/item_slot_tap.png");
    auto* rewardButton = kit::faceButton(m_panel, slotFace, slotPressed, {x0, 116}, [this] { onRewardItem(); });
    rewardButton->setAnchorPoint(anchor::kBottomLeft);
    if (const ItemTemplate* item = tables().findItemTemplate(row->display_item_id)) {
        const Vec2 centre = rewardButton->getContentCenter();
        auto* icon = kit::image(rewardButton, kit::uiFile(item->icon), {.at = centre, .z = 1});
        // Measured from the lower edge of the icon and not from its centre. With the centre at 25
        // and an icon 50 high, the edge is at 0 and the stars stand at 37.
        const float starsY = centre.y - icon->getContentSize().height / 2 + 37;
        // An item with a transcendence icon shows that one picture in place of its row of stars.
        // The table writes "empty" for items that have none.
        if (item->tier > 0 && item->tier_transcendence_icon != "empty") {
            kit::image(rewardButton, UtilGame::getTranscendenceStarIconSpriteName(item->tier_transcendence_icon),
                       {.at = {centre.x, starsY}, .z = 2});
        } else {
            for (int star = 0; star < item->tier; ++star) {
                const float x = centre.x + 6.0f * (static_cast<float>(star) - static_cast<float>(item->tier - 1) / 2);
                kit::image(rewardButton, UtilGame::getTierStarSpriteName(item->tier), {.at = {x, starsY}, .z = 2});
            }
        }
        // The count is shown only for rewards whose row asks for it. An item the player has never
        // had gives a null record and is written as 0.
        if (row->display_item_own > 0) {
            const ItemDataItemPtr owned = ItemDataManager::sharedItemDataManager()->getItemDataConsumeItem(item->id);
            kit::label(
                m_panel, formatPattern("%s : %d", formatText(kOwned), owned ? owned->m_itemCount : 0),
                {.at = {x0 + rewardButton->getContentCenter().x, 121}, .size = 8, .color = palette::kGrey, .z = 3});
        }
    }

    // HP, which shrinks from the left. It stands above the row of stars, clear of the epithet, which runs under it
    // otherwise.
    auto* bar = kit::image(m_panel, "ui_nonpack/ingame_bar_hp_enemy_bg.png", {x0 + 146, 278});
    // Anchored at the right end of the bar, so that what is left of the HP stays on the right.
    auto* fill =
        kit::image(bar, "ui_nonpack/ingame_bar_hp_enemy.png", {.at = {144, 2}, .anchor = anchor::kBottomRight, .z = 1});
    // The full HP comes from the character's row and the current HP from the boss's record; the
    // record's value is kept from falling below zero.
    const int fullHp = static_cast<int>(unit->getHP(1, 0));
    const int hp = std::max(boss->getCurrentHp(), 0);
    const float width = fullHp > 0 ? static_cast<float>(hp) / static_cast<float>(fullHp) * 142 : 0;
    // Cuts the picture from the right as well, so that it matches the anchor. At a quarter of the
    // HP the width is 35.5 and the cut starts at 142 - 35.5 = 106.5.
    fill->setTextureRect({142 - width, 0, width, 10});
    kit::label(bar, formatPattern("%s/%s", UtilString::getNumberString(hp), UtilString::getNumberString(fullHp)),
               {.at = {bar->getContentSize().width / 2, -8}, .size = 8, .outline = true});

    // The figure
    m_figure = m_panel->addChild(make<UnitFigure>(unit->id, false), 1);
    m_figure->setPosition({x0 + 219, 73});
    m_figure->setScale(0.9f);

    const DayBossState state = boss->getState();
    if (state == DayBossState::Dead) {
        // The figure's unit is tested each time it is used, so the panel still stands when there
        // is none.
        if (CharacterBase* figure = m_figure->getUnit()) {
            figure->playAni(AniType::DieLoop, 0, true, false);
            figure->setColor(palette::kDimmed);
        }
        // The waiting time and the price belong to a boss that still rests. Once the time is over,
        // restoreRespawnedBosses brings it back without the button.
        if (boss->getRemainTime() > 0) {
            kit::label(m_panel, kRespawnsIn,
                       {.at = {x0 + 219, 153}, .size = 9, .color = palette::kGrey, .outline = true});
            m_respawnCountdown = kit::label(m_panel, Util::getTimeString(static_cast<double>(boss->getRemainTime())),
                                            {.at = {x0 + 219, 143}, .size = 9, .outline = true});
            if (m_respawnCost) {
                m_respawnCost->setText(UtilString::getNumberString(getRespawnNeedDiaCount()));
                // Follows the new price text, because the diamond, the number and the caption are
                // centred as one line and its length depends on the digits.
                kit::lineUp({m_respawnDiamond, m_respawnCost, m_respawnCaption}, m_respawn->getContentCenter(),
                            anchor::kCenter, 4);
            }
            const int most = VipDataManager::sharedVipDataManager()->getBenefitDayBossRespawnMaxCount();
            // Shows what is left beside the limit: with 3 allowed and 1 used it gives 2 and 3.
            // onRespawn refuses by the same difference, so the label and the check must stay
            // alike.
            if (m_respawnCount)
                m_respawnCount->setText(formatText(kRespawnsLeft, most - boss->getRespawnCount(), most));
        }
    } else if (state == DayBossState::Locked) {
        m_figure->setVisible(false);
        bar->setVisible(false);
    } else {
        m_figure->setVisible(true);
        bar->setVisible(true);
        if (CharacterBase* figure = m_figure->getUnit()) figure->setColor(palette::kWhite);
    }

    // Start and respawn stand in nearly the same place, so at most one may be visible: start for
    // an available boss, respawn for a dead one, neither for a locked one.
    if (m_start) m_start->setVisible(state == DayBossState::Available);
    if (m_respawn) m_respawn->setVisible(state == DayBossState::Dead);
    if (m_respawnCount) m_respawnCount->setVisible(state == DayBossState::Dead);
}

void SceneDayboss::initBottomButtons() {
    m_bottomMenu = kit::group(m_mainLayer, {}, 3);

    // A little higher than the list's foot, so that the common bottom menu does not cover its lower edge.
    auto* guide = kit::button(m_bottomMenu, kit::kWideButton, kRewardGuide, {m_winSize.width / 2 - 230, 83},
                              [this] { onRewardGuide(); });
    guide->setScale(0.95f);
    guide->setAnchorPoint(anchor::kLeft);

    m_materials = kit::button(
        m_bottomMenu, {.image = "ui_nonpack/b_menu_equipinven_normal.png", .overlay = "ui_nonpack/b_menu_s_tap.png"},
        {m_winSize.width / 2 - 82, 94}, [this] { onMaterials(); });
    // Its handler asks only that the screen is enabled, and clicks then.
    m_materials->setGuarded(false);
    m_materials->setSound(SoundId::None);
    // The badge needs both: the player is past the stage that opens manufacture, and there is
    // something that can be made now. It is decided once, when the button is built.
    if (player().getMaxStage() > tables().globals().m_manufactureOpenStage &&
        ManufactureManager::sharedManufactureManager()->getCountPossibleManufactureByAllTier() > 0) {
        NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 1);
        m_materials->addChild(badge, 3);
        badge->setPosition(30, 30);
    }

    // The price and the count start blank. refreshSelectedInfoLayer writes them when a resting
    // boss is selected, and keeps the button hidden for the other states.
    m_respawn =
        kit::button(m_bottomMenu, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                    {405, 17}, [this] { onRespawn(); });
    m_respawn->setAnchorPoint({0.5f, 0});
    m_respawnDiamond = kit::image(m_respawn, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
                                  {.scale = 0.85f, .z = 1});
    m_respawnCost = kit::label(m_respawn, "", {.size = 14, .z = 1});
    m_respawnCaption = kit::label(m_respawn, kRespawnNow, {.size = 14, .z = 1});
    m_respawnCount = kit::label(m_respawn, "", {.at = m_respawn->getContentCenter() + Vec2{0, 22}, .size = 9, .z = 1});

    m_start = kit::button(
        m_bottomMenu, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
        {405, 3}, [this] { onStart(); });
    m_start->setAnchorPoint({0.5f, 0});
    // The price on the start button is taken from the stage of the first boss when the button is
    // built. If any row is missing, the button stays without price and caption, and the reason is
    // logged.
    const DayBossData* first = bosses().getDayBossData(0);
    const StageTemplate* stage = stageOf(first);
    if (expect(first, kNoRecord) && expect(first->getTemplate(), kNoTemplate) && expect(stage, kNoStage)) {
        const auto type = static_cast<ResourceType>(stage->use_type);
        if (type != ResourceType::None)
            kit::image(m_start, ResourceManager::getSmallResourceIconName(type), {.at = {30, 34}, .z = 1});
        auto* cost = kit::label(m_start, std::to_string(stage->use_value),
                                {.at = {42, 34}, .size = 10, .anchor = anchor::kLeft, .outline = true, .z = 1});
        auto* word = kit::label(m_start, kStart, {.at = {85, 34}, .size = 15, .outline = true, .z = 1});
        // Entered with white as the colour to return to, so that refreshResource can turn both red
        // and back. The weak pointers let entries of a removed layer expire by themselves.
        m_costLabels.push_back({type, stage->use_value, WeakPtr<Node>(cost), palette::kWhite});
        m_costLabels.push_back({type, stage->use_value, WeakPtr<Node>(word), palette::kWhite});
    }
    // Paints the labels just entered, so that a price the player cannot pay is red from the first
    // frame.
    refreshResource();
}

void SceneDayboss::initTop() {
    kit::label(m_mainLayer, kTitle,
               {.at = {m_winSize.width / 2 - 192, m_winSize.height - 20},
                .size = 17,
                .color = palette::kGold,
                .anchor = anchor::kLeft,
                .outline = true,
                .z = 5});
    m_backMenu = kit::group(m_mainLayer, {}, 5);
    kit::button(m_backMenu, kit::kBackButton, {m_winSize.width / 2 - 216, m_winSize.height - 20}, [this] { onBack(); });
    const float half = m_winSize.width / 2;
    initTopMenu(TopSlot::BattlePoint, half - 26);
    initTopMenu(TopSlot::Gold, half + 51);
    initTopMenu(TopSlot::Diamond, half + 128);
    refreshResource();
    createSideButton();
    createChatButton();
    InitBaseBottomMenu();
}

void SceneDayboss::enableScene() {
    log("SceneDayboss::enableScene");
    SceneBase::enableScene();
    // Undoes the pause of disableScene. The null test covers a call made when no layers stand.
    for (Node* menu : {m_backMenu, m_bossMenu, m_bottomMenu}) {
        if (menu) menu->resumeListeners();
    }
    m_timersRunning = true;
}

void SceneDayboss::disableScene() {
    log("[SceneDayboss::disableScene]");
    SceneBase::disableScene();
    for (Node* menu : {m_backMenu, m_bossMenu, m_bottomMenu}) {
        if (menu) menu->pauseListeners();
    }
    // Stops updateTimers, so that a disabled screen neither rebuilds its panel nor asks the server
    // for a new day.
    m_timersRunning = false;
}

// The Back key has no button to check for taps or to play the click, so both are done here before
// the way of the back button is taken.
void SceneDayboss::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    if (!acceptsTaps()) return;
    kit::playClick();
    onBack();
}

void SceneDayboss::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (!isEnable() || !m_figure || touches.empty()) return;
    const DayBossData* boss = bosses().getSelectedBossData();
    // A dead boss lies in its looping pose, and a preview action would make it stand up, so taps
    // on it are ignored.
    if (!boss || boss->getState() == DayBossState::Dead) return;
    if (m_figure->standsAt(touches.front().location) && m_figure->getUnit())
        m_figure->getUnit()->playAction(ActionType::Preview, 0, false);
}

void SceneDayboss::onBack() {
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::BossModeLink);
    kit::goTo(SceneType::WorldMap);
}

void SceneDayboss::onRewardGuide() {
    kit::open(PopupType::DayBossRewardInfo);
}

void SceneDayboss::onRewardItem() {
    const DayBossData* boss = bosses().getSelectedBossData();
    if (!boss || !boss->getTemplate()) return;
    // Stored before the popup opens, as opening it by type passes no item along.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, boss->getTemplate()->display_item_id, 0);
    kit::open(PopupType::ItemInfo);
}

void SceneDayboss::onMaterials() {
    // The button is unguarded and silent, so this check and the click below take the place of what
    // it would do by itself.
    if (!isEnable()) return;
    kit::playClick();
    kit::open(PopupType::MaterialInfo);
}

void SceneDayboss::onStart() {
    TeamUIManager& units = *TeamUIManager::sharedTeamUIManager();
    // One request at a time: a second tap before the flag is cleared is dropped and does not start
    // a second fight.
    if (units.isNetworkUse()) return;
    const DayBossData* boss = bosses().getSelectedBossData();
    const StageTemplate* stage = stageOf(boss);
    // Also covers a missing boss, as stageOf answers null for one; the boss can then be used below
    // without a test of its own.
    if (!stage) return;
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::BattlePoint, stage->use_value, true)) return;
    // Set only once every check has passed. Set earlier, a refusal for want of battle points would
    // leave the flag up and block the next tap.
    units.setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestDayBossStart(boss->getBossTemplateId());
}

void SceneDayboss::onRespawn() {
    TeamUIManager& units = *TeamUIManager::sharedTeamUIManager();
    if (units.isNetworkUse()) return;
    const DayBossData* boss = bosses().getSelectedBossData();
    if (!boss || !stageOf(boss) || !boss->getTemplate()) return;
    const int most = VipDataManager::sharedVipDataManager()->getBenefitDayBossRespawnMaxCount();
    // The limit is checked before the diamonds, so a player with no respawns left is told that and
    // is not asked for more diamonds.
    if (most - boss->getRespawnCount() <= 0) return kit::showMessage(kNoRespawnsLeft);
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, getRespawnNeedDiaCount(), true)) return;
    units.setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestDayBossRespawn(boss->getBossTemplateId());
}

// The price of the next respawn of the selected boss, used both for the label and for the check in
// onRespawn. It is 0 when the boss, its row or the constant is missing.
int SceneDayboss::getRespawnNeedDiaCount() {
    const DayBossData* boss = bosses().getSelectedBossData();
    const DayBossTemplate* row = boss ? boss->getTemplate() : nullptr;
    const ConstantTemplate* added = row ? tables().findConstantTemplate(row->respawn_dia_cid) : nullptr;
    if (!added) return 0;
    // Added to the price, not a factor of it: the server charges the same.
    return static_cast<int>(row->respawn_dia + added->getValue(boss->getRespawnCount() + 1));
}

// Works on the selected boss only, and sets the start of the fight and its damage total back along
// with the HP, so that the three agree.
void SceneDayboss::resetDayBossHPInfo() {
    DayBossData* boss = bosses().getSelectedBossData();
    if (!boss) return;
    boss->setCurHp(boss->getMaxHp());
    boss->setStartHP(boss->getMaxHp());
    boss->resetTotalDamage();
}

void SceneDayboss::responseDayBossStart(const StageTemplate* stage, int stageNumber) {
    // An answer that comes while the screen is disabled, or without a stage, starts no battle.
    if (!isEnable() || !stage) return;
    GameManager::sharedGameManager()->startSingleGame(stageNumber, stage);
}

// Leaves the scene where it is and only asks for the day's list; refreshScene changes the scene if
// the reply is for another day. The refusal handler is set before the request goes out.
void SceneDayboss::changeScene() {
    onRefusal(this, Command::DayBossList, [this] { retryDayList(); });
    NetworkManager::sharedNetworkManager()->requestDayBossList();
}

void SceneDayboss::retryDayList() {
    // Allows updateTimers to ask again. The new time below holds that back, so a refusal does not
    // lead to a request on every frame.
    m_listRequested = false;
    const double retry = player().getServerTime() + kDayRetryMs;
    // Moves the time forward only. At a server time of 100000 the next try falls at 110000, but a
    // next time of 150000 stays as it is.
    if (bosses().getNextTime() < retry) bosses().setNextTime(retry);
}

void SceneDayboss::refreshScene(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::DayBossList) return;
    // The name, the map and the slots all belong to the old day, so the scene is opened afresh
    // instead of being mended piece by piece.
    if (bosses().getDay() != m_day) return kit::goTo(SceneType::Dayboss);
    m_listRequested = false;
    const double serverTime = player().getServerCurTime();
    // The server still gives the same day although its end has passed, so the end is put off a
    // little. The cast drops fractions: -0.5 becomes 0 and does not count as past.
    if (static_cast<long long>(bosses().getNextTime() - serverTime) < 0) bosses().setNextTime(serverTime + kDayRetryMs);
}

void SceneDayboss::refreshResource() {
    SceneBase::refreshResource();
    for (const RefreshLabelSet& cost : m_costLabels) {
        Node* node = cost.label.get();
        // A label that has been destroyed gives null, the cast of null is null again, and the
        // entry is passed over.
        auto* label = dynamic_cast<Label*>(node);
        if (!label) continue;
        const bool enough = ResourceManager::getInstance()->IsEnough(cost.type, cost.amount, false);
        // Sets the colour and the scale in both directions, so that a label recovers once the
        // resource is enough again.
        label->setColor(enough ? cost.color : palette::kRed);
        label->setScale(enough ? 1.0f : 0.9f);
        label->enableOutline({0, 0, 0, 255}, 1);
    }
}

/// Every boss of the day whose rest is over stands again at full HP, the selected one or not.
void SceneDayboss::restoreRespawnedBosses() {
    bool restored = false;
    bool selectedRestored = false;
    // Runs over the records and not the slots, as a boss can finish its rest while another one is
    // selected.
    for (int slot = 0; slot < bosses().getDayBossDataCount(); ++slot) {
        DayBossData* boss = bosses().getDayBossData(slot);
        // Passes over bosses that are not resting at all and those whose rest still has time to
        // run.
        if (!boss || boss->getRespawnTime() <= 0 || boss->getRemainTime() > 0) continue;
        boss->setData(boss->getBossType(), boss->getBossTemplateId(), 0, 0, player().getServerTime());
        restored = true;
        selectedRestored = selectedRestored || slot == bosses().getSelectedBoss();
    }
    if (!restored) return;
    refreshBossMenu();
    // The HP is reset before the panel is rebuilt, because the panel reads it for the bar. When
    // only other bosses came back, the panel is left standing and the figure's animation is not
    // broken off.
    if (selectedRestored) {
        resetDayBossHPInfo();
        refreshSelectedInfoLayer();
    }
}

void SceneDayboss::updateTimers() {
    const double dayLeft = bosses().getRemainTime();
    // The text does not go below zero, although the time itself does while the new list is
    // awaited.
    if (m_dayCountdown) m_dayCountdown->setText(formatText(kTimeLeft, Util::getTimeString(dayLeft > 0 ? dayLeft : 0)));
    // The time stays negative from frame to frame, so the flag is what keeps this to one request
    // until a reply or a refusal clears it.
    if (dayLeft < 0 && !m_listRequested) {
        changeScene();
        m_listRequested = true;
    }
    restoreRespawnedBosses();
    // Tested after the revival above, which may have rebuilt the panel and left no countdown in
    // it.
    if (m_respawnCountdown) {
        if (const DayBossData* boss = bosses().getSelectedBossData())
            m_respawnCountdown->setText(Util::getTimeString(static_cast<double>(boss->getRemainTime())));
    }
}

void SceneDayboss::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    // The mark is reset right after the popup is opened, or it would open again on the next frame.
    if (cookies.isLevelUp()) {
        kit::open(PopupType::LevelUp);
        cookies.resetLevelUp();
    }
    // A battle point that has just been regained can make the fight affordable, so the price
    // colours are refreshed along with the counters.
    if (ResourceManager::getInstance()->IsGenResource(ResourceType::BattlePoint)) refreshResource();
    refreshResourceTime();
    if (m_timersRunning) updateTimers();
    // No step for the boss figure here: it steps itself, and a second step would play it at twice its speed.
}
