/*
 * Shows the hub where the player picks the chapter, world or day boss. initWindow draws the frame
 * and the party row and requests the state; the tiles appear once refreshMain is given it, each as
 * locked, unlocking or open. A tile that has just opened plays an animation, driven by update, and
 * is rebuilt as open a moment later. m_settledTiles counts the tiles with no animation left to
 * wait for, and at kTileCount the scene is told. The tap handlers check the player's progress
 * themselves before they lead on to a mode.
 */
#include "modes/bosses/PopupBossModeLinkWindow.h"

#include <cmath>

#include "data/decks/DeckManager.h"
#include "data/marks/BadgeSlot.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "popups/units/Parties.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const PopupRow<PopupBossModeLinkWindow> kRow{PopupType::BossModeLink};

constexpr TextId kTitle{81021};
constexpr TextId kChapterBoss{14};
constexpr TextId kWorldBoss{15};
constexpr TextId kDayBoss{85006};
constexpr TextId kWorldBossLocked{720000307};
constexpr TextId kDayBossLocked{8851};
constexpr TextId kChapterBossLocked{8829};
constexpr TextId kRemaining{81019};
constexpr TextId kNoChapterBoss{8924};
constexpr TextId kUntilChange{59003};
constexpr TextId kWorldBossPlays{81020};
constexpr TextId kMyRank{8810};
constexpr TextId kMyScore{71014};
constexpr TextId kRankSuffix{8803};
constexpr TextId kScoreSuffix{8804};
constexpr TextId kSettling{720000015};
constexpr TextId kSettlingRefusal{720000017};
constexpr TextId kPartyCaption{567};
constexpr TextId kSummonOrder{720000310};
constexpr TextId kPartiesCaption{720000854};
// The base that dayNameText counts from. The smallest step it adds for days 1 to 7 is one, so this
// id itself is not shown.
constexpr TextId kFirstDayName{580000001};
constexpr int kDayNameStep = 100000;

/// The world map's side button of the boss modes, and the group of the hub's tiles.
constexpr int kMapButtons = 0;
constexpr int kBossModeButton = 7;
// In this group the button number is the tile's number, so the order of Tile must match the stored
// statuses.
constexpr int kHubTiles = 3;

/// The adventure goal that leads through the hub.
constexpr int kGoalThroughHub = 19;
// Serves both as the index into the goal's points and as the cookie slot. updateFingerRig uses
// slot 0 instead.
constexpr int kHandedPoint = 1;

constexpr std::string_view kTileTap = "ui_nonpack/bossselect_boss_tap.png";
constexpr std::string_view kLockedCover = "ui_nonpack/bossselect_bg_locked.png";
constexpr float kTileY = 171;
constexpr Vec2 kTitleAt{78, 191};
constexpr Vec2 kSubtitleAt{78, 178};
// Seconds between the end of an unlock animation and the rebuild of its tile as open.
constexpr float kUnlockDelay = 1.0f;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

NewObjectManager& marks() {
    return *NewObjectManager::sharedInstance();
}

std::string dayBackground(int weekDay) {
    return fmt::format("ui_nonpack/bossselect_dayboss_bg_{:02d}.png", weekDay);
}

// Null when there is no current goal, when it has no template, or when its shortcut leads
// elsewhere. Callers use the result both as a test and as the source of the points.
const AdventureTemplate* goalThroughHub() {
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    if (!goal || !goal->m_template || goal->m_template->shortcut != kGoalThroughHub) return nullptr;
    return goal->m_template;
}

}  // namespace

PopupBossModeLinkWindow::PopupBossModeLinkWindow() {
    m_enable = true;
}

PopupBossModeLinkWindow::~PopupBossModeLinkWindow() = default;

void PopupBossModeLinkWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Whatever the status was, opening the hub makes it Open. It is stored before the map's button
    // is told to update, so that the update can find it.
    marks().SetContentsButtonStatus(kMapButtons, kBossModeButton, ContentsButtonState::Open);
    SceneManager::sharedSceneManager()->UpdateSideButtonState(kMapButtons, kBossModeButton);
    initFrame();
    initPartyRow();
    // Without the hub's state there are no tiles to choose from: the hub closes, as it does on an error.
    onRefusal(this, Command::BossLinkInfo, [this] { setDeleted(true); });
    // Sent only after the refusal handler is in place, so that no refusal can come ahead of it.
    NetworkManager::sharedNetworkManager()->requestBossModeLinkInfo();
}

