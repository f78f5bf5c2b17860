#include "support/PlayerTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "foundation/UtilJson.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "support/StandIns.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

using namespace engine;

namespace {

// The last type, inclusive, that takeRequestedPopup covers with a blank; a popup type numbered
// above it gets none there.
constexpr int kLastPopupType = 204;

// Rows refer to one another by id, so both ends must change together. The sword and Global 7105
// and 7106 name Constant 320000001, the CharacterCombine row names item 160806001, the warrior
// card names character 110101011, and the ButtonOpen row names Global 7005. The UserLevel row of
// type 3 spans 100 to 300 experience, which holds the level 3 and 150 experience that logIn gives
// by default.
constexpr std::pair<TemplateType, const char*> kRows[] = {
    {TemplateType::Global, R"([
        {"id": 1, "type": 1, "value": 30}, {"id": 2, "type": 2, "value": 50}, {"id": 4, "type": 4, "value": 5},
        {"id": 5, "type": 5, "value": 6}, {"id": 10, "type": 10, "value": 90}, {"id": 22, "type": 22, "value": 5},
        {"id": 511, "type": 511, "value": 7}, {"id": 512, "type": 512, "value": 6},
        {"id": 513, "type": 513, "value": 5}, {"id": 514, "type": 514, "value": 4},
        {"id": 515, "type": 515, "value": 3}, {"id": 516, "type": 516, "value": 2},
        {"id": 517, "type": 517, "value": 1}, {"id": 2011, "type": 2011, "value": 100},
        {"id": 3001, "type": 3001, "value": 50}, {"id": 4001, "type": 4001, "value": 2},
        {"id": 4003, "type": 4003, "value": 3}, {"id": 7005, "type": 7005, "value": 25},
        {"id": 7006, "type": 7006, "value": 10}, {"id": 7007, "type": 7007, "value": 24},
        {"id": 7102, "type": 7102, "value": 5}, {"id": 7115, "type": 7115, "value": 1},
        {"id": 7105, "type": 7105, "value": 20, "value_cid": 320000001}, {"id": 7107, "type": 7107, "value": 5},
        {"id": 7106, "type": 7106, "value": 40, "value_cid": 320000001}, {"id": 7108, "type": 7108, "value": 3},
        {"id": 7311, "type": 7311, "value": 3}, {"id": 7312, "type": 7312, "value": 15},
        {"id": 7313, "type": 7313, "value": 2},
        {"id": 990000081, "type": 81, "value": 9999}, {"id": 990000082, "type": 82, "value": 9999},
        {"id": 990000084, "type": 84, "value": 999}, {"id": 990000091, "type": 91, "value": 9999}])"},
    {TemplateType::Constant, R"([{"id": 320000001, "lv1": 10, "lv2": 20, "lv3": 30}])"},
    {TemplateType::UserLevel, R"([{"id": 440000003, "type": 3, "min_exp": 100, "max_exp": 300, "save_heart": 10,
        "tank_unlock_level": 4, "unit_capacity": 6}])"},
    {TemplateType::Character, R"([
        {"id": 110101011, "type": 1, "class": 1, "tier": 1, "set_id": 1, "hp": 100},
        {"id": 110101014, "type": 1, "class": 1, "tier": 4, "set_id": 1},
        {"id": 110101121, "type": 1, "class": 1, "tier": 1, "set_id": 2, "hero_book_type": 12},
        {"id": 110103011, "type": 1, "class": 3, "tier": 1, "set_id": 3, "kind": 1},
        {"id": 110305901, "type": 3, "class": 5}, {"id": 111101101, "type": 11, "class": 1}])"},
    {TemplateType::Tank, R"([{"id": 120101001, "type": 1, "class": 1}])"},
    {TemplateType::Item, R"([
        {"id": 160401001, "type": 4, "class": 1, "order01": 2, "option_type_01": 8, "option_value_type_01": 1,
         "option_value_01": 5, "option_value_01_cid": 320000001, "option_type_02": 14, "option_02_buff": 77},
        {"id": 160402001, "type": 4, "class": 2, "order01": 1, "option_class": 1, "option_type_01": 8,
         "option_value_type_01": 2, "option_value_01": 50},
        {"id": 160601001, "type": 6, "class": 1}, {"id": 160603001, "type": 6, "class": 4},
        {"id": 160806001, "type": 8, "class": 6, "tier": 2, "stackable": 1},
        {"id": 160701001, "type": 7, "class": 1}, {"id": 160917001, "type": 9, "class": 17},
        {"id": 161008001, "type": 10, "class": 8, "character_id": 110101011}])"},
    {TemplateType::CharacterCombine, R"([{"id": 870000001, "type": 2, "need_item_id": 160806001,
        "need_item_count": 10}])"},
    {TemplateType::ButtonOpen, R"([{"id": 850000001, "type": 0, "class": 0, "open_type": 4,
        "unlock_global_id": 7005}])"},
};

// File-wide, so that screens built by the scene manager can write here without knowing the
// fixture.
std::vector<RefreshCode> g_refreshes;
std::vector<int> g_dialogues;
// Holds the blank screens beyond the showScreen call that registers them, until the fixture's
// destructor clears them.
StandIns g_standIns;

class BlankScreen : public SceneBase {
public:
    void initScene() override {}
    void refreshScene(RefreshCode code, RefreshData*) override { g_refreshes.push_back(code); }
    void showDialogue(int dialogueId, bool, int) override { g_dialogues.push_back(dialogueId); }
};

