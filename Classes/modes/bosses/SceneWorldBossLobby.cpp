/*
 * Builds the world boss entrance from whatever the world boss manager holds, then asks the server
 * for the chosen ranking. Data comes back through the manager: refreshLayer then sets the rank
 * above the board and rebuilds the ranking list and the player's panel from it. A tab tap changes
 * only the list type and sends a new request. The fight takes two steps: onStart sends the request
 * and blocks the button, and responseStart stores the play count and starts the battle. Labels and
 * menus are raw pointers into the node tree, so removing a layer must also clear the pointers to
 * what stood in it.
 */
#include "modes/bosses/SceneWorldBossLobby.h"

#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/RankingRow.h"
#include "ui/kit/ScrollList.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const SceneRow<SceneWorldBossLobby> kRow{SceneType::WorldBossLobby};

constexpr TextId kTitle{15};
// The title also serves as the first half of the reward button's caption, in front of
// kRewardTable.
constexpr TextId kBossTag{30};
constexpr TextId kAllPlayers{8801};
constexpr TextId kFriends{8802};
// kPlace, kPoints and kTimes are units, appended straight after a rank, a score or a count.
constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};
constexpr TextId kRecordTitle{8808};
constexpr TextId kRankCaption{8810};
constexpr TextId kPointsCaption{8811};
constexpr TextId kFightsCaption{8814};
constexpr TextId kStart{8904};
constexpr TextId kPlaysLeftCaption{81012};
constexpr TextId kRewardsIn{81013};
constexpr TextId kBossInfo{81014};
constexpr TextId kScoreLine{52502};
constexpr TextId kRewardTable{85001};

// The shortcut and grade that the current adventure step must have for the finger to show, and the
// slot it then points at.
constexpr int kGuideShortcut = 19;
constexpr int kGuideGrade = 13;
constexpr int kGuideSlot = 1;

// At 45 a row, the view of 165 shows three whole rows and two thirds of a fourth.
constexpr float kRowHeight = 45;
constexpr Size kListSize{230, 165};

WorldBossManager& worldBoss() {
    return *WorldBossManager::getInstance();
}
OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}
const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

int playsPerDay() {
    return tables().globals().m_worldBossPlayCount;
}

// With 3 plays a day and 1 already played this gives 2, which playsLeftText shows as "2/3" and the
// unit.
int playsLeft() {
    return playsPerDay() - worldBoss().getMyRankingData().m_playCount;
}

std::string playsLeftText() {
    return fmt::format("{}/{}{}", playsLeft(), playsPerDay(), formatText(kTimes));
}

/// The list types are the ranking lists' numbers: 0 all players, 1 friends.
RankingList listOf(int listType) {
    // The cast checks nothing, so the values of ListType must stay equal to those of RankingList.
    return static_cast<RankingList>(listType);
}

}  // namespace

// Both conditions must hold for a place to show: rank 5 with score 0 is still "-". Callers append
// the place unit to either result.
std::string SceneWorldBossLobby::rankText(int rank, long long score) {
    return rank < 1 || score <= 0 ? "-" : UtilString::getOrdinalString(rank);
}

SceneWorldBossLobby::SceneWorldBossLobby() {
    setType(SceneType::WorldBossLobby);
    initWindowSize();
}

SceneWorldBossLobby::~SceneWorldBossLobby() = default;

// The layers are built before the request goes out, so the scene first shows what the manager
// already has and the reply finds layers to refresh. The info layer follows the bottom layer
// because it ends by refreshing the plays label made there.
void SceneWorldBossLobby::initScene() {
    PushManager::getInstance()->adbrixRetention("openWorldBoss");
    SceneBase::initScene();
    initMainLayer();
    initResourceUI();
    createSideButton();
    createChatButton();
    InitBaseBottomMenu();
    initBottomLayer();
    initRankingListLayer();
    initMyInfoLayer();
    community().initCommunityPopupByScene(static_cast<int>(SceneType::WorldBossLobby));

    network().requestWorldBossData(listOf(m_listType));
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    showGuideFinger();
}

// Either the current step or its template may be null, and then no finger shows. Shortcut and
// grade must both match, so another grade of the same shortcut shows none.
void SceneWorldBossLobby::showGuideFinger() {
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    const AdventureTemplate* row = step ? step->m_template : nullptr;
    if (row && row->shortcut == kGuideShortcut && row->grade == kGuideGrade) showFingerAtAdventurePoint(kGuideSlot);
}