// Pauses what enableWindow resumes, so the two must stay a pair.
void PopupBossModeLinkWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    pauseListeners();
}

void PopupBossModeLinkWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    resumeListeners();
}

void PopupBossModeLinkWindow::initFrame() {
    const Size window = Director::get().getWinSize();
    // The popup's origin is the centre of the window, as updateFingerRig also takes it, so y
    // inside this group counts up from the bottom edge.
    m_container = kit::group(this, {0, -window.height / 2});
    kit::image(m_container, "ui_nonpack/bossselect_frame_bg.png", {.at = {0, 162}, .z = -1});
    kit::label(m_container, kTitle, {.at = {-230, 297}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::button(m_container, kit::kCloseButton, {215, 298}, [this] { setDeleted(true); });
}

void PopupBossModeLinkWindow::initPartyRow() {
    m_partyEdit = kit::faceButton(m_container, kit::sprite("ui_nonpack/common_btn_partyedit_normal.png"),
                                  kit::sprite("ui_nonpack/common_btn_partyedit_normal.png"), {-208, 34}, [] {
                                      // The edit type goes in before the popup opens, so that it
                                      // is already there when the popup is built.
                                      CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::Parties);
                                      kit::open(PopupType::PartyEdit);
                                  });
    kit::overlay(m_partyEdit->getPressedImage(), "ui_nonpack/result_b_tap.png");
    kit::label(m_partyEdit, "", {.at = {30, 28}, .size = 14, .color = palette::kGold, .z = 2})->setName("partyIndex");
    kit::label(m_partyEdit, kPartyCaption, {.at = {30, 5}, .size = 9, .z = 2});

    auto* order = kit::faceButton(m_container, kit::sprite("ui_nonpack/btn_autosetting_normal.png"),
                                  kit::sprite("ui_nonpack/btn_autosetting_normal.png"), {-149, 34},
                                  [] { DeckManager::sharedDeckManager()->ShowDeck(DeckType::AutoChapterBoss, true); });
    kit::overlay(order->getPressedImage(), "ui_nonpack/result_b_tap.png");
    kit::label(order, kSummonOrder, {.at = {28, 5}, .size = 9, .z = 2});

    kit::label(m_container, kPartiesCaption, {.at = {145, 18}, .size = 9, .anchor = anchor::kRight});
    // Parties count from one and the array from zero: party 3 goes to m_partyItems[2], at x 160 +
    // 30 * 2 = 220.
    for (int party = 1; party <= static_cast<int>(m_partyItems.size()); ++party) {
        m_partyItems[party - 1] =
            parties::partyButton(m_container, party, {160 + 30.0f * static_cast<float>(party - 1), 18},
                                 [this, party] { onPartySelect(party); });
    }
    // Comes last because the painting takes the edit button and the whole row of party items.
    refreshPartyMenu();
}

void PopupBossModeLinkWindow::refreshPartyMenu() {
    parties::paintButtons(m_partyEdit, m_partyItems);
}

void PopupBossModeLinkWindow::onPartySelect(int party) {
    // The choice is not repainted here; refreshPopup does that when PartiesSaved arrives.
    if (isEnable()) parties::select(party);
}

// The tiles stand 160 apart around the centre: index 0 at x -160, index 1 at 0, index 2 at 160.
Vec2 PopupBossModeLinkWindow::tilePosition(Tile tile) const {
    return {-160 + 160.0f * static_cast<float>(index(tile)), kTileY};
}

// Makes the bare tile and puts it in the place of the earlier one, whose group leaves the tree
// together with its button and labels. Pointers to the old button must not be kept. Callers add
// their texts to the returned button at z 3, above the tap light at 1 and the locked cover at 2.
kit::Button* PopupBossModeLinkWindow::newTile(Tile tile, std::string_view background, bool locked) {
    TileNodes& nodes = m_tiles[index(tile)];
    if (nodes.menu) nodes.menu->removeFromParent();
    nodes.menu = kit::group(m_container);

    auto* normal = kit::sprite(background);
    auto* pressed = kit::sprite(background);
    kit::overlay(pressed, kTileTap, 1);
    if (locked) {
        kit::overlay(normal, kLockedCover, 2);
        kit::overlay(pressed, kLockedCover, 2);
    }
    kit::Button::TapHandler onTap;
    switch (tile) {
        case Tile::Chapter: onTap = [this] { onChapterTile(); }; break;
        case Tile::World: onTap = [this] { onWorldTile(); }; break;
        case Tile::Day: onTap = [this] { onDayTile(); }; break;
    }
    // Each handler decides about the click, since a tile that is unlocking takes taps without a sound.
    nodes.item = kit::faceButton(nodes.menu, normal, pressed, tilePosition(tile), std::move(onTap));
    nodes.item->setSound(SoundId::None);
    return nodes.item;
}

// Draws two states. With locked set it is the covered tile; without, it is the grey face that a
// tile shows while its unlock animation plays and until buildOpenTile replaces it.
void PopupBossModeLinkWindow::__InitBossLockInfo(Tile tile, bool locked) {
    static constexpr std::array<TextId, kTileCount> kTitles{kChapterBoss, kWorldBoss, kDayBoss};
    std::string background = "ui_nonpack/bossselect_findboss_bg.png";
    if (tile == Tile::World) background = "ui_nonpack/bossselect_worldboss_bg.png";
    if (tile == Tile::Day) background = dayBackground(m_data.weekDay);
    kit::Button* item = newTile(tile, background, locked);

    kit::label(item, kTitles[index(tile)], {.at = kTitleAt, .size = 14, .color = palette::kGrey, .z = 3});
    // The chapter tile carries no line on how to open it. onChapterTile tells that on a tap, since
    // its text needs the chapter number.
    if (tile == Tile::Chapter) return;
    kit::label(item, tile == Tile::World ? kWorldBossLocked : kDayBossLocked,
               {.at = kSubtitleAt, .size = 8, .color = palette::kGrey, .z = 3});
}

void PopupBossModeLinkWindow::__InitChapterBossInfo() {
    // The id leads from boss stage to stage to character. A gap at any step leaves boss null, and
    // the tile then gets the plain background without a name or finder.
    const BossStageTemplate* bossStage = tables().findBossStageTemplate(m_data.chapterBossTemplateId);
    const StageTemplate* stage = bossStage ? tables().findStageTemplate(bossStage->stage_id) : nullptr;
    const CharacterTemplate* boss = stage ? tables().findCharacterTemplate(stage->boss_id) : nullptr;

    // A non-null boss implies a non-null bossStage, so it can be read here. The pictures count
    // from zero: class_ 3 gives bossselect_findboss_bg_02.png.
    const std::string background =
        boss ? fmt::format("ui_nonpack/bossselect_findboss_bg_{:02d}.png", bossStage->class_ - 1)
             : std::string{"ui_nonpack/bossselect_findboss_bg.png"};
    kit::Button* item = newTile(Tile::Chapter, background, false);
    if (boss) {
        kit::label(item, boss->text1_id, {.at = {22, 35}, .size = 11, .anchor = anchor::kLeft, .z = 3});
        kit::label(item, m_data.chapterBossFinder,
                   {.at = {22, 22}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 3});
    }
    kit::label(item, kChapterBoss, {.at = kTitleAt, .size = 14, .color = palette::kGold, .z = 3});

    // The count comes from the badge marks and not from m_data, so it is decided apart from the
    // boss named above.
    const int found = marks().GetBadgeInfo(BadgeSlot::ChapterBoss);
    if (found > 0) {
        kit::label(item, formatText(kRemaining, found), {.at = kSubtitleAt, .size = 8, .z = 3});
        NineSlice* badge = TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 1);
        item->addChild(badge, 4);
        badge->setPosition(Vec2{item->getContentSize().width, item->getContentSize().height} - Vec2{10, 10});
    } else {
        kit::label(item, kNoChapterBoss, {.at = {82, 29}, .size = 10, .color = palette::kGrey, .z = 3});
    }
}

