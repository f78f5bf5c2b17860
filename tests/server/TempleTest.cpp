/*
 * Plays temple floors through the temple commands and checks their order, prices and daily limits.
 * A fight is a start, which takes the battle points and counts the play, and then a result that
 * carries the start's play key. A sweep repeats a cleared floor without a fight and leaves rows of
 * prizes, which are drawn from with a further command. The expected balances count from the stocks
 * that the fixture sets: 100 battle points, 10 sweep tickets and 1000 diamonds.
 */
#include "server/core/Clock.h"
#include "server/model/Developers.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// Too few battle points have this code of their own, while missing tickets or diamonds are
// answered with CannotAfford.
constexpr Error kCannotPayForFloor{4};
constexpr Error kNoPlaysLeft{8};
constexpr int kPlaysADay = 3;
constexpr int kFloorPrice = 2;  // Battle points, and one ticket a sweep.

struct TempleTest : ServerTest {
    TempleTest() {
        logIn();
        withAccount([](World&, Account& account) { account.maxStage = 30; });  // Past the first two temples' unlocks.
        setAmount(Resource::BattlePoint, 100);
        setAmount(Resource::SweepTicket, 10);
        setAmount(Resource::Diamond, 1000);
    }

    static Json::Value floor(int templeClass, int number) { return object({{"class", templeClass}, {"kind", number}}); }
    Json::Value start(int templeClass, int number) { return send(Command::TempleStart, floor(templeClass, number)); }
    // Takes the floor apart from the start's reply, so that a test can report another floor than
    // the one it started.
    Json::Value finish(const Json::Value& started, int templeClass, int number, bool win) {
        Json::Value result = floor(templeClass, number);
        result["play_key"] = started["data"]["play_key"];
        result["is_win"] = win;
        return send(Command::TempleResult, result);
    }
    // Costs one of the day's plays and two battle points, which the sums in the tests below have
    // to include.
    void clear(int templeClass, int number) { finish(start(templeClass, number), templeClass, number, true); }
    Json::Value sweep(int templeClass, int number, int rounds) {
        Json::Value request = floor(templeClass, number);
        request["round"] = rounds;
        return send(Command::TempleSweep, request);
    }
    // The classes and floors are objects keyed by numbers as text, not arrays. A floor that is not
    // listed comes back as null, which asInt() reads as 0.
    Json::Value info(int templeClass, int number) {
        return send(Command::TempleInfo)["data"]["sanctuary_info"][std::to_string(templeClass)][std::to_string(number)];
    }
};

TEST_F(TempleTest, TheInformationNumbersEveryFloorOfEveryClassFromTheFirst) {
    // The cheat command needs an account that is allowed to use it.
    withAccount([](World&, Account& account) { allowCheats(account); });
    send(Command::CheatTemple, object({{"floor", 2}, {"class", 3}}));  // The second floor of temples 1 to 3.
    const Json::Value classes = send(Command::TempleInfo)["data"]["sanctuary_info"];
    ASSERT_EQ(classes.size(), 6u);
    for (int templeClass = 1; templeClass <= 6; ++templeClass) {
        const Json::Value& floors = classes[std::to_string(templeClass)];
        ASSERT_EQ(floors.size(), 5u) << "class " << templeClass;
        for (int number = 1; number <= 5; ++number) {
            const Json::Value& entry = floors[std::to_string(number)];
            // Only the second floor carries the star. The first stays at 0 although it comes
            // before it.
            EXPECT_EQ(entry["star"].asInt(), number == 2 && templeClass <= 3 ? 1 : 0) << templeClass << "/" << number;
            EXPECT_EQ(entry["play_count"].asInt(), 0);
            EXPECT_EQ(entry["recharge_count"].asInt(), 0);
        }
    }
}

