// The enter-game reply that follows every login, with one of the player's running states in it of another kind: the
// member is read as left out, and what the player held of it stays, rather than being read afresh from nothing.
#include <fmt/format.h>

#include "data/rewards/EventManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "foundation/UtilJson.h"
#include "support/CommandsJourney.h"

namespace {

class EnterGameRepliesJourney : public CommandsJourney {
protected:
    static EventManager& events() { return *EventManager::sharedEventManager(); }
    static IntegratedRewardDataManager& rewards() {
        return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
    }
    static int levelsWaiting() {
        return static_cast<int>(
            std::ranges::count(rewards().getLevelUpRewardState() | std::views::values, LevelUpRewardState::Waiting));
    }
    static bool picked(int tree) {
        const IdunTreeRewardData* fruit = rewards().getIdunTreeRewardState(tree);
        return fruit && fruit->m_state == IdunTreeState::Received;
    }

    void enterGame(const std::string& data) {
        exchange(Command::EnterGameInfo, data, [] { network().requestEnterGameInfo("", ""); });
    }
};

/// What takes a member's place; none of them is of the kind that the game reads.
constexpr const char* kOtherKinds[] = {R"("spoilt")", "-1", "null", "{}", "[]", "7"};

struct Member {
    const char* name;
    const char* ownKind;  // The value among the others that is of the member's own kind, and so no spoiling.
};

constexpr Member kMembers[] = {{"event_info", "{}"},
                               {"levelup_reward_list", "[]"},
                               {"idun_info", "[]"},
                               {"jeweller_info", "{}"},
                               {"richking_info", "{}"}};

}  // namespace

// A sale, a waiting level-up reward, a fruit picked from the tree, a run of days at the jeweller and the rich king's
// plays: each stays as the last good reply said when the next one holds it as a text, a number, null or a list or
// object where it is none.
TEST_F(EnterGameRepliesJourney, AStateOfAnotherKindLeavesTheOneHeld) {
    rewards().setLevelUpRewardState(Json::Value());
    ASSERT_FALSE(rewards().getLevelUpRewardState().empty());
    const int level = rewards().getLevelUpRewardState().begin()->first;
    rewards().setIdunTreeRewardState(Json::Value());
    ASSERT_FALSE(rewards().getIdunTreeRewardState().empty());
    const int tree = rewards().getIdunTreeRewardState().rbegin()->first;  // A timed tree, not the bonus.
    const Json::Value good = json(fmt::format(R"({{
        "event_info": {{"1": {{"title": "Sale", "edate": 4102444800000, "items": {{}}}}}},
        "levelup_reward_list": [{{"level": {}}}],
        "idun_info": [{{"kind": {}, "randitem_id": 5}}],
        "jeweller_info": {{"continued": 3, "rewards": []}},
        "richking_info": {{"no": 1, "slots": [], "resources": []}}}})",
                                              level, tree));

    for (const Member& member : kMembers) {
        for (const char* other : kOtherKinds) {
            if (std::string_view(other) == member.ownKind) continue;
            SCOPED_TRACE(fmt::format("\"{}\" as {}", member.name, other));
            enterGame(good.toStyledString());
            ASSERT_FALSE(events().isEndEvent(EventType::ShopDiscount));
            ASSERT_EQ(levelsWaiting(), 1);
            ASSERT_TRUE(picked(tree));
            const int plays = rewards().getRichKingRemainCount();

            Json::Value spoilt = good;
            spoilt[member.name] = json(other);
            enterGame(spoilt.toStyledString());
            EXPECT_FALSE(events().isEndEvent(EventType::ShopDiscount)) << "the sale goes on";
            EXPECT_EQ(levelsWaiting(), 1) << "the reward still waits";
            EXPECT_TRUE(picked(tree)) << "the fruit stays picked";
            EXPECT_EQ(rewards().getDiamondAttendance(), 3);
            EXPECT_EQ(rewards().getRichKingRemainCount(), plays);
        }
    }
}

// Of their own kind they are read afresh: no events is every event ended, and the rest are the server's new word.
TEST_F(EnterGameRepliesJourney, AStateOfItsOwnKindIsReadAfresh) {
    enterGame(R"({"event_info": {"1": {"title": "Sale", "edate": 4102444800000, "items": {}}},
        "jeweller_info": {"continued": 3, "rewards": []}, "richking_info": {"no": 1, "slots": [], "resources": []}})");
    const int plays = rewards().getRichKingRemainCount();
    enterGame(R"({"event_info": {}, "jeweller_info": {"continued": 4, "rewards": []},
        "richking_info": {"no": 2, "slots": [], "resources": []}})");
    EXPECT_TRUE(events().isEndEvent(EventType::ShopDiscount));
    EXPECT_EQ(rewards().getDiamondAttendance(), 4);
    EXPECT_EQ(rewards().getRichKingRemainCount(), plays - 1);
}

// The platform that the player logged in with, and a link of another kind: it is read as no word of the links, not as
// an account that knows no such id, which would link the platform to this account by itself.
TEST_F(EnterGameRepliesJourney, PlatformLinksOfAnotherKindLinkNothing) {
    for (const char* other : kOtherKinds) {
        if (std::string_view(other) == "{}") continue;
        SCOPED_TRACE(fmt::format("\"platform_info\" as {}", other));
        exchange(Command::EnterGameInfo, fmt::format(R"({{"platform_info": {}}})", other),
                 [] { network().requestEnterGameInfo("GP", "gp-1"); });
        EXPECT_TRUE(server().requests(Command::AddPlatform).empty());
    }
}
