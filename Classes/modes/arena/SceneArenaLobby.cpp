/*
 * Builds the arena's entrance scene and keeps it in step with the server. initScene lays out the
 * panels with empty data and requests the full ranking; ResponseRankingData then copies the
 * player's figures into members and ArenaManager, replaces the rows and rebuilds the panels. The
 * ranking list and the record are removed and built again rather than edited, so pointers into
 * them are cleared at the same time. TeamUIManager's network flag holds the flow together: a tab
 * change or a start sets it and is refused while it is set, and a ranking reply clears it.
 */
#include "modes/arena/SceneArenaLobby.h"

#include <fmt/format.h>

#include "battle/session/Background.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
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

const SceneRow<SceneArenaLobby> kRow{SceneType::ArenaLobby};

constexpr TextId kTitle{12};
constexpr TextId kWorldMap{720000011};
constexpr TextId kAllPlayers{8801};
constexpr TextId kFriends{8802};
constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};
constexpr TextId kRecordTitle{8808};
constexpr TextId kRankCaption{8810};
constexpr TextId kPointsCaption{8811};
constexpr TextId kBestStreakCaption{8813};
constexpr TextId kPlaysCaption{8814};
constexpr TextId kRewardsIn{8815};
constexpr TextId kStreakCaption{8835};
constexpr TextId kWinsCaption{720000005};
constexpr TextId kScoreLine{52502};
constexpr TextId kRewardTable{85001};
constexpr TextId kFight{63402};
constexpr TextId kArenaDeck{720000056};

// An error code rather than a TextId: its wording is looked up through getErrorCodeTextString.
constexpr int kNoOpponent = 13;
constexpr int kArenaMap = 260001013;

// These two are compared with a step's shortcut and shortcut_flag in guideStep, and both have to
// match.
constexpr int kShortcutToMap = 1;
constexpr int kPointsAtArena = 3;

// With rows 45 high, the list's 165 shows three full rows and two thirds of a fourth.
constexpr float kRowHeight = 45;
constexpr Size kListSize{230, 165};

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}
OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

// The stage whose use_type and use_value set the price of a fight. Both callers check for null:
// InitStartMenu then adds no start button, and onStart sends no request.
const StageTemplate* arenaStage() {
    const TemplateManager* templates = TemplateManager::sharedTemplateManager();
    return templates->findStageTemplate(templates->globals().m_arenaStageId);
}

std::string timesText(int count) {
    return fmt::format("{}{}", count, formatText(kTimes));
}

}  // namespace

// Null when there is no current goal, when the goal has no template, or when the step leads
// elsewhere. A step with shortcut 1 and flag 3 is returned; shortcut 1 with flag 2 gives null. It
// is static because the matching scene asks the same question without having a lobby.
const AdventureTemplate* SceneArenaLobby::guideStep() {
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    const AdventureTemplate* step = goal ? goal->m_template : nullptr;
    return step && step->shortcut == kShortcutToMap && step->shortcut_flag == kPointsAtArena ? step : nullptr;
}

SceneArenaLobby::SceneArenaLobby() {
    setType(SceneType::ArenaLobby);
    initWindowSize();
}

// Defined here and not in the header because m_background is a unique_ptr to a class that the
// header only declares; destroying it needs the full type, which this file includes.
SceneArenaLobby::~SceneArenaLobby() = default;

// Returns a copy, so the caller's row stays valid when a reply clears m_rankings. A negative index
// gives a default row too.
ArenaRankingData SceneArenaLobby::getListRankingData(int index) const {
    return index >= 0 && index < static_cast<int>(m_rankings.size()) ? m_rankings[index] : ArenaRankingData{};
}

// The order matters in places: initBGLayer fills m_backgroundLayers before initBackground hands
// them on, and initMainLayer creates m_tabs before any tab can be chosen. The ranking and the
// record are first built from empty members and are replaced when the reply arrives.
void SceneArenaLobby::initScene() {
    PushManager::getInstance()->adbrixRetention("openArena");
    SceneBase::initScene();
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, static_cast<int>(BottomButton::Arena),
                                                                ContentsButtonState::Open);
    initBGLayer();
    initBackground();
    initMainLayer();
    initResourceUI();
    createSideButton();
    createChatButton();
    InitBaseBottomMenu();
    InitStartMenu();
    initArenaDeckBtn();
    initRankingListLayer();
    initMyInfoLayer();
    community().initCommunityPopupByScene(static_cast<int>(SceneType::ArenaLobby));

    // The first list comes without the network flag, so that the tabs answer while it is on its way.
    NetworkManager::sharedNetworkManager()->requestArenaData(RankingList::All);
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    // Clears the give-up mark on arrival, so that it does not last into the next match.
    if (arena().isArenaGiveUp()) arena().setArenaGiveUp(false);
    showGuideFinger();
}