TEST_F(TempleTest, AFloorIsFoughtInOrderWhileItsClassIsOpenAndPlaysAndBattlePointsLast) {
    EXPECT_EQ(errorOf(start(1, 2)), Error::NotAllowed);  // The first floor is not cleared.
    EXPECT_EQ(errorOf(start(3, 1)), Error::NotAllowed);  // The third temple opens after stage 38.
    EXPECT_EQ(errorOf(start(1, 6)), Error::NotFound);

    // One point short of the price of 2. The refused start must not count as a play either.
    setAmount(Resource::BattlePoint, 1);
    EXPECT_EQ(errorOf(start(1, 1)), kCannotPayForFloor);
    EXPECT_EQ(info(1, 1)["play_count"].asInt(), 0);

    setAmount(Resource::BattlePoint, 100);
    // None of these starts is followed by a result, so the play is counted and paid for at the
    // start.
    for (int play = 1; play <= kPlaysADay; ++play) {
        const Json::Value started = start(1, 1);
        ASSERT_EQ(errorOf(started), Error::None);
        EXPECT_EQ(started["data"]["sanctuary_info"]["1"]["1"]["play_count"].asInt(), play);
    }
    EXPECT_EQ(errorOf(start(1, 1)), kNoPlaysLeft);
    // 100 - 3 * 2 = 94, so the fourth, refused start took nothing.
    EXPECT_EQ(amountOf(Resource::BattlePoint), 100 - kPlaysADay * kFloorPrice);

    m_now = startOfNextDay(m_now) + kHour;
    EXPECT_EQ(info(1, 1)["play_count"].asInt(), 0);
    EXPECT_EQ(errorOf(start(1, 1)), Error::None);
}

TEST_F(TempleTest, OnlyAWinOnTheFloorToFightClearsItAndOpensTheNext) {
    const Json::Value lost = finish(start(1, 1), 1, 1, false);
    // Reporting a defeat is valid. It just leaves the floor without its star.
    EXPECT_EQ(errorOf(lost), Error::None);
    EXPECT_EQ(info(1, 1)["star"].asInt(), 0);

    const Json::Value won = finish(start(1, 1), 1, 1, true)["data"];
    EXPECT_EQ(won["sanctuary_info"]["1"]["1"]["star"].asInt(), 1);
    EXPECT_TRUE(won["units"].isArray());
    EXPECT_EQ(won["plus_rewards"].size(), 5u);
    ASSERT_EQ(won["rewards"].size(), 1u);  // One of the floor's pieces.
    EXPECT_EQ(won["rewards"][0]["template_id"].asInt() % 1000, 2);
    EXPECT_EQ(errorOf(start(1, 2)), Error::None);

    // This is the third and last play of the first floor today, after the lost one and the won
    // one.
    const Json::Value started = start(1, 1);
    EXPECT_EQ(errorOf(finish(started, 1, 2, true)), Error::PlayKeyInvalid);
    // The key is bound to the floor it was given for. Reporting the wrong floor does not spend it,
    // so the right one still goes through.
    EXPECT_EQ(errorOf(finish(started, 1, 1, true)), Error::None);
    EXPECT_EQ(info(1, 2)["star"].asInt(), 0);
}

TEST_F(TempleTest, ASweepNeedsAClearedFloorAndTicketsAndChangesNothingWhenRefused) {
    EXPECT_EQ(errorOf(sweep(1, 1, 1)), Error::NotAllowed);
    clear(1, 1);  // One play of three.
    setAmount(Resource::SweepTicket, 1);
    // Two rounds fit into the plays, 1 + 2 = 3, so the single ticket is what falls short.
    EXPECT_EQ(errorOf(sweep(1, 1, 2)), Error::CannotAfford);
    // Three rounds would make 4 plays and also lack tickets. The answer shows that the plays are
    // checked first.
    EXPECT_EQ(errorOf(sweep(1, 1, 3)), kNoPlaysLeft);
    EXPECT_EQ(amountOf(Resource::BattlePoint), 100 - kFloorPrice);
    EXPECT_EQ(info(1, 1)["play_count"].asInt(), 1);
    EXPECT_EQ(errorOf(sweep(1, 1, 0)), Error::Malformed);
}

