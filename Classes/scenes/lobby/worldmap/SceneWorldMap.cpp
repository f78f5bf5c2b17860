/*
 * Runs the world map: one chapter in a sideways scroll view, the chapter bar above it, and the
 * curtain that covers a change of chapter. The player's data holds the current chapter and the
 * scroll positions, and map and bar are both built from it. A change starts from the bar or from
 * pulling the map past an edge, goes through doChangeChapter, and is carried out by update once
 * the curtain covers the screen. A chapter with a story to tell first leaves for the story scene
 * instead.
 */
#include "scenes/lobby/worldmap/SceneWorldMap.h"

#include "battle/session/GameManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/lobby/worldmap/ChapterBar.h"
#include "scenes/lobby/worldmap/ChapterMap.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/worldmap/ChapterMapData.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const SceneRow<SceneWorldMap> kRow{SceneType::WorldMap};

constexpr std::array<std::string_view, 2> kSheets{"ui/ui_worldmap.plist", "ui/ui_stage.plist"};
constexpr float kScreenCoveredAt = 0.23331f;  // Seconds into the animation that changes the chapter.
/// How far the side buttons' inner columns reach in from either edge of the window.
constexpr float kSideButtonsReach = 90;

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
const WorldMapDataManager& chapters() {
    return *WorldMapDataManager::sharedWorldMapDataManager();
}
// Capped at the last chapter that has a map: if the furthest stage belonged to chapter 9 and there
// were maps for 8, this gives 8.
int furthestChapter() {
    return std::min(player().getChapter(player().getMaxStage()), chapters().getMaxChapter());
}

/// The chapter of the furthest stage shows that stage, any other its first.
bool hasStageToShow(int chapter) {
    const ChapterMapData* data = chapters().getChapterMapDataByChapter(chapter);
    if (!data) return false;
    const int furthest = player().getMaxStage();
    return chapter == player().getChapter(furthest) ? data->getWorldMapTemplateByStage(furthest) != nullptr
                                                    : data->getWorldMapTemplateByFirstStage() != nullptr;
}

std::vector<EntryStep> entrySteps() {
    using enum EntryStep;
    return {FirstVisit,     Menus,          SpecialSale,       LimitedSale,      LevelUp,      TankCollection,
            BossModeOpened, AdventureAlarm, AdventureFinished, AdventurePointer, ReservedPopup};
}

}  // namespace

SceneWorldMap::SceneWorldMap() : SceneHub(entrySteps()) {}

void SceneWorldMap::initScene() {
    PushManager::getInstance()->adbrixRetention("openWorldMap");
    GameManager::sharedGameManager()->resetGameMode();
    OtherUserCommunityManager::sharedOtherUserCommunityManager()->setGoVisitState(false);
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(0, static_cast<int>(BottomButton::WorldMap),
                                                                ContentsButtonState::Open);
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    // Loaded before refreshMain, which builds pictures from these sheets; releaseScene removes
    // them again.
    for (const std::string_view sheet : kSheets) SpriteFrameCache::get().addSheet(sheet);

    addChild(make<LayerColor>(Color4{palette::kBlack}));
    refreshMain();
    kit::image(this, "worldmap_bg_frame.png", {.at = {m_winSize.width / 2, 0}, .anchor = anchor::kBottom, .z = 1});
    // A battle to be continued skips the usual entry event and goes to the reserved window. If
    // refreshMain has already left for a story, neither is run.
    if (ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle()) {
        initUILayer();
        checkReservedPopup();
    } else if (!m_leftForStory) {
        __DoSceneEnterEvent();
    }

    SoundManager::getInstance()->playBgm(MusicId::Intro);
    requestSequencePacket();
    // Set at the very end, so that refreshMain shows the adventure finger itself only on later
    // calls and not during the first build.
    m_initDone = true;
}

void SceneWorldMap::requestSequencePacket() {
    scheduleOnce(0.1f, [] {
        NetworkManager::sharedNetworkManager()->requestRewardResetTime();
        NetworkManager::sharedNetworkManager()->requestEventInfo();
    });
}