// Point 1 belongs to the lobby; SceneArenaMatching shows point 2 of the same step.
void SceneArenaLobby::showGuideFinger() {
    if (guideStep()) showFingerAtAdventurePoint(1);
}

// The background has to release its content while the object still exists, hence releaseBackground
// before reset. A second call finds a null pointer and skips it.
void SceneArenaLobby::releaseScene() {
    SceneBase::releaseScene();
    if (m_background) m_background->releaseBackground();
    m_background.reset();
}

// Undoes disableScene: the list takes touches again, and the community popup, which was shut
// there, is set up anew for this scene.
void SceneArenaLobby::enableScene() {
    SceneBase::enableScene();
    if (m_rankingList) m_rankingList->setTouchEnabled(true);
    community().initCommunityPopupByScene(static_cast<int>(SceneType::ArenaLobby));
}

// The list has a touch switch of its own, so it is turned off along with the scene; otherwise it
// could still be scrolled beneath a popup.
void SceneArenaLobby::disableScene() {
    SceneBase::disableScene();
    if (m_rankingList) m_rankingList->setTouchEnabled(false);
    community().disablePopup();
}

void SceneArenaLobby::updateBadge() {
    SceneBase::updateBadge();
}

void SceneArenaLobby::initBGLayer() {
    m_backgroundRoot = addChild(make<Layer>());
    // Each pair is an array index and a z order. The index is not the depth: by rising z the
    // layers come as 0, 1, 3, 2.
    for (auto [layer, z] : {std::pair{0, 22}, {1, 24}, {2, 28}, {3, 27}}) {
        m_backgroundLayers[layer] = m_backgroundRoot->addChild(make<Layer>(), z);
    }
    kit::image(m_backgroundRoot, "ui_nonpack/menu_weekboss_bg.png", {.at = m_winSize.center(), .scale = 2, .z = 30});
}

void SceneArenaLobby::initBackground() {
    const MapTemplate* map = TemplateManager::sharedTemplateManager()->findMapTemplate(kArenaMap);
    StageManager::getInstance()->setMapTemplate(map);
    m_background = std::make_unique<Background>();
    // Sky, the far layer, the ground and the front, as the battle's layers are handed over.
    m_background->initBackground(m_backgroundLayers[0], m_backgroundLayers[2], m_backgroundLayers[3],
                                 m_backgroundLayers[1], map);
}

// The slots stand 77 apart around the middle (-27, 50, 127). refreshResource comes last so that
// all three are there when it runs.
void SceneArenaLobby::initResourceUI() {
    const float middle = m_winSize.width / 2;
    initTopMenu(TopSlot::ArenaPoint, middle - 27);
    initTopMenu(TopSlot::Gold, middle + 50);
    initTopMenu(TopSlot::Diamond, middle + 127);
    refreshResource();
}