TEST_F(TempleTest, EachRoundOfASweepBringsARowOfPrizesDrawnInOrder) {
    clear(1, 1);
    // Read after the clearing fight, so that only the sweep's gold is measured.
    const int gold = amountOf(Resource::Gold);
    const Json::Value swept = sweep(1, 1, 2);
    ASSERT_EQ(errorOf(swept), Error::None);
    const Json::Value& data = swept["data"];
    // The clearing fight and two rounds make 3 plays, paid with 6 battle points. The tickets are
    // charged for the two rounds only.
    EXPECT_EQ(data["sanctuary_info"]["1"]["1"]["play_count"].asInt(), 3);
    EXPECT_EQ(amountOf(Resource::SweepTicket), 8);
    EXPECT_EQ(amountOf(Resource::BattlePoint), 100 - 3 * kFloorPrice);
    EXPECT_GT(amountOf(Resource::Gold), gold);
    EXPECT_TRUE(data["units"].isArray());
    EXPECT_EQ(data["rewards"].size(), 2u);
    ASSERT_EQ(data["sweep_plus_rewards"].size(), 2u);
    for (const Json::Value& row : data["sweep_plus_rewards"]) EXPECT_EQ(row.size(), 5u);

    const auto draw = [this](const Json::Value& request) { return send(Command::TempleSweepPlusReward, request); };
    EXPECT_EQ(errorOf(draw(object({{"target", 0}}))), Error::NotAllowed);  // Before the free draw.
    const Json::Value first = draw(object({{"is_first", true}}));
    ASSERT_EQ(errorOf(first), Error::None);
    // The free draw takes one prize from each of the two rows at once.
    EXPECT_EQ(first["data"]["rewards"].size(), 2u);
    EXPECT_EQ(errorOf(draw(object({{"is_first", true}}))), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000);

    // The second prize of a row costs 20, then 30, 40 and 50 for the rest.
    EXPECT_EQ(errorOf(draw(object({{"target", 1}}))), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 980);
    // Takes all that is left in the row: 30 + 40 + 50 = 120, and 980 - 120 = 860.
    EXPECT_EQ(draw(object({{"target", 1}, {"is_getAll", true}}))["data"]["rewards"].size(), 3u);
    EXPECT_EQ(amountOf(Resource::Diamond), 860);
    EXPECT_EQ(errorOf(draw(object({{"target", 1}}))), Error::AlreadyClaimed);
    // The target is the index of a row counted from 0, so two rounds leave only 0 and 1.
    EXPECT_EQ(errorOf(draw(object({{"target", 2}}))), Error::NotFound);

    // The first row has had only its free draw, so its next prize costs 20, more than the 10 at
    // hand.
    setAmount(Resource::Diamond, 10);
    EXPECT_EQ(errorOf(draw(object({{"target", 0}}))), Error::CannotAfford);
}

TEST_F(TempleTest, ASweepTakesATranscendedHeroPastTheLevelsOfOneThatIsNot) {
    clear(1, 1);
    std::string warrior;
    withAccount([&](World&, Account& account) { warrior = account.party()[0]; });
    ASSERT_FALSE(warrior.empty());
    // Puts the hero at level 30 with its experience already full, so that what a sweep adds can
    // only show as a new level.
    const auto atTheTopLevel = [&](int transcendence) {
        withAccount([&](World& world, Account& account) {
            Thing& unit = *Inventory(world, account).find(warrior);
            unit.level = 30;
            unit.transcendenceLevel = transcendence;
            unit.exp = static_cast<int>(
                world.tables().scaled(Inventory(world, account).rowOf(unit.templateId), "max_exp", unit.level));
        });
    };

    atTheTopLevel(0);
    // The clearing fight and the two sweeps of one round use up exactly the day's 3 plays, so
    // there is no room for another sweep here.
    ASSERT_EQ(errorOf(sweep(1, 1, 1)), Error::None);
    EXPECT_EQ(thing(warrior).level, 30);

    atTheTopLevel(1);  // Two more levels to grow into.
    ASSERT_EQ(errorOf(sweep(1, 1, 1)), Error::None);
    EXPECT_EQ(thing(warrior).level, 31);
}

TEST_F(TempleTest, ARechargeGivesBackTheDaysPlaysAtARisingPriceUpToTheDailyLimit) {
    clear(1, 1);
    const auto recharge = [this] { return send(Command::TempleRecharge, floor(1, 1)); };
    // The recharge sets the plays back to 0. It can be bought with plays still left, as here after
    // a single one.
    const Json::Value first = recharge();
    ASSERT_EQ(errorOf(first), Error::None);
    EXPECT_EQ(first["data"]["sanctuary_info"]["1"]["1"]["play_count"].asInt(), 0);
    EXPECT_EQ(first["data"]["sanctuary_info"]["1"]["1"]["recharge_count"].asInt(), 1);
    // The first costs 50 and the second 60, so 1000 goes to 950 and then to 890.
    EXPECT_EQ(amountOf(Resource::Diamond), 950);
    EXPECT_EQ(errorOf(recharge()), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 890);
    // Two a day is the limit at this VIP level. There are diamonds enough, so the refusal is not
    // about the price.
    EXPECT_EQ(errorOf(recharge()), Error::LimitReached);

    withAccount([](World&, Account& account) { account.vipLevel = 4; });  // One more a day.
    // The third costs 70. One diamond less is refused, and the exact sum passes and leaves 0.
    setAmount(Resource::Diamond, 69);
    EXPECT_EQ(errorOf(recharge()), Error::CannotAfford);
    setAmount(Resource::Diamond, 70);
    EXPECT_EQ(errorOf(recharge()), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 0);
}

}  // namespace
}  // namespace server
