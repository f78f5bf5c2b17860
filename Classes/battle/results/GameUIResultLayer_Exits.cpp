// Where the result screen's buttons lead.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/Cage.h"
#include "battle/units/CharacterManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/GuideDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "templates/progress/QuestTemplate.h"
#include "templates/screens/GuideTemplate.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using enum ResultType;

namespace {

// How long marchOff waits before it calls the arrival method on the HUD.
constexpr float kMarchSeconds = 3;
constexpr int kNextStageGuides = 2;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
GameManager& game() {
    return *GameManager::sharedGameManager();
}
CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}
ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}
MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
ResourceManager& resources() {
    return *ResourceManager::getInstance();
}
OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}
const WorldMapDataManager& maps() {
    return *WorldMapDataManager::sharedWorldMapDataManager();
}
int stageNumber() {
    return StageManager::getInstance()->getStage();
}

void goBack() {
    SceneManager::sharedSceneManager()->changePreScene();
}

// In the temple the stage number doubles as the floor number, so the three callers below pass it
// on unchanged, one higher or one lower.
void goToTempleFloor(int floor) {
    TempleManager::sharedInstance()->setCurFloor(floor);
    kit::goTo(SceneType::TempleLobbyNew);
}

void onRetryTemple() {
    goToTempleFloor(stageNumber());
}

void onNextTemple() {
    // There is no upper bound here; initTempleBottomButtons offers the next floor only after a win
    // that was not on the top floor.
    goToTempleFloor(stageNumber() + 1);
}

void onPrevTemple() {
    goToTempleFloor(stageNumber() - 1);
}

/// The words of whoever was in the cage; 0 for a prisoner who has none.
int rescueDialogue(const Cage& cage) {
    // The first match decides, so a cage that answers to several of these questions gets the
    // dialogue of the earliest. The same number later serves excuteTutorial as the id of a guide
    // state.
    if (cage.isNpcMagicShop()) return 610103041;
    if (cage.isNpcDiamond()) return 610103021;
    if (cage.isNpcGold()) return 610103031;
    if (cage.isNpcSmithy()) return 610103011;
    return cage.IsThreeStarUnit() ? 610103051 : 0;
}

void onLeaveTemple() {
    kit::goTo(SceneType::TempleLobbyNew);
}

void onLeaveChapterBoss() {
    // The selection is what onRetryChapterBoss works from, so it is dropped only on the way out.
    BigBossManager::getInstance()->removeSelectedBigBossData();
    goBack();
}

void onLeaveDayBoss() {
    goBack();
}

void onLeaveGuildRaid() {
    goBack();
}

void onLeaveWorldBoss() {
    goBack();
}

void onLeaveFriendlyArenaMatch() {
    arena().setArenaMode(false);
    goBack();
}

void onLeaveFriendlySiegeMatch() {
    // A friendly siege does not go back to the preceding scene like its neighbours; the community
    // manager takes the player to the command centre instead.
    community().goVisitCommandCenter();
}

void onLeaveQuest() {
    // The popup is reserved before the scene changes, so that the reservation is already in place
    // when the earlier scene returns.
    cookies().setReservePopup(PopupType::Quest);
    goBack();
}

void onLeaveArena() {
    // The match is over either way: left on, the arena mode would dress the next lobby's scenery in the arena's sheet.
    arena().setArenaMode(false);
    // Encounter mode has to be read before it is cleared below: an ordinary match ends in the
    // arena lobby, an encounter goes back to the preceding scene.
    if (!arena().isEncounterMode()) return kit::goTo(SceneType::ArenaLobby);
    arena().setEncounterMode(false);
    // onNextSingle and onRetrySingle reserve a stage before an encounter can cut in, and this
    // popup lets the player pick up that stage again.
    if (cookies().getReservedStage() > 0) cookies().setReservePopup(PopupType::StageInfo);
    goBack();
}

void onRetryArena() {
    // The arena's entry price is the use_value of its stage row. Without that row, or without
    // enough points, no opponent is requested.
    const StageTemplate* stage = tables().findStageTemplate(tables().globals().m_arenaStageId);
    if (stage && resources().IsEnough(ResourceType::ArenaPoint, stage->use_value, true))
        network().requestArenaMatching();
}