void SceneArenaLobby::initMainLayer() {
    const float middle = m_winSize.width / 2;
    const float height = m_winSize.height;
    kit::label(this, kTitle,
               {.at = {middle - 192, 300}, .size = 17, .color = palette::kGold, .anchor = anchor::kLeft, .z = 31});

    // Over the ranking's panel, on whose top edge the tabs stand.
    m_header = kit::group(this, {}, 33);
    auto* back = kit::button(
        m_header, {.image = "ui_nonpack/b_header_worldmap_normal.png", .overlay = "ui_nonpack/b_menu_s_tap.png"},
        {middle - 216, 300}, [this] { onBack(); });
    kit::label(back, kWorldMap, {.at = {19, -1}, .size = 8, .outline = true});

    const Vec2 panel{middle - 232, height / 2 - 88};
    kit::image(this, "ui_nonpack/ranklist_bg.png", {.at = panel, .anchor = anchor::kBottomLeft, .z = 31});

    // Tabs are placed by their centre, while the numbers below give their lower left corner, so
    // half the image's size is added. An image of 90 by 30 would move the point by 45 and 15.
    const Size tab = kit::sprite(kit::kRankTab.image)->getContentSize();
    m_tabs = m_header->addChild(make<kit::TabRow>([this](int chosen) { onRanking(static_cast<ListType>(chosen)); }));
    m_tabs->addTab(kit::kRankTab, kAllPlayers, Vec2{middle - 233, height / 2 + 76} + Vec2{tab.width, tab.height} / 2);
    m_tabs->addTab(kit::kRankTab, kFriends, Vec2{middle - 138, height / 2 + 76} + Vec2{tab.width, tab.height} / 2);
    // Marks the tab that m_listType names without sending a request; initScene sends the first one
    // itself.
    m_tabs->select(m_listType);

    kit::label(this, kRankCaption, {.at = panel + Vec2{208, 192}, .size = 8, .color = palette::kGrey, .z = 31});
    // Stays empty until the first reply, when refreshMainLayer writes the rank into it.
    m_myRankLabel = kit::label(this, "", {.at = panel + Vec2{208, 180}, .size = 10, .z = 31});
}

// This label is kept and only its text changes, unlike the list and the record. rankText takes the
// score along with the rank, so both must be up to date before this runs.
void SceneArenaLobby::refreshMainLayer() {
    if (m_myRankLabel)
        m_myRankLabel->setText(ArenaRankingData::rankText(m_myRanking.m_rank, m_myRanking.m_score) +
                               formatText(kPlace));
}

void SceneArenaLobby::InitStartMenu() {
    // Emptied before the early return, so that no entry of an earlier button remains when the
    // stage is missing.
    m_costLabels.clear();
    const StageTemplate* stage = arenaStage();
    if (!stage) return;

    // The bottom layer is shared with initArenaDeckBtn. Whichever of the two runs first creates
    // it, and the other must reuse it or the buttons would end up on separate layers.
    Layer* bottom = m_bottomLayer ? m_bottomLayer : addChild(make<Layer>(), 9);
    m_bottomLayer = bottom;
    auto* start = kit::button(
        bottom, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
        {m_winSize.width / 2 + 168, 34}, [this] { onStart(); });
    const ResourceType costType{stage->use_type};
    // A resource type without a small icon yields an empty name; the button then goes without the
    // picture.
    if (const std::string icon = ResourceManager::getSmallResourceIconName(costType); !icon.empty())
        kit::image(start, icon, {30, 34});
    auto* price =
        kit::label(start, UtilString::getNumberString(stage->use_value), {.at = {42, 34}, .size = 10, .outline = true});
    auto* caption = kit::label(start, kFight, {.at = {85, 34}, .size = 15, .outline = true});
    // The price and the caption are both entered with the same cost and colour, so the two are
    // treated alike whenever the cost labels are refreshed. The refresh below has to follow, as it
    // works on the entries made here.
    for (Label* label : {price, caption}) {
        m_costLabels.push_back(
            {.type = costType, .amount = stage->use_value, .label = label, .color = palette::kWhite});
    }
    refreshResource();
}

void SceneArenaLobby::initArenaDeckBtn() {
    Layer* bottom = m_bottomLayer ? m_bottomLayer : addChild(make<Layer>(), 9);
    m_bottomLayer = bottom;
    auto* deck = kit::button(
        bottom, {.image = "ui_nonpack/common_partysetting_button.png", .overlay = "ui_nonpack/common_menu_s_tap.png"},
        {m_winSize.width / 2 + 70, 38}, [this] { onArenaDeckSetting(); });
    // Open with the side layer out as well, as long as the screen itself takes taps.
    deck->setGuarded(false);
    // Silent because onArenaDeckSetting plays the click itself, after its own check that the scene
    // is enabled.
    deck->setSound(SoundId::None);
    auto* plate = kit::image(deck, "ui_nonpack/b_menu_name_bg.png", {30, 7});
    kit::label(plate, kArenaDeck, {.at = plate->getContentCenter(), .size = 9, .color = palette::kGold});
}

// makeContainer needs m_rankingList, so it comes last. With no rows yet the list is simply empty.
void SceneArenaLobby::initRankingListLayer() {
    m_rankingLayer = kit::group(this, {m_winSize.width / 2 - 235, 69}, 32);
    m_rankingList =
        kit::list(m_rankingLayer, {10, 5, kListSize.width, kListSize.height}, {.cell = {kListSize.width, kRowHeight}});
    makeContainer();
}

