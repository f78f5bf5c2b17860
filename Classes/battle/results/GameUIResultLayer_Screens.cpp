// What each kind of battle puts into the result screen's frame.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/results/RecordPanel.h"
#include "battle/results/ResultMotion.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/shop/PackageManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/modes/DayBossTemplate.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"

using namespace engine;
using enum ResultType;

namespace {

constexpr TextId kDamageDealt{8905};
constexpr TextId kSiegeRecord{63213};
constexpr TextId kArenaRecord{71013};
constexpr TextId kWorldBossRecord{81018};
constexpr TextId kWinsInARow{720000019};
constexpr TextId kOpponent{720000021};

// The occasions for a package offer. A win has two, this and the next, and a defeat the one after those.
constexpr int kStageOffers = 100;
// The day boss and the arena share this group.
constexpr int kChallengeOffers = 110;
constexpr int kSiegeOffers = 120;

constexpr int kGrades = 5;
constexpr int kResultCommunityMenu = 29;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

// Callers pass the first number of their group of three, so the groups must lie at least 3 apart.
// With kStageOffers a win gives 100 or 101 and a defeat 102; a lost siege gives 122.
void prepareOffer(int occasion, bool win) {
    PackageManager::sharedPackageManager()->setCurShowEventType(occasion + (win ? Util::getRandom(2) : 2));
}

// Callers fill this by position, so the order of the fields matters: character, health when the
// battle began, health now, full health. A double holds whole numbers exactly up to 2^53.
struct BossHealth {
    int characterId = 0;
    double start = 0;
    double now = 0;
    double most = 0;
};

/// The boss's face and name, the damage of this battle, and its health before and after it.
void addBossPanel(Node* board, const BossHealth& boss, double damage) {
    const CharacterTemplate* row = tables().findCharacterTemplate(boss.characterId);
    // A character without a row leaves the board without a panel. The bottom buttons do not depend
    // on it, as initBossResult asks for them first.
    if (!row) return;

    // The cast cuts off any fraction, so 1234.9 is shown as 1234.
    const auto number = [](double value) { return UtilString::getNumberString(static_cast<std::int64_t>(value)); };
    const Node* frame = kit::image(board, "ui_nonpack/b_monster_bg.png", {38, 34});
    kit::image(board, kit::uiFile(row->cha_icon), {38, 34});
    // The name is the frame's caption, and the longer names would run past it.
    kit::label(board, row->text1_id,
               {.at = {38, 8}, .size = 10, .color = palette::kGold, .fit = frame->getContentWidth()});
    // The damage is handed in by the caller and not worked out from the two healths, so the text
    // and the bars need not agree to the last point.
    kit::label(board, fmt::format("{} +{}", formatText(kDamageDealt), number(damage)),
               {.at = {144, 41}, .size = 10, .color = palette::kBrown});

    constexpr Vec2 kBarAt{144, 26};
    constexpr std::string_view kBar = "ui_nonpack/ingame_bar_hp_enemy.png";
    kit::Gauge* before = kit::gauge(board, "ui_nonpack/ingame_bar_hp_enemy_bg.png", kBar, kBarAt);
    before->set(boss.start, boss.most);
    resultMotion::runActionHPBar(before->getBar(), 1);
    // Added after the first bar at the same spot, and without a background of its own, so the
    // older health still shows beyond its end. With 800 at the start, 500 now and 1000 at most, it
    // covers half the gauge and leaves the stretch from 50 to 80 percent as the health lost.
    kit::gauge(board, "", kBar, kBarAt)->set(boss.now, boss.most);
    kit::label(board, number(boss.now) + "/" + number(boss.most), {.at = kBarAt, .size = 8});
}

/// A step with about a digit fewer than the score, none of whose own digits stands still.
int countingStep(int score) {
    constexpr std::array kSteps{13, 138, 1012, 10212, 102212, 1022212, 10222212};
    // The index is the number of digits less 3, held within the table. A score of 54321 has five
    // digits and takes 1012, which makes 54 ticks. Up to three digits take 13, and nine or more
    // take the last step.
    return kSteps[std::clamp(UtilString::getNumberCount(score) - 3, 0, static_cast<int>(kSteps.size()) - 1)];
}

void addTierEmblem(Node* board, const WarfareTemplate& tier) {
    kit::image(board, "ui_nonpack/multi_battleinfo_list_tiericon_bg.png", {34, 34})->setScaleY(1.16f);
    kit::image(board, fmt::format("ui_nonpack/multi_tiericon_{:02}.png", tier.type), {.at = {34, 38}, .scale = 0.4f});
    // The slots are 7 apart, from x 20 to x 48, which centres the row under the tier icon at 34.
    for (int grade = 0; grade < kGrades; ++grade) {
        const kit::Placement place{.at = {20.0f + 7.0f * static_cast<float>(grade), 22}, .scale = 0.5f};
        kit::image(board, "ui_nonpack/multi_tiericon_grade_bg.png", place);
        // The class counts downwards: class 1 fills all five slots, class 3 fills slots 0 to 2,
        // and class 5 only the first.
        if (grade <= kGrades - tier.class_) kit::image(board, "ui_nonpack/multi_tiericon_grade_icon.png", place);
    }
}

}  // namespace