void onLeaveMulti() {
    // A replay leads back to the siege info popup; a real siege returns without one.
    if (siege().isReplayMode()) cookies().setReservePopup(PopupType::SiegeInfo);
    siege().setRevenge(false);
    goBack();
}

void onRetryMulti() {
    const int plays = VipDataManager::sharedVipDataManager()->getSiegePlayAllowance();
    // With 5 plays allowed, 5 or more used open the warning and change nothing else. The retry
    // button is disabled at exactly 0 plays left, so a tap on it gets here when the count has gone
    // past the allowance.
    if (resources().getMultiPlayCount() >= plays) return kit::open(PopupType::SiegeStartWarning);
    siege().setRevenge(false);
    kit::goTo(SceneType::MultiFindUser);
    siege().setRematch(true);
}

}  // namespace

bool GameUIResultLayer::isMultiUnlockStage() const {
    // Both conditions must hold: a result of 2 or 3 stars on the opening stage does not count as
    // the unlock.
    return result().stars == 1 && stageNumber() == tables().globals().m_multiOpenStage;
}

bool GameUIResultLayer::isWarfareUnlockStage() const {
    return result().stars == 1 && stageNumber() == tables().globals().m_warfareOpenStage;
}

// True for a one-star result on the last stage of a chapter that has another after it. The chapter
// pointer is tested before its last stage is read, so a chapter without map data gives false.
bool GameUIResultLayer::isCheckEndChapter() const {
    const int number = maps().getChapter(stageNumber());
    const ChapterMapData* chapter = maps().getChapterMapDataByChapter(number);
    return result().stars == 1 && number != maps().getMaxChapter() && chapter &&
           stageNumber() == chapter->getLastStageIndex();
}

void GameUIResultLayer::onRetry() {
    // The check for input and the click sound live in this wrapper; retry() itself runs
    // unconditionally, and the bottom button calls it directly.
    if (!m_enable) return;
    kit::playClick();
    retry();
}

void GameUIResultLayer::onLeave() {
    if (!m_enable) return;
    kit::playClick();
    leave();
}

// Sends the retry to the handler of the mode. Some handlers change the scene, some send a request,
// and several return without either when a price or a table row is missing.
void GameUIResultLayer::retry() {
    switch (m_resultType) {
        case Single: onRetrySingle(); break;
        case Temple: onRetryTemple(); break;
        case Quest: onRetryQuest(); break;
        case ChapterBoss: onRetryChapterBoss(); break;
        case DayBoss: onRetryDayBoss(); break;
        case Arena: onRetryArena(); break;
        case WorldBoss: onRetryWorldBoss(); break;
        case Siege: onRetryMulti(); break;
        default: break;
    }
    // Reached after every handler, including one that turned the retry down.
    m_scene->removeAdventureAlramLayer();
}

// Single has no case because its row has no leave button; a mode without a case stays on the
// screen.
void GameUIResultLayer::leave() {
    switch (m_resultType) {
        case Temple: return onLeaveTemple();
        case Quest: return onLeaveQuest();
        case ChapterBoss: return onLeaveChapterBoss();
        case DayBoss: return onLeaveDayBoss();
        case GuildRaid: return onLeaveGuildRaid();
        case Arena: return onLeaveArena();
        case WorldBoss: return onLeaveWorldBoss();
        case Siege: return onLeaveMulti();
        case FriendlyArena: return onLeaveFriendlyArenaMatch();
        case FriendlySiege: return onLeaveFriendlySiegeMatch();
        default: return;
    }
}

void GameUIResultLayer::onRetrySingle() {
    cookies().setReservedStage(stageNumber());
    // A waiting dialogue uses up this tap, and the stage stays reserved from the line above.
    if (take(Detour::RescueDialogue)) return;
    m_hud->stopCountdown();
    retrySingleForContinueBattle();
}

void GameUIResultLayer::retrySingleForContinueBattle() {
    // The stage is reserved here as well, so this method does not depend on onRetrySingle having
    // run first.
    cookies().setReservedStage(stageNumber());
    if (!takeDetour({Detour::Encounter, Detour::Boss})) kit::goTo(SceneType::WorldMap);
}