void SceneWorldBossLobby::releaseScene() {
    SceneBase::releaseScene();
}

void SceneWorldBossLobby::enableScene() {
    SceneBase::enableScene();
    // The reward menu lives in the info layer and is replaced at each refresh, so the pointers are
    // read afresh here and tested for null.
    for (Node* menu : {m_mainMenu, m_rewardInfoMenu}) {
        if (menu) menu->resumeListeners();
    }
    community().initCommunityPopupByScene(static_cast<int>(SceneType::WorldBossLobby));
}

void SceneWorldBossLobby::disableScene() {
    SceneBase::disableScene();
    for (Node* menu : {m_mainMenu, m_rewardInfoMenu}) {
        if (menu) menu->pauseListeners();
    }
    // The community popup is closed together with the scene's input; enableScene sets it up again.
    community().disablePopup();
}

void SceneWorldBossLobby::updateBadge() {
    SceneBase::updateBadge();
}

// Runs once. Of what it makes, refreshLayer changes only the text of m_myRankLabel.
void SceneWorldBossLobby::initMainLayer() {
    const float middle = m_winSize.width / 2;
    const float height = m_winSize.height;
    kit::image(this, "ui_nonpack/worldbosslobby_bg.png", {.at = {middle, 0}, .anchor = anchor::kBottom});
    kit::image(this, "ui_nonpack/menu_weekboss_bg.png", {.at = {middle, 0}, .anchor = anchor::kBottom, .scale = 2});
    kit::label(
        this, kTitle,
        {.at = {middle - 192, height - 20}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft, .z = 1});

    // Over the ranking board, on whose top edge the tabs stand.
    m_mainMenu = kit::group(this, {}, 3);
    kit::button(m_mainMenu, kit::kBackButton, {middle - 216, height - 20}, [this] { onBack(); });

    const Vec2 board{middle - 232, height / 2 - 88};
    kit::image(this, "ui_nonpack/ranklist_bg.png", {.at = board, .anchor = anchor::kBottomLeft, .z = 1});

    // This sprite is made only to be measured. The tab points below are lower left corners, and
    // adding half the size moves them to the middle: a tab of 90 by 30 shifts by {45, 15}.
    const Size tab = kit::sprite(kit::kRankTab.image)->getContentSize();
    const Vec2 half{tab.width / 2, tab.height / 2};
    m_tabs = m_mainMenu->addChild(
        make<kit::TabRow>([this](int chosen) { chosen == kListAll ? onRanking_All() : onRanking_Friend(); }));
    // The order of adding is the tab's number, which is compared with kListAll and passed to
    // select as a list type, so all players must come first and friends second.
    m_tabs->addTab(kit::kRankTab, kAllPlayers, Vec2{middle - 233, height / 2 + 76} + half);
    m_tabs->addTab(kit::kRankTab, kFriends, Vec2{middle - 138, height / 2 + 76} + half);
    m_tabs->select(m_listType);

    kit::label(this, kRankCaption, {.at = board + Vec2{208, 192}, .size = 8, .color = palette::kGrey, .z = 2});
    // Stays empty until refreshMainLayer writes the rank.
    m_myRankLabel = kit::label(this, "", {.at = board + Vec2{208, 180}, .size = 10, .z = 2});
}

void SceneWorldBossLobby::initResourceUI() {
    const float middle = m_winSize.width / 2;
    initTopMenu(TopSlot::Gold, middle + 52);
    initTopMenu(TopSlot::Diamond, middle + 129);
    refreshResource();
}