// The builders differ in how the bottom buttons arrive: after a fixed delay, or once the record
// panel has finished counting. A won stage or temple run goes on to initRandomReward instead. None
// builds nothing.
void GameUIResultLayer::buildScreen() {
    switch (m_resultType) {
        case Single: return initSingleResult();
        case Temple: return initTempleResult();
        case Quest: return initQuestResult();
        case ChapterBoss: return initBigBossResult();
        case DayBoss: return initDayBossResult();
        case GuildRaid: return initGuildRaidResult();
        case Arena: return initArenaResult();
        case WorldBoss: return initWorldBossResult();
        case Siege: return initMultiResult();
        case FriendlyArena: return initFriendlyMatchResult();
        case FriendlySiege: return initFriendlySiegeMatchResult();
        case None: return;
    }
}

// The smallest screen with buttons: the background, the bright backdrop for a win only, and the
// buttons after the delay. Quests, friendly matches and siege replays need no more, and the boss
// screens build on it.
void GameUIResultLayer::initBareResult(bool win, float buttonDelay) {
    initBattleResultBG(win);
    if (win) initBrightBG();
    initBottomButtonsAfter(buttonDelay);
}

void GameUIResultLayer::initSingleResult() {
    log("[GameUIResultLayer::initSingleResult] start");
    const bool cleared = result().win;
    initBattleResultBG(cleared);
    initClearReward();
    initReward();
    // Passed on at once and not in the delayed callback below, so it has happened before the
    // buttons come up.
    ContinueBattleManager::sharedContinueBattleManager()->setSingleResult(cleared);
    if (cleared) {
        initRandomReward();
    } else {
        // A win asks for no buttons here. After a defeat the advice calls have to follow
        // initBottomButtons in the same callback, so initBottomButtonsAfter alone would not do.
        scheduleOnce(0.5f, [this] {
            initBottomButtons();
            m_scene->checkAdvice();
            m_scene->appearBtnAdviceOnce();
        });
    }
    prepareOffer(kStageOffers, cleared);
    log("[GameUIResultLayer::initSingleResult] end");
}

// GameUIRewardNumenLayer asks for this screen when its show is over, or straight away when there
// is nothing to show.
void GameUIResultLayer::initTempleResult() {
    initBattleResultBG(result().win);
    initReward();
    // As on a stage, a win goes on to the random rewards and only a defeat asks for the buttons
    // here.
    result().win ? initRandomReward() : initBottomButtonsAfter(0.5f);
}

void GameUIResultLayer::initQuestResult() {
    log("[GameUIResultLayer::initQuestResult]");
    initBareResult(isWon(), 0.5f);
    log("[GameUIResultLayer::initQuestResult] end");
}

void GameUIResultLayer::initBigBossResult() {
    log("[GameUIResultLayer::initBigBossResult]");
    // The shared part goes first, since the panel is then put onto m_infoBoard.
    initBossResult();
    initChapterBossBattleInfo();
    log("[GameUIResultLayer::initBigBossResult] end");
}