void SceneWorldMap::releaseScene() {
    // The map and bar go first, while the skeleton data and the sheets they draw from are still
    // loaded.
    removeScrollView();
    removeChapterLayer();
    CookieManager::sharedCookieManager()->resetAdventureStage();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    for (const std::string_view sheet : kSheets) SpriteFrameCache::get().removeSheet(sheet);
    SceneBase::releaseScene();
}

void SceneWorldMap::enableScene() {
    SceneHub::enableScene();
    if (m_scrollView) m_scrollView->setTouchEnabled(true);
}

void SceneWorldMap::disableScene() {
    SceneHub::disableScene();
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

void SceneWorldMap::refreshMain() {
    const auto* cookies = CookieManager::sharedCookieManager();
    // The adventure stage comes second, so it decides the current chapter when both are set. The
    // scroll position of the reserved stage is stored all the same.
    for (const int stage : {cookies->getReservedStage(), cookies->getAdventureStage()}) {
        // A stage that no longer exists would leave an empty chapter; its reservation is dropped on entry.
        if (stage <= 0 || !TemplateManager::sharedTemplateManager()->findStageTemplateByStage(stage)) continue;
        player().setCurChapter(player().getChapter(stage));
        player().setWorldMapScrollPos(stage);
    }
    // Nothing is built when the story takes over, which leaves the map, scroll view and bar null.
    if (leaveForStory(player().getCurChapter())) return;

    initScrollView(player().getCurChapter());
    initChapterLayer();
    if (m_initDone) showAdventureFinger();
}

void SceneWorldMap::initChapterLayer() {
    removeChapterLayer();
    m_chapterBar = addChild(make<ChapterBar>([this](int chapter) { doChangeChapter(chapter); }), 2);
    m_chapterBar->setPositionX(m_winSize.width / 2);
    // The side buttons' top row stands level with the bar; in the narrowest windows the bar shrinks to pass between
    // them rather than lie under them.
    m_chapterBar->fitWithin(m_winSize.width / 2 - kSideButtonsReach);
}

void SceneWorldMap::removeChapterLayer() {
    removeAndClear(m_chapterBar);
}

void SceneWorldMap::enableChapterLayer() {
    if (m_chapterBar) m_chapterBar->resumeListeners();
}

void SceneWorldMap::disableChapterLayer() {
    // Keeps further taps on the bar from changing the target while the curtain runs;
    // releaseChangeChapter lets them through again.
    if (m_chapterBar) m_chapterBar->pauseListeners();
}

// Makes the chapter current before leaving for its story, and tells the caller by returning true
// that it must stop building or changing this scene.
bool SceneWorldMap::leaveForStory(int chapter) {
    if (!ChapterScenarioManager::sharedInstance()->hasChapterScenarioByChapter(ownType(), chapter)) return false;
    player().setCurChapter(chapter);
    kit::goTo(SceneType::ChapterScenario);
    m_leftForStory = true;
    return true;
}

void SceneWorldMap::initScrollView(int chapter) {
    removeScrollView();
    const ChapterMapData* data = chapters().getChapterMapDataByChapter(chapter);
    // The old view is already gone here, so a chapter without data or stages ends with neither map
    // nor scroll view. This is why other methods test them for null.
    if (!data || data->getLastStageIndex() == 0) return;
    m_map = make<ChapterMap>(*data, [this](int stage) { onSelectedStage(stage); });
    m_scrollView = addChild(make<ScrollView>(m_winSize, m_map));
    m_scrollView->setContainerSize({chapters().getChapterScrollWidth(chapter), m_winSize.height});
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setContentOffset({player().getWorldMapScrollPos(chapter).x, 0});
    // Attached after the offset is set, so that placing the map cannot run onScrolled and turn the
    // chapter.
    m_scrollView->scrollViewDidScroll = [this] { onScrolled(); };

    // A player still at the first stage is pointed to stage 1, any other to the adventure stage.
    // If the chapter has no such stage, no finger appears.
    const int pointedAt = player().getMaxStage() <= 1 ? 1 : CookieManager::sharedCookieManager()->getAdventureStage();
    if (const WorldMapTemplate* row = data->getWorldMapTemplateByStage(pointedAt)) {
        createFingerRig(m_map, ChapterMap::getStageButtonPos(*row), kFingerZ);
    }
}

void SceneWorldMap::removeScrollView() {
    // The finger sits on the map, so it is removed first. The map goes with the scroll view that
    // contains it, and its pointer is cleared so that update does not step a map that is gone.
    removeFingerRig();
    m_map = nullptr;
    removeAndClear(m_scrollView);
}

// Pulling the map well past an edge turns to the chapter beyond it.
void SceneWorldMap::onScrolled() {
    const int chapter = player().getCurChapter();
    const Vec2 offset = m_scrollView->getContentOffset();
    const float pull = TemplateManager::sharedTemplateManager()->globals().m_worldMapScrollValue;
    // Offsets run from 0 at the left edge down to the window width minus the map width. With a
    // window of 480, a map of 1000 and a pull of 50, the next chapter comes below -570 and the
    // previous one above 50.
    const bool pastRight = offset.x < m_winSize.width - chapters().getChapterScrollWidth(chapter) - pull;
    if (!isPlayingChangeChapter() && !isFading() && (offset.x > pull || pastRight)) {
        const int beyond = chapter + (pastRight ? 1 : -1);
        // At the first chapter or the furthest one reached there is nowhere to turn, and the
        // overstretched offset is not stored.
        if (beyond < 1 || beyond > furthestChapter()) return;
        doChangeChapter(beyond);
    }
    // Uses the chapter read at the top, so the offset still goes to the chapter being left even
    // when doChangeChapter has just made another one current for its story.
    player().setWorldMapScrollPos(chapter, offset);
}

void SceneWorldMap::onSelectedStage(int stage) {
    const StageTemplate* row = TemplateManager::sharedTemplateManager()->findStageTemplateByStage(stage);
    if (!row) return;
    handFingerOver();
    // The stage is prepared before its window opens, so that the window finds it in place.
    StageManager::getInstance()->initStage(row);
    kit::open(PopupType::StageInfo);
}

// Only notes the target and starts the curtain; the current chapter stays as it is until the
// screen is covered. Going from 3 to 2 plays left_01 and from 3 to 4 right_01.
void SceneWorldMap::doChangeChapter(int chapter) {
    disableChapterLayer();
    if (leaveForStory(chapter)) return;
    m_targetChapter = chapter;
    playAniChangeChapter(player().getCurChapter() >= chapter);
}

// The curtain sweeps over the map; the chapter behind it changes while the screen is covered.
void SceneWorldMap::playAniChangeChapter(bool toLeft) {
    removeAndClear(m_changeAnimation);
    initChangeChapter(toLeft);
}

void SceneWorldMap::initChangeChapter(bool toLeft) {
    m_changeAnimation = kit::skeleton(this, "screen_change", {.animation = toLeft ? "left_01" : "right_01", .z = 116});
}

void SceneWorldMap::releaseChangeChapter() {
    removeAndClear(m_changeAnimation);
    enableChapterLayer();
}

void SceneWorldMap::updateChangeChapter(float dt) {
    m_changeAnimation->update(dt);
    // A target beyond the furthest chapter fails this test, so the curtain plays to its end and
    // the same map is there behind it.
    if (m_changeAnimation->isCheckImpackTime(kScreenCoveredAt) && m_targetChapter <= furthestChapter()) {
        // Taking the target sets it to 0, so the requested chapter is built once. The current
        // chapter must be set before the two calls below, as the bar reads it from the player's
        // data.
        if (const int chapter = std::exchange(m_targetChapter, 0); hasStageToShow(chapter)) {
            player().setCurChapter(chapter);
            initScrollView(chapter);
            m_chapterBar->refreshChapterLayer();
        }
    }
    // Frees the bar again even when the chapter did not change.
    if (m_changeAnimation->isEndAni()) releaseChangeChapter();
}

void SceneWorldMap::update(float dt) {
    SceneHub::update(dt);
    updateClosedModes();
    // The map is stepped before the change of chapter, which may replace it, so a new map gets its
    // first step on the next update.
    if (m_map) m_map->update(dt);
    if (isPlayingChangeChapter()) updateChangeChapter(dt);
    IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->update(dt);
}
