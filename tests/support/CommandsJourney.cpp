/*
 * Feeds chosen replies to the game's commands and records which refreshes the screen and the popup
 * then hear. SetUp logs a player in, swaps real screens and popups for listening or blank ones and
 * replaces the owned items with test heroes. A test then goes through exchange or refuse, which
 * clear both listeners, arrange the reply, send and wait until things settle. The listeners are
 * shared statics, so what they hold belongs to the latest exchange.
 */
#include "support/CommandsJourney.h"

#include <gmock/gmock.h>

#include <any>

#include "engine/core/Notifications.h"
#include "foundation/UtilJson.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneTable.h"

namespace {

constexpr PopupType kListeningPopup = PopupType::Debate;

// A template because Listener is a protected type that a free function cannot name. Popups opening
// and closing are left out, so the codes show what a reply caused. A refresh without data leaves
// lastData from an earlier one.
template <class Listener>
void note(Listener& listener, RefreshCode code, const RefreshData* data) {
    if (code == RefreshCode::PopupOpened || code == RefreshCode::QueuedPopupClosed) return;
    listener.codes.push_back(code);
    if (data) listener.lastData = *data;
}

class BlankPopup : public PopupBaseWindow {
public:
    void initWindow() override {}
};

/// One hero of each class. They need a figure, because the play log reads its stats from real units.
std::string heroRows() {
    Json::Value rows(Json::arrayValue);
    for (int heroClass = 1; heroClass <= 7; ++heroClass) {
        rows.append(server::object({{"id", 110000000 + heroClass},
                                    {"type", 1},
                                    {"class", heroClass},
                                    {"resource_name", "hero_archer_1"},
                                    {"skin_name", "001_01"},
                                    {"cha_ani_id", 225001001}}));
    }
    return rows.toStyledString();
}

// The template id follows heroRows: class 3 takes 110000003. Heroes of one class share a template
// and differ by their unique id.
void acquireHero(const std::string& uniqueId, int heroClass) {
    ItemDataManager::sharedItemDataManager()->createItemDataUnit(ItemCategory::Unit, heroClass, uniqueId,
                                                                 110000000 + heroClass, 1, 0, 0, 0, 0, {});
}

}  // namespace

void CommandsJourney::SetUp() {
    // Local to this method, which gives these classes its access to the fixture's protected
    // listeners.
    class ListeningScreen : public SceneBase {
        void initScene() override {}
        void update(float dt) override { PopupManager::sharedPopupManager()->update(dt); }
        void refreshScene(RefreshCode code, RefreshData* data) override { note(screen(), code, data); }
    };
    class ListeningPopup : public BlankPopup {
        void refreshPopup(RefreshCode code, RefreshData* data) override { note(popup(), code, data); }
    };

    Journey::SetUp();
    m_player = logIn({.level = 5, .stage = 5, .gold = 100});
    standIns().screens<ListeningScreen>({kBlankScene, SceneType::Loading, SceneType::ArenaMatching});
    standIns().popups<ListeningPopup>({kListeningPopup});
    standIns().popups<BlankPopup>({PopupType::Acquire, PopupType::Guild, PopupType::Friend});
    m_player.goTo(SceneType::Loading);
    m_player.goTo(kBlankScene);

    // Clears what the login brought, so that the eight heroes below are the only ones owned. Their
    // rows are loaded before they are created.
    owned().resetAll();
    loadRows(TemplateType::Character, heroRows());
    for (int heroClass = 1; heroClass <= 7; ++heroClass) {
        const std::string uniqueId = fmt::format("hero{}", heroClass);
        acquireHero(uniqueId, heroClass);
        owned().setSelectedUnitItemData(heroClass, uniqueId);
    }
    acquireHero("spare", 1);
    owned().updateBucket();
}

// Text that does not parse fails the test but yields null, so the test runs on.
Json::Value CommandsJourney::json(std::string_view text) {
    const auto value = UtilJson::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Json::nullValue);
}

std::vector<std::string> CommandsJourney::idsIn(DeckType deck) {
    std::vector<std::string> ids;
    for (const UnitDeckData& entry : decks().GetDeckList(deck)) ids.push_back(entry.uniqueId);
    return ids;
}

// The variation reads before, gain, after: a gain of 50 to a total of 150 gives [100, 50, 150].
std::string CommandsJourney::goldEntry(int gain, int total) {
    return fmt::format(R"({{"template_id": 160601001, "variation": [{}, {}, {}]}})", total - gain, gain, total);
}

// The listeners are cleared and the reply arranged before `send` runs, so nothing heard earlier is
// counted and the request finds its answer waiting.
void CommandsJourney::exchange(Command command, const std::string& data, const std::function<void()>& send) {
    screen() = popup() = {};
    server().answerWith(command, data);
    send();
    m_player.settle();
}

void CommandsJourney::refuse(Command command, int code, const std::function<void()>& send) {
    screen() = popup() = {};
    server().arrange(command, {.error = server::Error{code}});
    send();
    m_player.settle();
}

// The observer writes into a local vector, so it is removed before the method returns; left in
// place, a later refusal would write into a dead one.
std::vector<Command> CommandsJourney::refusalsDuring(Command command, const std::string& data,
                                                     const std::function<void()>& send) {
    std::vector<Command> refused;
    engine::notifications::observe(this, kRequestRefused,
                                   [&](const std::any& what) { refused.push_back(std::any_cast<Command>(what)); });
    exchange(command, data, send);
    engine::notifications::remove(this, kRequestRefused);
    return refused;
}

// The flag is set first, so that finding it cleared afterwards proves that the refusal freed it.
// The boxes are dismissed last, because playerIsTold looks for them.
void CommandsJourney::expectRefusedKeeping(const SpoiltReply& reply) {
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);  // As the screen that sent it.
    EXPECT_THAT(refusalsDuring(reply.command, reply.data, reply.send), testing::ElementsAre(reply.command));
    if (reply.stillHeard) {
        EXPECT_THAT(screen().codes, testing::ElementsAre(*reply.stillHeard));
    } else {
        // No code at all may have been heard.
        EXPECT_THAT(screen().codes, testing::Not(testing::Contains(testing::_)));
    }
    EXPECT_TRUE(playerIsTold()) << "the player is told";
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    reply.kept();
    dismissBoxes();
}

// The network's boxes and the popups have separate managers, and either may carry the message.
bool CommandsJourney::playerIsTold() {
    return !NetworkPopupManager::getInstance()->isEmpty() || !PopupManager::sharedPopupManager()->isEmpty();
}

// Null when no such request was sent, so a test's comparison fails instead of reading past an
// empty list.
Json::Value CommandsJourney::sent(Command command) {
    const std::vector<Json::Value> requests = server().requests(command);
    return requests.empty() ? Json::Value() : requests.back()["data"];
}

void CommandsJourney::openListeningPopup() {
    m_player.open(kListeningPopup);
}

void CommandsJourney::dismissBoxes() {
    PopupManager::sharedPopupManager()->releaseAllPopup();
    NetworkPopupManager::getInstance()->showPopup(PopupType::None, "");
}

CommandsJourney::Listener& CommandsJourney::screen() {
    static Listener listener;
    return listener;
}

CommandsJourney::Listener& CommandsJourney::popup() {
    static Listener listener;
    return listener;
}