void GameUIResultLayer::initDayBossResult() {
    log("[GameUIResultLayer::initDayBossResult]");
    initBossResult();
    initDayBossBattleInfo();
    // Of the three boss screens, this is the one that prepares a package offer.
    prepareOffer(kChallengeOffers, isWon());
    log("[GameUIResultLayer::initDayBossResult] end");
}

void GameUIResultLayer::initGuildRaidResult() {
    log("[GameUIResultLayer::initGuildRaidResult]");
    initBossResult();
    initGuildRaidBattleInfo();
    log("[GameUIResultLayer::initGuildRaidResult] end");
}

/// What the three bosses' screens have in common; each adds its boss's panel.
void GameUIResultLayer::initBossResult() {
    // The buttons are asked for before any boss data is looked up, so missing data costs the
    // player the panel but not the buttons.
    initBareResult(isWon(), 1.2f);
    initReward();
    initResultInfoBG();
}

void GameUIResultLayer::initChapterBossBattleInfo() {
    const SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData();
    // Either the selected boss or its stage row can be missing, and both cases end here without a
    // panel.
    const StageTemplate* stage = boss ? boss->findStage() : nullptr;
    if (!stage) return;
    addBossPanel(m_infoBoard, {stage->boss_id, boss->m_startHp, boss->m_curHp, boss->m_maxHp},
                 m_hud->getBossAccrueDamage());
}

void GameUIResultLayer::initDayBossBattleInfo() {
    const DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
    if (!boss || !boss->getTemplate()) return;
    // The casts are needed because braces refuse narrowing, and turning an integer variable into a
    // double counts as narrowing.
    addBossPanel(
        m_infoBoard,
        {boss->getTemplate()->boss_id, double(boss->getStartHp()), double(boss->getCurHp()), double(boss->getMaxHp())},
        m_hud->getBossAccrueDamage());
}

void GameUIResultLayer::initGuildRaidBattleInfo() {
    auto* guilds = GuildDataManager::sharedGuildDataManager();
    // The player may have no guild data, and the guild may have no boss at the attacked index.
    // Both come out as null and leave the board without a panel.
    const RaidBossInfo* boss =
        guilds->getMyGuildData() ? guilds->getMyGuildData()->getRaidBoss(guilds->GetAttackRaidBossIndex()) : nullptr;
    if (!boss) return;
    addBossPanel(m_infoBoard, {boss->m_bossId, double(boss->m_startHp), double(boss->m_curHp), double(boss->m_maxHp)},
                 m_hud->getBossAccrueDamage());
}

void GameUIResultLayer::initArenaResult() {
    log("[GameUIResultLayer::initArenaResult]");
    const ArenaManager& arena = *ArenaManager::sharedInstance();
    const bool win = isWon();
    initBattleResultBG(win);
    // An encounter gets no mark for wins in a row, no info board and no record, but it does get
    // the rewards, the opponent's card and the offer.
    const bool encounter = arena.isEncounterMode();
    if (win && !encounter) initArenaRelayWinMark();
    if (win) initBrightBG();
    initReward();
    if (!encounter) initResultInfoBG();
    initMatchUserInfo(arena.getEnemyLevel(), arena.getEnemyName(), arena.getEnemyUUID());
    prepareOffer(kChallengeOffers, win);
    // Just one of these may bring up the buttons. The record does so when its count ends, so a
    // delayed call beside it would show them a second time; an encounter has no record and must
    // ask for them itself.
    encounter ? initBottomButtonsAfter(1) : initArenaRecord();
    log("[GameUIResultLayer::initArenaResult] end");
}

void GameUIResultLayer::initArenaRecord() {
    const ArenaManager& arena = *ArenaManager::sharedInstance();
    // Points lost read as a fall, as in the siege's record. The count still runs only upwards, so a loss ends it on
    // its first tick at the points after the match.
    const int change = arena.getMyAddArenaPoint();
    // The points before the match are worked out backwards. With 1520 points now and 20 gained,
    // the count starts at 1500 and takes 20 ticks; with 1485 now and a change of -15, it starts at
    // 1500 as well.
    initRecord(kArenaRecord, {.pointsBefore = arena.getMyArenaPoint() - change,
                              .pointsAfter = arena.getMyArenaPoint(),
                              .change = change,
                              .gained = change >= 0,
                              .rankBefore = arena.getMyOldRanking(),
                              .rankAfter = arena.getMyRanking(),
                              .interval = 0.03f});
}