// The server's week starts with Sunday as 1, the texts with Monday. Day 2 takes step 1 and gives
// 580100001; day 1 wraps to step 7 and gives 580700001. Expects 1 to 7.
TextId PopupBossModeLinkWindow::dayNameText(int weekDay) {
    const int step = weekDay == 1 ? 7 : weekDay - 1;
    return TextId{static_cast<int>(kFirstDayName) + kDayNameStep * step};
}

// The time left is measured from the reply's own time, not from the device clock. It is written
// once and does not count down while the hub is open.
void PopupBossModeLinkWindow::__InitDayBossinfo() {
    kit::Button* item = newTile(Tile::Day, dayBackground(m_data.weekDay), false);
    kit::label(item, kDayBoss, {.at = kTitleAt, .size = 14, .color = palette::kGold, .z = 3});
    kit::label(item, formatText(kRemaining, m_data.dayBossesAlive), {.at = kSubtitleAt, .size = 8, .z = 3});
    kit::label(item, dayNameText(m_data.weekDay), {.at = {22, 35}, .size = 11, .anchor = anchor::kLeft, .z = 3});
    // The text of the table stands alone elsewhere, so the space between is ours.
    const std::string untilChange =
        formatPattern("%s %s", Util::getTimeString(m_data.nextDayTime - m_data.serverTime), formatText(kUntilChange));
    kit::label(item, untilChange,
               {.at = {22, 22}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 3});
}