void GameUIResultLayer::onNext() {
    if (is({Single})) onNextSingle();
    if (is({Temple})) onNextTemple();
}

void GameUIResultLayer::onNextSingle() {
    // The clamp keeps the reservation on the map: if the last stage is 300, going on from 299 or
    // from 300 reserves 300.
    cookies().setReservedStage(std::min(stageNumber() + 1, maps().getMaxStage()));
    // The chapter's closing scenario is queued before the detours, since a detour that applies
    // ends this method.
    if (isCheckEndChapter())
        ChapterScenarioManager::sharedInstance()->addChapterScenario(
            StageManager::getInstance()->getStageTemplate()->id);
    // The order is a priority. The first detour that applies wins the tap and the later ones are
    // not even tried, so an unlock march comes before a dialogue, a guide, an encounter or a boss.
    if (takeDetour(
            {Detour::Village, Detour::Siege, Detour::RescueDialogue, Detour::Guide, Detour::Encounter, Detour::Boss}))
        return;
    kit::goTo(SceneType::WorldMap);
}

void GameUIResultLayer::onPrev() {
    if (is({Single})) onPrevSingle();
    if (is({Temple})) onPrevTemple();
}

void GameUIResultLayer::onPrevSingle() {
    // The number stays at 1 or above, because the previous button is built only from stage 2 on.
    cookies().setReservedStage(stageNumber() - 1);
    if (!takeDetour({Detour::RescueDialogue, Detour::Boss})) kit::goTo(SceneType::WorldMap);
}

void GameUIResultLayer::onWorldMap() {
    is({Single}) ? onWorldMapSingle() : kit::goTo(SceneType::WorldMap);
}

void GameUIResultLayer::onWorldMapSingle() {
    // Unlike the next and retry handlers, this path reserves no stage and shows no guide.
    if (!takeDetour({Detour::Village, Detour::Siege, Detour::RescueDialogue, Detour::Encounter, Detour::Boss}))
        kit::goTo(SceneType::WorldMap);
}

void GameUIResultLayer::onMainLobby() {
    // Set before the detours, so the wish for the lobby is on record even when one of them takes
    // over.
    cookies().setMainLobbyButton(true);
    if (is({Single}) &&
        takeDetour({Detour::RescueDialogue, Detour::Village, Detour::Siege, Detour::Encounter, Detour::Boss}))
        return;
    // The visit state is reset only when the lobby is really the next scene.
    community().initValue();
    community().setGoVisitState(false);
    kit::goTo(SceneType::MainLobby);
}

bool GameUIResultLayer::takeDetour(std::initializer_list<Detour> detours) {
    // any_of stops at the first true. That matters because take() acts as well as answers: trying
    // two detours that both apply would start both.
    return std::ranges::any_of(detours, [this](Detour detour) { return take(detour); });
}

// True means the detour has taken charge of the screen and the caller must not change the scene;
// false means it did not apply.
bool GameUIResultLayer::take(Detour detour) {
    switch (detour) {
        case Detour::RescueDialogue: return excuteTutorial();
        case Detour::Guide: return excuteGuide();
        case Detour::Village: return doMultiUnlockStage();
        case Detour::Siege: return doWarfareUnlockStage();
        case Detour::Encounter:
            if (!arena().isEncounter()) return false;
            // The pending encounter is used up here so that the next tap does not start it again.
            // Encounter mode then tells initArenaBottomButtons, arenaReward and onLeaveArena what
            // kind of match was fought.
            arena().setEncounter(false);
            arena().setEncounterMode(true);
            network().requestArenaEncountMatching();
            return true;
        case Detour::Boss:
            SelectedBigBossData* boss = BigBossManager::getInstance()->getAppearanceBigBossData();
            if (!boss) return false;
            setDelete(true);
            m_hud->initBossAppearanceLayer(boss);
            return true;
    }
    return false;
}

bool GameUIResultLayer::doMultiUnlockStage() {
    // initSingleBottomButtons raises this flag when the unlock stage is won, and this method
    // leaves it set.
    if (!game().isGainVillageDirect()) return false;
    marchOff(&GameUILayer::onMultiUnlockStage);
    return true;
}