class BlankPopup : public PopupBaseWindow {
public:
    void initWindow() override {}
};

// Replaces top-level members only; a nested object in the changes takes the place of the old one
// whole. With {"level": 10}, logIn keeps its 150 experience and changes just the level. Null
// changes, as json returns for unreadable text, leave the object as it was.
Json::Value overlaid(Json::Value object, const Json::Value& changes) {
    for (const std::string& key : changes.getMemberNames()) object[key] = changes[key];
    return object;
}

}  // namespace

PlayerTest::PlayerTest() {
    player().resetClientData();
    // Emptied after the reset, so that nothing heard during the reset counts towards the test.
    g_refreshes.clear();
    g_dialogues.clear();
    loadPackagedTables();
    for (const auto& [type, rows] : kRows) loadRows(type, rows);
    clock::setByHand(kLoginTime);
}

PlayerTest::~PlayerTest() {
    g_standIns.clear();
}

// Unreadable text fails the test and shows itself in the message, but the test runs on with a null
// value.
Json::Value PlayerTest::json(std::string_view text) {
    const auto value = UtilJson::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Json::nullValue);
}

void PlayerTest::logIn(std::string_view changes) {
    const Json::Value account = json(R"({"name": "Astrid", "level": 3, "exp": 150, "stage": 5, "cur_stage": 5,
                                         "inven_size": 20, "inven_unit_size": 20})");
    // The server time comes from the hand-set clock and is in place before the game data is
    // applied. It is kLoginTime unless the test has called wait first.
    player().setServerCurTime(clock::nowMilliseconds());
    player().setGameData(overlaid(account, json(changes)));
}

Json::Value PlayerTest::entry(int templateId, const std::string& uniqueId, std::string_view more) {
    // The two digits after the first two of a nine-digit id: 160401001 / 100000 is 1604, and % 100
    // leaves 4, the type in the sword's row.
    const int itemType = templateId / 100'000 % 100;
    const TemplateType table = templateTypeOf(templateId);
    Json::Value thing;
    thing["template_id"] = templateId;
    thing["unique_id"] = uniqueId;
    // Characters and tanks get a fixed 1 or 2 whatever their digits say: 110305901 would give 3
    // but is sent as 1. Other ids use the digits.
    thing["type"] = table == TemplateType::Character ? 1 : table == TemplateType::Tank ? 2 : itemType;
    thing["level"] = 1;
    thing["count"] = 1;
    return overlaid(thing, json(more));
}

void PlayerTest::acquire(int templateId, const std::string& uniqueId, std::string_view more) {
    player().ProcessAcquire(entry(templateId, uniqueId, more), true, false);
}

// Nothing sleeps; the hand-set clock jumps ahead at once.
void PlayerTest::wait(double milliseconds) {
    clock::advanceByHand(milliseconds);
}

void PlayerTest::inEarlierRun(const std::function<void()>& play) {
    // A fork copies only the calling thread, so a lock held by another thread at that moment would
    // stay locked for good in the copy.
    stopEngineThreads();
    // Output still buffered here would otherwise be copied and written by both processes.
    std::fflush(nullptr);
    const pid_t run = fork();
    if (run == 0) {
        play();
        std::fflush(nullptr);
        // Leaves without running exit handlers or static destructors, which belong to the parent.
        // The exit code is the one way a failed expectation in the copy reaches the parent, whose
        // own test result is separate memory.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Starting from -1 makes the check below fail as well when waitpid itself fails and writes
    // nothing.
    int status = -1;
    waitpid(run, &status, 0);
    EXPECT_EQ(status, 0) << "the earlier run failed";
}

void PlayerTest::showScreen(SceneType type) {
    // Registered before init, so that the scene manager finds the blank when it builds a screen of
    // this type.
    g_standIns.screens<BlankScreen>({type});
    SceneManager* scenes = SceneManager::sharedSceneManager();
    SceneMainLoop* root = scenes->getMainLoopScene();
    // The main loop is made once and added to the running scene; later calls reuse it and change
    // only the screen.
    if (!root) scene()->addChild(root = make<SceneMainLoop>());
    scenes->init(root, type);
}

// The list itself, not a copy: refreshes heard later show up in a reference already taken.
const std::vector<RefreshCode>& PlayerTest::refreshesHeard() {
    return g_refreshes;
}

const std::vector<int>& PlayerTest::dialoguesShown() {
    return g_dialogues;
}

PopupType PlayerTest::takeRequestedPopup() {
    StandIns blanks;
    // Every type gets a blank, since the test does not know beforehand which popup the code will
    // ask for.
    for (int type = 1; type <= kLastPopupType; ++type) blanks.popups<BlankPopup>({PopupType{type}});
    if (!SceneManager::sharedSceneManager()->getCurrentScene()) ADD_FAILURE() << "popups need showScreen() first";

    PopupManager* popups = PopupManager::sharedPopupManager();
    // Requests are only queued until the manager's update, which builds the popup from its blank.
    popups->update(0);
    // Read before the release below, which closes the popup. With several open, only the latest is
    // reported, though all are closed.
    const PopupType type = popups->isEmpty() ? PopupType::None : popups->GetLastestPopup()->getType();
    popups->releaseAllPopup();
    return type;
}