// Without a score or a rank the place shows as a dash, and a percentile that is absent shows as
// 0.0%. The doubled percent sign in the pattern prints one.
std::string PopupBossModeLinkWindow::worldBossRankLine(int rank, int users, std::int64_t score) {
    const std::string rankText = score <= 0 || rank <= 0 ? std::string{"-"} : UtilString::getOrdinalString(rank);
    const float share = WorldBossManager::percentileOf(rank, users, score).value_or(0);
    return formatPattern("%s%s (%0.1f%%)", rankText, formatText(kRankSuffix), share);
}

void PopupBossModeLinkWindow::__InitWorldBossinfo() {
    kit::Button* item = newTile(Tile::World, "ui_nonpack/bossselect_worldboss_bg.png", false);
    kit::label(item, kWorldBoss, {.at = kTitleAt, .size = 14, .color = palette::kGold, .z = 3});
    kit::label(item,
               formatText(kWorldBossPlays, tables().globals().m_worldBossPlayCount,
                          marks().GetBadgeInfo(BadgeSlot::WorldBoss)),
               {.at = kSubtitleAt, .size = 8, .z = 3});
    kit::label(item, kMyRank, {.at = {22, 35}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 3});
    kit::label(item, kMyScore, {.at = {22, 22}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .z = 3});
    kit::label(item, worldBossRankLine(m_data.worldBossRank, m_data.worldBossUsers, m_data.worldBossScore),
               {.at = {134, 35}, .size = 8, .anchor = anchor::kRight, .z = 3});
    kit::label(item, UtilString::getLongLongNumberString(m_data.worldBossScore) + formatText(kScoreSuffix),
               {.at = {134, 22}, .size = 8, .anchor = anchor::kRight, .z = 3});
    // The fresh button has no tint yet, so the settling look is applied at once. newTile has
    // already stored the button that this call reads.
    updateRewardResetLabel();
}

// The builders read m_data when they run, so a build delayed by an unlock shows the state held at
// that moment.
void PopupBossModeLinkWindow::buildOpenTile(Tile tile) {
    switch (tile) {
        case Tile::Chapter: return __InitChapterBossInfo();
        case Tile::World: return __InitWorldBossinfo();
        case Tile::Day: return __InitDayBossinfo();
    }
}