void SceneArenaLobby::makeContainer() {
    m_rankingList->fill(static_cast<int>(m_rankings.size()),
                        [this](Node* cell, int index) { addRankingRow(cell, index); });
    // Scrolls to the first row, as offsets count from the bottom. Ten rows of 45 make a container
    // of 450, so the offset is 165 - 450 = -285; two rows make 90 and give 75, which pushes them
    // up to the top edge.
    m_rankingList->setContentOffset({0, kListSize.height - m_rankingList->getContainerSize().height});
}

// The tap handler captures the index and not the row, because a reply replaces the contents of
// m_rankings and a reference into it would dangle. onUserList looks the row up again. The player's
// own row is recognised by its uuid, not by its rank or name.
void SceneArenaLobby::addRankingRow(Node* cell, int index) {
    const ArenaRankingData& row = m_rankings[index];
    const kit::RankedPlayer player{.rank = row.m_rank,
                                   .level = row.m_level,
                                   .own = row.m_uuid == NetworkManager::sharedNetworkManager()->getUUID(),
                                   .name = row.m_name,
                                   .score = formatText(kScoreLine, UtilString::getNumberString(row.m_score))};
    kit::rankingRow(cell, player, [this, index] { onUserList(index); })->setTag(index);
}

// Builds the whole record panel from the members as they stand, so a change in any of them shows
// only after refreshMyInfoLayer. The coordinates are relative to the panel image.
void SceneArenaLobby::initMyInfoLayer() {
    m_infoLayer = kit::group(this, {}, 31);
    auto* panel =
        kit::image(m_infoLayer, "ui_nonpack/weeklydesc_bg.png",
                   {.at = {m_winSize.width / 2 + 5, m_winSize.height / 2 - 92}, .anchor = anchor::kBottomLeft});
    const auto caption = [panel](TextId id, Vec2 at, float size) {
        return kit::label(panel, id, {.at = at, .size = size, .color = palette::kBrown, .anchor = anchor::kLeft});
    };
    const auto value = [panel](const std::string& shown, Vec2 at, float size) {
        return kit::label(panel, shown,
                          {.at = at, .size = size, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    };
    // A count stands just after its caption.
    const auto count = [&](TextId id, Vec2 at, int number) {
        // The caption's width depends on the language, so it is measured: a caption at x 32 that
        // is 40 wide puts its number at 75.
        const Label* name = caption(id, at, 9);
        value(timesText(number), {at.x + name->getContentWidth() + 3, at.y}, 10);
    };

    kit::label(panel, kRecordTitle, {.at = {114, 186}, .size = 17, .color = palette::kDarkBrown});
    caption(kPointsCaption, {32, 147}, 12);
    value(UtilString::getNumberString(m_myRanking.m_score) + formatText(kPoints), {114, 147}, 12);
    caption(kRankCaption, {32, 131}, 12);
    // The share comes from ArenaManager, not from a member, so the manager must have the new rank
    // and total first. One decimal is shown: 12.34 becomes (12.3%).
    value(fmt::format("{}{} ({:.1f}%)", ArenaRankingData::rankText(m_myRanking.m_rank, m_myRanking.m_score),
                      formatText(kPlace), arena().getMyRankingRatio()),
          {114, 131}, 12);
    count(kStreakCaption, {32, 107}, m_curRelayWins);
    count(kWinsCaption, {114, 107}, m_winCount);
    count(kBestStreakCaption, {32, 94}, m_bestRelayWins);
    count(kPlaysCaption, {114, 94}, m_playCount);

    m_rewardTimeLabel = kit::label(panel, rewardTimeText(), {.at = {114, 54}, .size = 9, .color = palette::kBrown});
    kit::button(panel, kit::kWideButton.captioned(14),
                fmt::format("{} {}", formatText(kTitle), formatText(kRewardTable)), {114, 30},
                [this] { onRewardInfo(); });
}

// Measured against the server's time and not the device's clock. The result falls below zero once
// the start time has passed; update relies on that sign, while rewardTimeText holds it at zero so
// that no negative time is shown.
double SceneArenaLobby::rewardTimeLeft() const {
    return arena().getRewardResetStartTime() - GameDataManager::sharedGameDataManager()->getServerTime();
}

std::string SceneArenaLobby::rewardTimeText() const {
    return formatText(kRewardsIn, UtilString::getRestTime(std::max(rewardTimeLeft(), 0.0), false));
}

void SceneArenaLobby::refreshLayer() {
    refreshMainLayer();
    refreshRankingListLayer();
    refreshMyInfoLayer();
}

// The list is a child of the removed layer, so its pointer has to be dropped too; enableScene and
// disableScene test it before use.
void SceneArenaLobby::removeRankingListLayer() {
    removeAndClear(m_rankingLayer);
    m_rankingList = nullptr;
}

// Rebuilding also takes the list back to its first row. A new list is switched off when the reply
// arrives while the scene is disabled, since disableScene could only reach the old one.
void SceneArenaLobby::refreshRankingListLayer() {
    removeRankingListLayer();
    initRankingListLayer();
    if (!isEnable()) m_rankingList->setTouchEnabled(false);
}

// update writes to the time label in each frame, so it must not keep pointing at a label that went
// with the panel.
void SceneArenaLobby::removeMyInfoLayer() {
    removeAndClear(m_infoLayer);
    m_rewardTimeLabel = nullptr;
}

void SceneArenaLobby::refreshMyInfoLayer() {
    removeMyInfoLayer();
    initMyInfoLayer();
}

// Handles the replies for both tabs. Without myinfo the player's figures stay as they were, but
// the rows are replaced in either case. ArenaManager gets its values before refreshLayer, because
// the record panel reads the ranking share back from it. The network flag falls last, which lets
// tabs and start button work again once everything is in place.
void SceneArenaLobby::ResponseRankingData(const Json::Value& data) {
    using namespace UtilJson;
    m_totalUsers = asInt(data, "total");
    if (const Json::Value& mine = member(data, "myinfo"); !mine.isNull()) {
        m_myRanking.m_uuid = asString(mine, "uuid");
        m_myRanking.m_name = asString(mine, "name");
        m_myRanking.m_level = asInt(mine, "level");
        m_myRanking.m_rank = asInt(mine, "rank");
        m_myRanking.m_score = asInt(mine, "score");
        m_winCount = asInt(mine, "win_count");
        m_bestRelayWins = asInt(mine, "max_relay_win_count");
        m_curRelayWins = asInt(mine, "relay_win_count");
        m_playCount = asInt(mine, "play_count");

        arena().setMyRanking(m_myRanking.m_rank);
        // The same score is handed over twice, here and through setMyScore. The matching scene
        // shows the one set here on the player's plate.
        arena().setMyArenaPoint(m_myRanking.m_score);
        arena().setMyBestRelayWinCount(m_bestRelayWins);
        arena().setMyCurRelayWinCount(m_curRelayWins);
        arena().setMyPlayCount(m_playCount);
        arena().setMyScore(m_myRanking.m_score);
        arena().setTotalUser(m_totalUsers);
    }
    setListRankingData(member(data, "list"));
    refreshLayer();
    team().setNetworkUse(false);
}

// A null list leaves the ranking empty rather than keeping the old rows. The cells on screen refer
// to rows by index, so refreshLayer has to follow, as it does in ResponseRankingData.
void SceneArenaLobby::setListRankingData(const Json::Value& list) {
    releaseListRankingData();
    if (list.isNull()) return;
    for (const Json::Value& row : UtilJson::asArray(list)) m_rankings.push_back(ArenaRankingData::fromJson(row));
}

// Nothing is kept in the lobby: SceneArenaMatching reads the opponent from ArenaManager.
void SceneArenaLobby::setEnemyInfo(const Json::Value& data) {
    arena().setEnemyInfo(data);
}

void SceneArenaLobby::showNotFoundMatchUser() {
    PopupManager::sharedPopupManager()->showOkPopup(
        PopupType::ArenaNoOpponent, TemplateManager::sharedTemplateManager()->getErrorCodeTextString(kNoOpponent));
}

// The remaining time is written anew in each frame, so the label runs down without a timer of its
// own.
void SceneArenaLobby::update(float dt) {
    SceneBase::update(dt);
    if (ResourceManager::getInstance()->IsGenResource(ResourceType::ArenaPoint)) refreshResource();
    refreshResourceTime();
    updateResourceTooltip(dt);
    if (m_rewardTimeLabel) m_rewardTimeLabel->setText(rewardTimeText());
    // A countdown that has run out asks once for the next season's end.
    if (!m_rewardTimeAsked && rewardTimeLeft() <= 0) {
        // Set before the request, so the next frame does not send another. Nothing sets it back,
        // which makes it one request for the life of this scene object, even if no answer comes.
        m_rewardTimeAsked = true;
        NetworkManager::sharedNetworkManager()->requestRewardResetTime();
    }
    PopupManager::sharedPopupManager()->update(dt);
}

// onUserList gets only an index from the row, so the place of the tap is kept here for positioning
// the player popup.
void SceneArenaLobby::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!touches.empty()) m_lastTouch = touches.front().location;
}