void SceneWorldBossLobby::initBottomLayer() {
    const float middle = m_winSize.width / 2;
    // An existing bottom layer is reused, and one is made at z 9 only when there is none.
    // refreshLayer does not rebuild it, so m_start keeps its enabled state through a refresh.
    Layer* bottom = m_bottomLayer ? m_bottomLayer : addChild(make<Layer>(), 9);
    m_bottomLayer = bottom;

    auto* boss = kit::faceButton(bottom, kit::sprite("ui_nonpack/b_monster_bg.png"),
                                 kit::sprite("ui_nonpack/b_unit_tap.png"), {middle + 37, 39}, [this] { onInfo(); });
    auto* picture = kit::image(boss, "ui_nonpack/monster_worldboss_0001.png", boss->getContentCenter());
    // The tag and the caption are children of the picture, so their places are counted from its
    // own centre and they move with it.
    const Vec2 centre = picture->getContentCenter();
    auto* tag = kit::image(picture, "ui_nonpack/common_texttag_bg.png", {.at = centre + Vec2{0, 23}, .z = 1});
    kit::label(tag, kBossTag, {.at = tag->getContentCenter(), .size = 8, .color = palette::kRed});
    kit::label(picture, kBossInfo, {.at = centre - Vec2{0, 25}, .size = 9, .color = palette::kGold});

    m_start = kit::button(
        bottom, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
        {middle + 168, 34}, [this] { onStart(); });
    kit::label(m_start, kStart,
               {.at = m_start->getContentCenter(),
                .size = 15,
                .color = playsLeft() != 0 ? palette::kWhite : palette::kRed,
                .outline = true});

    kit::label(bottom, kPlaysLeftCaption, {.at = {middle + 100, 42}, .size = 8, .anchor = anchor::kRight});
    // A child of the scene and not of the bottom layer, hence its own z of 9 to match that layer.
    m_playsLeft =
        kit::label(this, playsLeftText(),
                   {.at = {middle + 100, 22}, .size = 12, .color = palette::kGold, .anchor = anchor::kRight, .z = 9});
}

// Runs at the end of initMyInfoLayer, so each refresh of the player's panel also brings the plays
// left up to date.
void SceneWorldBossLobby::refreshPlaysLeft() {
    if (m_playsLeft) m_playsLeft->setText(playsLeftText());
}

void SceneWorldBossLobby::initRankingListLayer() {
    m_rankingLayer = kit::group(this, {m_winSize.width / 2 - 235, 69}, 2);
    m_rankingList =
        kit::list(m_rankingLayer, {10, 5, kListSize.width, kListSize.height}, {.cell = {kListSize.width, kRowHeight}});
    makeContainer();
}

// The offset is the view's height less the content's. Content 450 high gives 165 - 450 = -285,
// which puts its upper edge at the top of the view; content only 90 high gives 75 and meets the
// same edge.
void SceneWorldBossLobby::makeContainer() {
    m_rankingList->fill(worldBoss().getRankingDataCount(),
                        [this](Node* cell, int index) { addRankingRow(cell, index); });
    // The first row at the top.
    m_rankingList->setContentOffset({0, kListSize.height - m_rankingList->getContainerSize().height});
}

void SceneWorldBossLobby::addRankingRow(Node* cell, int index) {
    const WorldBossRankingData* row = worldBoss().getRankingData(index);
    // An index without data leaves its cell empty.
    if (!row) return;
    const kit::RankedPlayer player{.rank = row->m_rank,
                                   .level = row->m_level,
                                   .own = row->m_uuid == network().getUUID(),
                                   .name = row->m_name,
                                   .score = formatText(kScoreLine, UtilString::getLongLongNumberString(row->m_score))};
    // The tap carries the index and not the row's pointer, so onUserList looks the row up again
    // when the tap comes.
    kit::rankingRow(cell, player, [this, index] { onUserList(index); })->setTag(index);
}