// Can run again while the hub is open, as newTile and startUnlock replace what stands in their
// slots. The data is stored first because the builders read it from m_data.
void PopupBossModeLinkWindow::refreshMain(const BossModeLinkData& data) {
    m_data = data;
    m_settledTiles = 0;
    bool unlocking = false;
    for (int number = 0; number < kTileCount; ++number) {
        const Tile tile{number};
        switch (marks().GetContentsButtonStatus(kHubTiles, number)) {
            case ContentsButtonState::Locked:
                __InitBossLockInfo(tile, true);
                ++m_settledTiles;
                break;
            case ContentsButtonState::JustOpened:
                // Stored as Open before the animation starts, so it does not play again on the
                // next visit even if the hub closes midway.
                marks().SetContentsButtonStatus(kHubTiles, number, ContentsButtonState::Open);
                __InitBossLockInfo(tile, false);
                startUnlock(tile);
                unlocking = true;
                break;
            default:
                buildOpenTile(tile);
                ++m_settledTiles;
                break;
        }
    }
    // While a tile unlocks the finger waits, and updateUnlocks asks for it as the animation ends.
    if (!unlocking) updateFingerRig();
    // With one of the three tiles still animating the count is 2 here, and settleTile sends the
    // message later.
    if (m_settledTiles == kTileCount) SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StageTilesSettled);
}

// A non-null nodes.unlock is what tells updateUnlocks that an animation is running. The skeleton
// hangs on m_container and not on the tile's group, so replacing the tile does not remove it.
void PopupBossModeLinkWindow::startUnlock(Tile tile) {
    TileNodes& nodes = m_tiles[index(tile)];
    if (nodes.unlock) nodes.unlock->removeFromParent();
    nodes.unlock = kit::skeleton(m_container, "bosslink_lock",
                                 {.animation = "unlock", .at = tilePosition(tile) - Vec2{0, 10}, .z = 3});
    // Without its picture the tile has nothing to wait for.
    if (!nodes.unlock) settleTile(), buildOpenTile(tile);
}

// Counts a tile that came in as just opened; refreshMain counts the others itself.
void PopupBossModeLinkWindow::settleTile() {
    if (++m_settledTiles == kTileCount)
        SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StageTilesSettled);
}

void PopupBossModeLinkWindow::updateUnlocks(float dt) {
    for (int number = 0; number < kTileCount; ++number) {
        TileNodes& nodes = m_tiles[number];
        if (!nodes.unlock) continue;
        nodes.unlock->update(dt);
        if (!nodes.unlock->isEndAni()) continue;
        nodes.unlock->removeFromParent();
        // The removed node must not be touched again, and null keeps the next frame from settling
        // the same tile twice.
        nodes.unlock = nullptr;
        settleTile();
        // The tile's number is part of the key, so that two tiles unlocking together get timers of
        // their own. It is captured by value because the loop has ended when the timer fires.
        scheduleOnce(fmt::format("unlock{}", number), kUnlockDelay, [this, number] { buildOpenTile(Tile{number}); });
        // May run once for each unlocking tile. The finger still appears once, as its point is
        // cleared on first use.
        updateFingerRig();
    }
}

// Takes milliseconds and gives the minutes and seconds within the hour, without leading zeros:
// 125900 becomes 125 seconds and reads "2 : 5".
std::string PopupBossModeLinkWindow::resetCountdown(double remainingMs) {
    const auto seconds = static_cast<long long>(remainingMs / 1000.0);
    const long long withinHour = seconds % 86400 % 3600;
    return formatPattern("%d : %d", static_cast<int>(withinHour / 60), static_cast<int>(withinHour % 60));
}

