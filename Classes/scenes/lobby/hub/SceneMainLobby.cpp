/*
 * Runs what two kinds of lobby have in common: it keeps the team's figures moving, builds the
 * menus, and shows either the player's own team or that of a visited player. Whether it is a visit
 * is read each time from the community manager, so the items shown, the entry chain and the way
 * out all follow that one flag. Menus that were hidden slide in before they are finished; others
 * are finished at once. Both ways end by handing control back to the chain of entry events.
 */
#include "scenes/lobby/hub/SceneMainLobby.h"

#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Log.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr int kBandZ = 98;
constexpr int kBuffIconZ = 31;
// How long showAllLayers() waits before it finishes the menus and lets the chain go on.
constexpr float kSlideSeconds = 1.5f;
// Distances from the middle of the screen. The index is also the TopSlot number, so the order here
// decides which counter stands where.
constexpr std::array<float, 5> kCounterOffsets{-119, -49, 29, 105, 172};

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

}  // namespace

void SceneMainLobby::update(float dt) {
    SceneHub::update(dt);
    // Slots of classes without a figure are null, which stepFigure() lets pass.
    for (CharacterBase* unit : m_units) stepFigure(unit, dt);
}

void SceneMainLobby::refreshScene(RefreshCode code, RefreshData* data) {
    // A failed notice fetch must not stall the chain, so it is asked for its next step instead of
    // going through the hub's own handling.
    code == RefreshCode::NoticeFetchFailed ? __DoSceneEnterEvent() : SceneHub::refreshScene(code, data);
}

void SceneMainLobby::__DoSceneEnterEvent() {
    // On a visit or in friendly match mode no entry step is performed, whoever asks for one. Calls
    // from refreshScene() and finishMenus() pass through this gate too.
    if (!isVisit() && !ArenaManager::sharedInstance()->getFriendlyMatchMode()) SceneHub::__DoSceneEnterEvent();
}

bool SceneMainLobby::isDue(EntryStep step) {
    const bool beforeIntro = AdventureDataManager::sharedAdventureDataManager()->isFirstEnterScene();
    // The alarm is held back for as long as the first entry is still pending; every other step is
    // left to the hub's own test.
    return !(step == EntryStep::AdventureAlarm && beforeIntro) && SceneHub::isDue(step);
}

bool SceneMainLobby::isVisit() {
    return community().getGoVisitState();
}

// On a visit the position in the list says nothing about the class, so the class is compared. With
// a team of classes 1 and 3, asking for 3 finds it at index 1, while asking for 2 runs on to index
// 2, gets null and returns null.
ItemDataUnitPtr SceneMainLobby::shownUnit(int unitClass) {
    const auto* owned = ItemDataManager::sharedItemDataManager();
    if (!isVisit()) return owned->getSelectedUnitItemData(unitClass);
    // The visited team is a list sorted by class, with no room kept for a class it lacks.
    for (int index = 0; const ItemDataUnitPtr unit = owned->getVisiterItemDataUnit(index); ++index) {
        if (unit->m_class == unitClass) return unit;
    }
    return nullptr;
}

ItemDataTankPtr SceneMainLobby::shownTank() {
    const auto* owned = ItemDataManager::sharedItemDataManager();
    return isVisit() ? owned->getVisiterItemDataTank() : owned->getSelectedTankItemData();
}

const TankTemplate* SceneMainLobby::rowOf(const ItemDataTankPtr& tank, std::source_location where) {
    const TankTemplate* row =
        tank ? TemplateManager::sharedTemplateManager()->findTankTemplate(tank->m_templateId) : nullptr;
    // Having no tank is allowed and passes; only a tank whose template id has no row fails the
    // check.
    check(!tank || row, "TankTemplate이 없음", where);
    return row;
}

CharacterBase* SceneMainLobby::addFigure(Node* layer, int templateId, Vec2 at, int z, bool facesLeft) {
    auto* figure = CharacterManager::sharedCharacterManager()->createUnitNode(templateId, 1, 0, true);
    // A figure that was not added must not be touched by the setters below.
    if (!layer->addChild(figure, z)) return nullptr;
    figure->setPosition(at);
    figure->setFaceRight(!facesLeft);
    return figure;
}

void SceneMainLobby::stepFigure(CharacterBase* figure, float dt) {
    if (!figure) return;
    figure->update(dt);
    // Tested after the update, so an animation that ends in this frame gives way to standing in
    // the same frame.
    if (figure->isEndAni()) figure->playAni(AniType::Stand);
}