// Lifting the finger closes an open player popup, but only while the scene is enabled;
// disableScene has closed it otherwise.
void SceneArenaLobby::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (isEnable()) community().disablePopup();
}

// The key goes through no button, so both the check for taps and the click sound are done by hand.
void SceneArenaLobby::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || !acceptsTaps()) return;
    kit::playClick();
    onBack();
}

void SceneArenaLobby::onBack() {
    kit::goTo(SceneType::WorldMap);
}

// Runs after a tap on a tab. m_listType changes only when a request really goes out, so it names
// the list that is shown or on its way. The flag is raised before the request and lowered by
// ResponseRankingData. This is called by the tab row and calls select itself, so select must not
// call back, or the two would go on without end. Choosing the current tab again reloads it.
void SceneArenaLobby::onRanking(ListType type) {
    if (team().isNetworkUse()) {
        // The tab row has already moved to the chosen tab; a list on its way keeps it where it was.
        m_tabs->select(m_listType);
        return;
    }
    community().disablePopup();
    m_tabs->select(type);
    m_listType = type;
    team().setNetworkUse(true);
    NetworkManager::sharedNetworkManager()->requestArenaData(type == kListAll ? RankingList::All
                                                                              : RankingList::Friends);
}

// Does nothing while a popup is open or when the row is the player's own. The touched user and the
// position are set before the popup is enabled, so that it opens for the right player at the right
// place.
void SceneArenaLobby::onUserList(int index) {
    if (PopupManager::sharedPopupManager()->getPopupCount() >= 1) return;
    const ArenaRankingData row = getListRankingData(index);
    if (row.m_uuid == NetworkManager::sharedNetworkManager()->getUUID()) return;
    community().setTouchUserInfo(row.m_uuid, row.m_name, row.m_stage);
    community().setSceneTouchPos(m_lastTouch, SceneType::ArenaLobby);
    community().enablePopup(false);
}