// Runs on each update, which keeps the countdown moving, and once more when the world tile is
// built. Updates can come before the server's reply, when there is no tile yet, hence the early
// return.
void PopupBossModeLinkWindow::updateRewardResetLabel() {
    WorldBossManager& worldBoss = *WorldBossManager::getInstance();
    worldBoss.updateRewardResetTime();
    kit::Button* tile = m_tiles[index(Tile::World)].item;
    if (!tile) return;
    if (!worldBoss.isRewardResetTime()) {
        if (m_rewardResetLabel) m_rewardResetLabel->setVisible(false);
        // Takes the grey off again when the settling ends while the hub is open.
        tile->setColor(palette::kWhite);
        return;
    }
    tile->setColor({102, 102, 102});
    if (!m_rewardResetLabel) {
        // Made on first need, then hidden and shown again. It belongs to m_container and not to
        // the tile, so the pointer stays good when newTile replaces the tile.
        m_rewardResetLabel = kit::label(m_container, "",
                                        {.at = tilePosition(Tile::World) - Vec2{0, 6},
                                         .size = 12,
                                         .color = palette::kGold,
                                         .box = {100, 50},
                                         .align = HAlign::Center,
                                         .z = 5});
    }
    m_rewardResetLabel->setText(
        formatPattern("%s\n%s", resetCountdown(worldBoss.getRewardResetEnd_RemainTime()), formatText(kSettling)));
    m_rewardResetLabel->setVisible(true);
}

void PopupBossModeLinkWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    updateUnlocks(dt);
    updateRewardResetLabel();
}

void PopupBossModeLinkWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        // The answer to the request from onDayTile, so the move to the day bosses happens here and
        // not at the tap.
        case RefreshCode::DayBossList: return kit::goTo(SceneType::Dayboss);
        case RefreshCode::BossLinkFailed: return setDeleted(true);
        case RefreshCode::PartiesSaved: return refreshPartyMenu();
        default: return;
    }
}

void PopupBossModeLinkWindow::onChapterTile() {
    if (!isEnable() || isUnlocking(Tile::Chapter)) return;
    kit::playClick();
    const int opensAfter = tables().globals().m_chapterBossOpenStage;
    // The stage itself is not enough, the player must be past it: with 20 as the limit, a highest
    // stage of 21 enters and 20 gets the message.
    if (player().getMaxStage() > opensAfter) return kit::goTo(SceneType::ChapterBoss);
    kit::showMessage(formatText(kChapterBossLocked, player().getChapter(opensAfter)));
}

void PopupBossModeLinkWindow::onDayTile() {
    if (!isEnable() || isUnlocking(Tile::Day)) return;
    kit::playClick();
    if (player().getMaxStage() > tables().globals().m_dayBossOpenStage) {
        // Only asks for the list; the hub stays until DayBossList reaches refreshPopup.
        NetworkManager::sharedNetworkManager()->requestDayBossList();
    } else {
        kit::showMessage(kDayBossLocked);
    }
    handOverAdventurePoint();
}

void PopupBossModeLinkWindow::onWorldTile() {
    if (!isEnable() || isUnlocking(Tile::World)) return;
    kit::playClick();
    // Comes before the stage check, so during settling this text wins for every player. The return
    // also skips the hand-over of the adventure point.
    if (WorldBossManager::getInstance()->isRewardResetTime()) return kit::showMessage(kSettlingRefusal);
    if (player().getMaxStage() > tables().globals().m_worldBossOpenStage) {
        kit::goTo(SceneType::WorldBossLobby);
        setDeleted(true);
    } else {
        kit::showMessage(kWorldBossLocked);
    }
    handOverAdventurePoint();
}

// Does nothing unless the current goal leads through the hub. Such a goal must have at least two
// points, as the second is read.
void PopupBossModeLinkWindow::handOverAdventurePoint() {
    if (const AdventureTemplate* goal = goalThroughHub())
        CookieManager::sharedCookieManager()->setAdventurePoint(goal->points[kHandedPoint], kHandedPoint);
}

// Shows the finger once for each point left in slot 0. A zero vector stands for no point, so a
// finger cannot be asked for at the very corner.
void PopupBossModeLinkWindow::updateFingerRig() {
    CookieManager& cookies = *CookieManager::sharedCookieManager();
    const Vec2 point = cookies.getAdventurePoint(0);
    if (point == Vec2{} || !goalThroughHub()) return;
    const Size window = Director::get().getWinSize();
    // The point counts from the window's corner, the popup from its centre: in a window of 640 by
    // 960, (320, 480) becomes (0, 0).
    createFingerRig(this, point - Vec2{window.width / 2, window.height / 2});
    // Cleared only once the finger is made. The early return above leaves the point for a later
    // call.
    cookies.resetAdventurePoint(0);
}