// Nothing here ends the cheering: stepFigure() does so when the animation is over, so the figure
// has to be stepped every frame.
void SceneMainLobby::greet(CharacterBase* figure) {
    if (figure) figure->playAni(AniType::Fever);
}

CharacterBase* SceneMainLobby::unitAt(Vec2 point) const {
    // Classes count from 1 and index m_units directly, so slot 0 is not tested. Where two figures
    // overlap, the lower class gets the tap.
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        CharacterBase* unit = m_units[unitClass];
        // A figure whose class is still locked does not answer, even though it may be standing
        // there.
        if (unit && ItemDataManager::sharedItemDataManager()->isUnitUnlock(unitClass) &&
            unit->getRect().contains(point))
            return unit;
    }
    return nullptr;
}

void SceneMainLobby::initHeaderBackground() {
    // A top layer that exists already is kept, since other parts may hang on it.
    if (!m_topLayer) m_topLayer = addChild(make<Layer>(), kBandZ);
    auto* band = kit::image(m_topLayer, "ui_nonpack/common_header_bg.png",
                            {.at = {m_winSize.width / 2, 320}, .anchor = anchor::kTop});
    band->setScaleX(m_winSize.width / 34);
}

void SceneMainLobby::initMenus(bool withSiege) {
    const float middle = m_winSize.width / 2;
    // Needs m_topLayer, which initHeaderBackground() provides.
    initMyInfo(m_topLayer, middle - 212, withSiege);
    for (int counter = 0; counter < std::ssize(kCounterOffsets); ++counter) {
        // Slot 0 lands 119 left of the middle and slot 4 lands 172 right of it.
        initTopMenu(TopSlot{counter}, middle + kCounterOffsets[counter]);
    }
    createChatButton();
    refreshResource();
    InitBaseBottomMenu();
    InitSingleBottomMenu(BottomButton::Siege);
    InitSingleBottomMenu(BottomButton::WorldMap);
    InitSideMenu();
    m_menusBuilt = true;
}

void SceneMainLobby::hideAllLayers() {
    hideTopLayer();
    HideBottomLayer();
    HideSideLayer();
    // Remembered so that presentMenus() knows the layers have to be slid in again.
    m_layersHidden = true;
}

void SceneMainLobby::presentMenus() {
    // Reads and clears the flag in one go, so a later call does not slide in menus that are
    // already showing.
    if (std::exchange(m_layersHidden, false)) return showAllLayers();
    appearBtnAdviceAlways(false);
    finishMenus();
}

void SceneMainLobby::showAllLayers() {
    appearTopLayer();
    AppearBottomLayer();
    AppearSideLayer();
    appearBtnAdviceAlways(true);
    // The chain goes on only after the slide, so no step starts while the menus are still moving.
    scheduleOnce(kSlideSeconds, [this] { finishMenus(); });
}

void SceneMainLobby::finishMenus() {
    InitPlatformMenu();
    createBuffIcon(kBuffIconZ);
    // Comes last, because the next step may start at once and should find the menus complete.
    __DoSceneEnterEvent();
}

void SceneMainLobby::initVisitTopMenu() {
    // The group stands at the middle of the bottom edge, so the x values below count from the
    // centre of the screen.
    auto* header = kit::group(m_topLayer, {m_winSize.width / 2, 0}, 2);
    kit::button(header, kit::kBackButton, {-216, 300}, [this] { onEndVisit(); });
    auto* plate = kit::image(header, "ui_nonpack/header_userinfo_bg.png", {-170, 297});
    const int level = community().getVisiterLevel();
    kit::label(plate, std::to_string(level), {.at = {25, 26}, .size = 16, .color = palette::kGold});
    kit::image(header, "ui_nonpack/header_userinfo_name_bg.png", {-156, 290});
    kit::label(header, community().getVisiterName(), {.at = {-188, 278}, .size = 7, .anchor = anchor::kLeft});
    const auto* portraits = ProfileImageDataManager::sharedProfileImageDataManager();
    // The portrait is picked by the visited player's level. Without one the header simply goes
    // without.
    if (Node* portrait = header->addChild(portraits->getMaskedProfileSprite(EProfileType::Small, level))) {
        portrait->setPosition(-136, 306);
    }
    createChatButton();
}

void SceneMainLobby::onEndVisit() {
    // Cleared before the scene changes, so that the next scene already sees isVisit() as false and
    // shows the player's own team.
    community().setGoVisitState(false);
    SceneManager::sharedSceneManager()->changePreScene();
}