void SceneArenaLobby::onRewardInfo() {
    community().disablePopup();
    kit::open(PopupType::ArenaRewardList);
}

// The button is unguarded, so the scene is checked here. The edit type is stored before the popup
// opens, so that it is already set when the editor is built.
void SceneArenaLobby::onArenaDeckSetting() {
    if (!isEnable()) return;
    kit::playClick();
    CookieManager::sharedCookieManager()->setPartyEditType(PartyEditType::ArenaDeck);
    kit::open(PopupType::PartyEdit);
}

// A second tap is refused while a request is running. The entry price is checked before any state
// changes, so a refusal leaves the match modes and the network flag untouched.
void SceneArenaLobby::onStart() {
    if (team().isNetworkUse()) return;
    community().disablePopup();
    log("ArenaLobbyUILayer::onStart");
    const StageTemplate* stage = arenaStage();
    if (!stage || !ResourceManager::getInstance()->IsEnough(ResourceType::ArenaPoint, stage->use_value, true)) return;

    // Clearing both encounter marks makes the matching scene come up as an ordinary match, with
    // its start, deck and give-up buttons and without the automatic start.
    arena().setEncounter(false);
    arena().setEncounterMode(false);
    team().setNetworkUse(true);
    arena().setGameUILayer(nullptr);
    NetworkManager::sharedNetworkManager()->requestArenaMatching();

    // Prepares the guide for the next scene: the position of point 2 is stored under index 2,
    // which SceneArenaMatching asks for when it shows its finger.
    if (const AdventureTemplate* step = guideStep(); step && hasFingerRig())
        CookieManager::sharedCookieManager()->setAdventurePoint(step->points[2], 2);
}