bool GameUIResultLayer::doWarfareUnlockStage() {
    if (!game().isGainWarfareDirect()) return false;
    marchOff(&GameUILayer::onWarfareUnlockStage);
    return true;
}

// Shared by both unlocks: the characters walk off, and after kMarchSeconds the HUD method passed
// in takes over.
void GameUIResultLayer::marchOff(void (GameUILayer::*arrive)()) {
    setDelete(true);
    m_hud->showBlackLayer(false);
    // The timer runs on the HUD and captures the HUD pointer rather than this layer, on which
    // setDelete(true) has just been called.
    m_hud->scheduleOnce(kMarchSeconds, [hud = m_hud, arrive] { (hud->*arrive)(); });
    CharacterManager::sharedCharacterManager()->playAllMoveActionHumanCharacters();
}

// The dialogue waits for the next touch.
bool GameUIResultLayer::excuteTutorial() {
    // Zero stands for no dialogue: after a defeat, without a cage, or for a prisoner without
    // words.
    const int dialogue = game().isWin() && m_scene->getCage() ? rescueDialogue(*m_scene->getCage()) : 0;
    if (dialogue == 0 || !player().isStartGuideStateByID(dialogue)) return false;
    // The id is only stored here, and returning true keeps the caller from changing the scene
    // before the dialogue has been seen.
    m_pendingDialogue = dialogue;
    return true;
}

bool GameUIResultLayer::excuteGuide() {
    // m_guideShown limits the guide to once per result screen, so a second tap on the next button
    // gets past it.
    if (game().IsGiveUp() || m_guideShown) return false;
    const GuideData* guide = GuideDataManager::sharedGuideDataManager()->getGuide(game().isWin(), player().getLevel(),
                                                                                  stageNumber(), kNextStageGuides);
    if (!guide) return false;
    m_scene->showDialogue(guide->m_template->dialogue_id, false, SceneBase::kDialogueZ);
    m_guideShown = true;
    return true;
}

void GameUIResultLayer::onRetryQuest() {
    const QuestTemplate* quest = tables().findQuestTemplate(game().GetQuestId());
    const StageTemplate* stage = quest ? tables().findStageTemplate(quest->stage_ID) : nullptr;
    if (quest && !stage) log("No Stage Template");
    // Covers a missing quest as well as a quest whose stage is missing; either way the retry turns
    // into leaving. Only the second case is logged.
    if (!stage) return onLeaveQuest();
    // The stage is set up from the quest's own row before the request goes out.
    StageManager::getInstance()->initStage(stage);
    m_scene->checkAdvice();
    network().requestQuestPlay(quest->id, resources().GetResource(ResourceType::Heart), "");
}

// The gate for day boss and chapter boss retries. False means the row is missing or the points
// fall short, and the accrued damage is left alone; true means the damage was reset to zero for a
// fresh fight.
bool GameUIResultLayer::payBossRetry(const StageTemplate* stage) {
    if (!stage || !resources().IsEnough(ResourceType::BattlePoint, stage->use_value, true)) return false;
    m_scene->checkAdvice();
    player().setBossAccrueDamage(0);
    return true;
}

void GameUIResultLayer::onRetryDayBoss() {
    DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
    // The tests run from left to right, so the template is not touched until both the boss and the
    // template are known to exist.
    if (!boss || !boss->getTemplate() || !payBossRetry(tables().findStageTemplate(boss->getTemplate()->stage_id)))
        return;
    boss->setRestart(true);
    network().requestDayBossStart(boss->getBossTemplateId());
}

void GameUIResultLayer::onRetryChapterBoss() {
    SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData();
    if (!boss || !payBossRetry(boss->findStage())) return;
    // The boss is marked only after payBossRetry has agreed, so a refused retry leaves it
    // unchanged.
    boss->m_flag = 1;
    network().requestBigBossStart(boss->m_bossUuid);
}

void GameUIResultLayer::onRetryWorldBoss() {
    // No price is checked in this handler; the limit on plays shows on the button through
    // showPlaysLeft.
    if (CharacterManager::sharedCharacterManager()->getBossCharacter()) player().setBossAccrueDamage(0);
    m_scene->checkAdvice();
    network().requestWorldBossStart();
}