// The plate and its caption run the same action so that they stay together, while the number of
// wins gets one of its own. All three sit at z 1 on the title plate.
void GameUIResultLayer::initArenaRelayWinMark() {
    runActionResultBG(kit::image(m_titlePlate, "result_arenawins_bg.png", {.at = {150, 160}, .z = 1}), false);
    runActionResultBG(kit::label(m_titlePlate, kWinsInARow, {.at = {150, 150}, .size = 9, .z = 1}), false);
    const int wins = ArenaManager::sharedInstance()->getMyCurRelayWinCount();
    resultMotion::runActionGainIcon(
        kit::label(m_titlePlate, std::to_string(wins), {.at = {150, 164}, .size = 18, .z = 1}));
}

void GameUIResultLayer::initWorldBossResult() {
    log("[GameUIResultLayer::initWorldBossResult]");
    // The winning background is used whatever the outcome, and no bright backdrop is added.
    initBattleResultBG(true);
    initReward();
    initResultInfoBG();
    // No buttons are asked for in this screen, because they come when the record has counted to
    // its end.
    initWorldBossRecord();
    log("[GameUIResultLayer::initWorldBossResult] end");
}

void GameUIResultLayer::initWorldBossRecord() {
    const WorldBossManager& boss = *WorldBossManager::getInstance();
    // With 130000 points in total and 54321 of them new, the count runs from 75679 in steps of
    // 1012, one step a frame. With nothing new the row gets the equal sign alone, and the first
    // tick already ends the count and brings up the buttons.
    initRecord(kWorldBossRecord, {.pointsBefore = boss.getTotalScore() - boss.getAddScore(),
                                  .pointsAfter = boss.getTotalScore(),
                                  .change = boss.getAddScore(),
                                  .showsChange = boss.getAddScore() > 0,
                                  .rankBefore = boss.getOldMyRanking(),
                                  .rankAfter = boss.getMyRanking(),
                                  .fallPlate = false,
                                  .step = countingStep(boss.getAddScore())});
}

void GameUIResultLayer::initMultiResult() {
    log("[GameUIResultLayer::initMultiResult] start");
    const MultiGameManager& siege = *MultiGameManager::sharedInstance();
    // In a replay the outcome is the recorded one, so ReplayManager is asked and not isWon().
    const bool win = siege.isReplayMode() ? ReplayManager::sharedInstance()->isWin() : isWon();
    prepareOffer(kSiegeOffers, win);
    // A replay gets the bare screen, without rewards, opponent's card or record, and so needs the
    // delay for its buttons.
    if (siege.isReplayMode()) {
        initBareResult(win, 0.3f);
    } else {
        initBattleResultBG(win);
        if (win) initBrightBG();
        initReward();
        initResultInfoBG();
        initMatchUserInfo(siege.getEnemyLevel(), siege.getEnemyName(), siege.getEnemyUUID());
        initMultiRecord(win);
    }
    log("[GameUIResultLayer::initMultiResult] end");
}

void GameUIResultLayer::initMultiRecord(bool win) {
    MultiGameManager& siege = *MultiGameManager::sharedInstance();
    const auto& standing = *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    const WarfareTemplate* tier = tables().findWarfareTemplate(standing.getWarfareTemplateIDForMultiResult());
    // The record panel would have brought up the buttons. Without a tier row there is no panel, so
    // they must be asked for here or they would not come at all.
    if (!tier) return initBottomButtonsAfter(1);

    // The points before and after come from two managers. The panel ends on the standing's score
    // even if the change does not add up to it. Step and interval keep their defaults, which makes
    // one point a frame.
    initRecord(kSiegeRecord, {.pointsBefore = siege.getCurScore(),
                              .pointsAfter = standing.getMyScore(),
                              .change = siege.getChangeScore(win),
                              .gained = win,
                              .rankBefore = siege.getCurRanking(),
                              .rankAfter = standing.getMyRanking()});
    // The emblem fills the room that the narrow panel leaves on the left of the board.
    addTierEmblem(m_infoBoard, *tier);
}

