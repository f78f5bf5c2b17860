#include "support/FrameworkTest.h"

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "engine/core/Director.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "support/Tables.h"
#include "ui/PopupTable.h"
#include "ui/SceneTable.h"

using namespace engine;

void StandInScene::initScene() {
    SceneBase::initScene();
    // The hook is emptied before it runs. A screen built from inside it does not run it again, and
    // it may set a new hook for the next one.
    if (const auto hook = std::exchange(whileBuilding, {})) hook();
}

void StandInScene::update(float dt) {
    PopupManager::sharedPopupManager()->update(dt);
    SceneBase::update(dt);
}

void StandInScene::refreshScene(RefreshCode code, RefreshData*) {
    FrameworkTest::heard.push_back(fmt::format("screen {}", static_cast<int>(code)));
}

StandInPopup::StandInPopup() {
    if (const auto hook = std::exchange(whileConstructing, {})) hook(*this);
}

void StandInPopup::refreshPopup(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::PopupOpened)
        FrameworkTest::heard.push_back(fmt::format("popup {}", static_cast<int>(code)));
}

void FrameworkTest::installStandIns(StandIns& rows) {
    for (int type = 1; type <= static_cast<int>(SceneType::Transcendence); ++type) {
        rows.add<SceneRow<StandInScene>>(SceneType{type});
    }
    using enum PopupType;
    rows.popups<StandInPopup>({kFirstPopup, kSecondPopup, kThirdPopup, StoreGold, StageInfo, Option, SweepResult,
                               Collection, UnitEnchant, Advice, WebEvent, WebNotice, WebTerms,
                               ConfirmExtendUnitInventory});
}

FrameworkTest::FrameworkTest() {
    loadPackagedTables();
    // Those that read the tables as they start do so now, as in a process that made them only when first asked, and
    // as a login has them start again.
    ResourceManager::getInstance()->Init();
    AdventureDataManager::sharedAdventureDataManager()->init();
    GameDataManager::sharedGameDataManager()->loadClientData();
    // As if the badges had only just been answered, so that no change of screen asks the server for them.
    NewObjectManager::sharedInstance()->setLastResponseTime(std::numeric_limits<double>::max());
    // The list is static and would otherwise still hold what the test before heard.
    heard.clear();
    installStandIns(m_standIns);
    Director::get().runScene(SceneMainLoop::scene());
    step();
}

void FrameworkTest::enter(SceneType type) {
    scenes().changeScene(type);
    settle();
}

PopupBaseWindow* FrameworkTest::open(PopupType type) {
    popups().showPopup(type);
    settle();
    return popups().findPopup(type);
}

void FrameworkTest::openNotice(PopupType type) {
    popups().showOkPopup(type, "The horn has sounded.");
    settle();
}

void FrameworkTest::openQuestion(PopupType type) {
    popups().showOkCancelPopup(type, "Will you answer the horn?");
    settle();
}

Label* FrameworkTest::findLabel(std::string_view text) {
    Label* foremost = nullptr;
    Director::get().getRunningScene()->forEachInDrawingOrder([&](Node& node) {
        // Each match replaces the one before, so the last in drawing order wins, which lies on
        // top. Part of a text is enough: "Go" also finds "Gold".
        auto* label = dynamic_cast<Label*>(&node);
        if (label && label->isShown() && label->getText().find(text) != std::string::npos) foremost = label;
    });
    return foremost;
}

void FrameworkTest::tapOn(const Node* node) {
    // A failed ASSERT leaves this function only: the test is marked as failed and its next line
    // still runs.
    ASSERT_NE(node, nullptr);
    tap(node->getWorldBoundingBox().center());
}