// The labels and the reward menu made here all hang below m_infoLayer and go when it goes, which
// is why removeMyInfoLayer clears them together.
void SceneWorldBossLobby::initMyInfoLayer() {
    const WorldBossRankingDataMine& mine = worldBoss().getMyRankingData();
    m_infoLayer = kit::group(this, {}, 2);
    auto* panel =
        kit::image(m_infoLayer, "ui_nonpack/weeklydesc_bg.png",
                   {.at = {m_winSize.width / 2 + 5, m_winSize.height / 2 - 92}, .anchor = anchor::kBottomLeft});
    const auto caption = [panel](TextId id, Vec2 at, float size) {
        kit::label(panel, id, {.at = at, .size = size, .color = palette::kBrown, .anchor = anchor::kLeft});
    };
    const auto value = [panel](const std::string& shown, Vec2 at, float size) {
        return kit::label(panel, shown,
                          {.at = at, .size = size, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    };

    kit::image(panel, "ui_nonpack/worldboss_patternimg.png", {114, 105});
    kit::label(panel, kRecordTitle, {.at = {114, 186}, .size = 17, .color = palette::kDarkBrown});

    caption(kPointsCaption, {32, 147}, 12);
    m_scoreLabel = value(UtilString::getLongLongNumberString(mine.m_score) + formatText(kPoints), {114, 147}, 12);

    // A player without a percentile gets 0 and is shown as "0.0%". Otherwise the share is cut to
    // one decimal, so 12.34 reads "12.3%".
    const float share =
        WorldBossManager::percentileOf(mine.m_rank, worldBoss().getTotalPlayerCount(), mine.m_score).value_or(0);
    caption(kRankCaption, {32, 131}, 12);
    m_rankLabel = value(fmt::format("{}{} ({:.1f}%)", rankText(mine.m_rank, mine.m_score), formatText(kPlace), share),
                        {114, 131}, 12);

    caption(kFightsCaption, {32, 107}, 10);
    m_weeklyLabel = value(UtilString::getNumberString(mine.m_weeklyCount) + formatText(kTimes), {114, 107}, 10);

    m_rewardTimeLabel = kit::label(panel, rewardTimeText(), {.at = {114, 54}, .size = 9, .color = palette::kBrown});

    // The button has a menu of its own, apart from m_mainMenu, because it is rebuilt with the
    // panel. Both menus must be paused and resumed together.
    m_rewardInfoMenu = kit::group(panel);
    kit::button(m_rewardInfoMenu, kit::kWideButton.captioned(14),
                fmt::format("{} {}", formatText(kTitle), formatText(kRewardTable)), {114, 30},
                [this] { onRewardInfo(); });
    refreshPlaysLeft();
}

// The time left is the settlement time less the server's time. It is worked out anew on each call
// and nothing is counted down in between.
std::string SceneWorldBossLobby::rewardTimeText() const {
    const double left =
        worldBoss().getRewardResetStartTime() - GameDataManager::sharedGameDataManager()->getServerTime();
    return formatText(kRewardsIn, UtilString::getRestTime(left, false));
}

// The list and the panel are removed and built again, not edited, so the list returns to its first
// row and pointers to old cells or labels no longer hold.
void SceneWorldBossLobby::refreshLayer() {
    refreshMainLayer();
    refreshRankingListLayer();
    refreshMyInfoLayer();
    refreshResource();
}

void SceneWorldBossLobby::refreshMainLayer() {
    const WorldBossRankingDataMine& mine = worldBoss().getMyRankingData();
    if (m_myRankLabel) m_myRankLabel->setText(rankText(mine.m_rank, mine.m_score) + formatText(kPlace));
}

// The list is a child of the ranking layer and goes with it, so its pointer is cleared as well.
void SceneWorldBossLobby::removeRankingListLayer() {
    removeAndClear(m_rankingLayer);
    m_rankingList = nullptr;
}

void SceneWorldBossLobby::refreshRankingListLayer() {
    removeRankingListLayer();
    initRankingListLayer();
}

void SceneWorldBossLobby::removeMyInfoLayer() {
    removeAndClear(m_infoLayer);
    // update tests m_rewardTimeLabel each time it runs. Left uncleared, it would have text written
    // to a label that is gone.
    m_scoreLabel = m_rankLabel = m_weeklyLabel = m_rewardTimeLabel = nullptr;
    m_rewardInfoMenu = nullptr;
}

void SceneWorldBossLobby::refreshMyInfoLayer() {
    removeMyInfoLayer();
    initMyInfoLayer();
    // A reply can arrive while the scene is disabled. disableScene paused the old menu, not this
    // new one, which would otherwise take taps.
    if (!isEnable()) m_rewardInfoMenu->pauseListeners();
}

void SceneWorldBossLobby::update(float dt) {
    SceneBase::update(dt);
    // The label is missing before the panel is first built, so it is tested each time.
    if (m_rewardTimeLabel) m_rewardTimeLabel->setText(rewardTimeText());
    PopupManager::sharedPopupManager()->update(dt);
}

void SceneWorldBossLobby::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    // Only the first finger counts. The point is kept because the tap on a ranking row brings only
    // an index, and onUserList needs a place for the user popup.
    if (!touches.empty()) m_lastTouch = touches.front().location;
}

void SceneWorldBossLobby::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    // A touch lifted anywhere closes the community popup, but only while the scene itself takes
    // input.
    if (isEnable()) community().disablePopup();
}