void GameUIResultLayer::initFriendlyMatchResult() {
    // A friendly match gets no rewards, opponent's card, record or offer.
    initBareResult(isWon(), 0.5f);
    log("[GameUIResultLayer::initFriendlyMatchResult] end");
}

void GameUIResultLayer::initFriendlySiegeMatchResult() {
    initBareResult(isWon(), 0.5f);
    log("[GameUIResultLayer::initFriendlySiegeMatchResult] end");
}

void GameUIResultLayer::initRecord(TextId caption, const MatchRecord& record) {
    // The siege's caption lies on m_plateLayer, so it is placed around m_middle and needs its own
    // action. The other captions are children of the board and use the board's coordinates.
    if (is({Siege})) {
        runActionResultInfoBG(kit::label(m_plateLayer, caption,
                                         {.at = {m_middle - 113, 127},
                                          .color = palette::kGold,
                                          .anchor = anchor::kLeft,
                                          .outline = true,
                                          .z = 3}),
                              true);
    } else {
        kit::label(m_infoBoard, caption,
                   {.at = {5, 68}, .color = palette::kGold, .anchor = anchor::kLeft, .outline = true});
    }
    // On a screen with a record this callback is what shows the buttons, so the panel has to call
    // it exactly once, even when no points have changed.
    m_infoBoard->addChild(make<RecordPanel>(record, is({Siege}), [this] { initBottomButtons(); }));
}

void GameUIResultLayer::initMatchUserInfo(int level, const std::string& name, const std::string& userId) {
    // The handler runs long after this call has returned, so it keeps its own copies of the name
    // and the id and not references to the parameters.
    auto* card = kit::button(this, {.image = "result_match_bg.png"}, {m_middle + 150, 94},
                             [this, name, userId] { onMatchUserInfo(name, userId); });
    kit::label(card, kOpponent, {.at = card->getContentCenter() + Vec2{0, 34}, .size = 9, .color = palette::kGrey});
    // Without a portrait the level plate is left out too, but the card keeps its name and still
    // takes taps.
    if (Node* portrait =
            card->addChild(ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(
                EProfileType::Large, level))) {
        portrait->setPosition(32, 34);
        const Size ground = ProfileImageDataManager::getProfileBackground(portrait)->getContentSize();
        // The plate sits 7 in from the left and top edges of the portrait's background, measured
        // from its centre. A ground of 60 by 60 puts it at -23, 23.
        auto* plate = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                                 {.at = {7 - ground.width / 2, ground.height / 2 - 7}, .z = 1});
        kit::label(plate, std::to_string(level), {.at = plate->getContentCenter(), .size = 7, .color = palette::kGold});
    }
    // Only the text on the card is shortened; the tap handler above passes on the full name.
    kit::label(card, UtilString::getStringLimit(name, 10), {.at = {32, 11}, .size = 7, .color = palette::kGold});
    kit::image(card, "ui_nonpack/common_pc_moremenu.png", {47, 50});
    runActionResultInfoBG(card, true);
    // The popup is prepared along with the card, so that a tap only has to set the place and the
    // user and enable it.
    community().initCommunityPopupByScene(kResultCommunityMenu);
}

void GameUIResultLayer::onMatchUserInfo(const std::string& name, const std::string& userId) {
    // An opponent without an id or a name has no menu to open, so the tap does nothing.
    if (userId.empty() || name.empty()) return;
    ArenaManager::sharedInstance()->setArenaMode(false);
    // The place is 42 to the right of the card's own position. It and the user are set before the
    // popup is enabled.
    community().setSceneTouchPos({m_middle + 192, 90}, SceneType::Game);
    community().setTouchUserInfo(userId, name, 1);
    community().enablePopupForGameResult();
}