void SceneWorldBossLobby::onKeyReleased(KeyCode key) {
    // Keys other than Back go to the base class. Back acts like the back button, including its
    // click sound, and is dropped while the scene accepts no taps.
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    if (!acceptsTaps()) return;
    kit::playClick();
    onBack();
}

void SceneWorldBossLobby::onBack() {
    // Reserved before the scene changes, so that the reservation is in place when the world map
    // comes up.
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::BossModeLink);
    kit::goTo(SceneType::WorldMap);
}

// Only the tab changes at once. The old rows stay until refreshLayer runs, and m_listType records
// which list was last asked for.
void SceneWorldBossLobby::onRanking(ListType type) {
    community().disablePopup();
    m_tabs->select(type);
    m_listType = type;
    network().requestWorldBossData(listOf(type));
}

void SceneWorldBossLobby::onInfo() {
    kit::goTo(SceneType::WorldBossInfo);
}

void SceneWorldBossLobby::onRewardInfo() {
    community().disablePopup();
    kit::open(PopupType::WorldBossRewardList);
}

void SceneWorldBossLobby::onStart() {
    log("[SceneWorldBossLobby::onStart]");
    community().disablePopup();
    // However the start ends short of its fight, the button takes the next tap.
    onRefusal(this, Command::WorldBossStart, [this] { enableStartMenu(); });
    // The refusal handler is set before this call, so that an answer turning the start down finds
    // it in place.
    network().requestWorldBossStart();
    log("[SceneWorldBossLobby::onStart] removeUnUsedTexture start");
    // Textures no longer in use are dropped here, ahead of the fight and what it loads.
    TextureCache::get().removeUnused();
    log("[SceneWorldBossLobby::onStart] removeUnUsedTexture end");
    // Keeps a second tap from sending another start while the first is still open.
    disableStartMenu();
}

void SceneWorldBossLobby::onUserList(int index) {
    const WorldBossRankingData* row = worldBoss().getRankingData(index);
    // A row may have gone since the cell was built, and with a popup open the tap is ignored, so
    // the user popup does not come up along with another one.
    if (!row || PopupManager::sharedPopupManager()->getPopupCount() >= 1) return;
    // The player's own row opens nothing.
    if (row->m_uuid == network().getUUID()) return;
    community().setTouchUserInfo(row->m_uuid, row->m_name, row->m_stage);
    community().setSceneTouchPos(m_lastTouch, SceneType::WorldBossLobby);
    community().enablePopup(false);
}

// Two lookups: the manager's id finds the boss's row, and that row's stage_id finds the stage. A
// miss in either gives null, so callers must test the result.
const StageTemplate* SceneWorldBossLobby::bossStage() {
    const BossStageTemplate* boss = tables().findBossStageTemplate(worldBoss().getWorldBossStageTemplateId());
    return boss ? tables().findStageTemplate(boss->stage_id) : nullptr;
}

void SceneWorldBossLobby::responseStart(int playCount) {
    const StageTemplate* stage = bossStage();
    // Tested before anything is stored, so without a stage the play count stays as it was.
    if (!stage) return;
    worldBoss().setWorldBossPlayCount(playCount);
    GameManager::sharedGameManager()->startSingleGame(stage->kind, stage);
}

void SceneWorldBossLobby::enableStartMenu() {
    // m_start is null until initBottomLayer has run, so a call before that does nothing.
    if (m_start) m_start->setEnabled(true);
}

void SceneWorldBossLobby::disableStartMenu() {
    if (m_start) m_start->setEnabled(false);
}

bool SceneWorldBossLobby::isStartEnabled() const {
    return m_start && m_start->isEnabled();
}

// The flag is not read: the season reward popup, if one is open, is marked as deleted either way.
void SceneWorldBossLobby::responseRewardReceive(bool) {
    if (auto* popup = PopupManager::sharedPopupManager()->findPopup(PopupType::WorldBossSeasonReward)) {
        popup->setDeleted(true);
    }
}
