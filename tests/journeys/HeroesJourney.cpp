// The fourteen heroes fight with all their skills, as numina on the player's side and as bosses against it, with the
// game's real rows and figures.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>

#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionRules.h"
#include "battle/heroes/ActionAttackNidhogg.h"
#include "battle/heroes/movement/ActionMoveVillage.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/BuffKey.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "support/BattlefieldTest.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace actions;
using engine::WeakPtr;

namespace {

constexpr int kHeimdallr = 110317101;
constexpr int kFreyja = 110302101;
constexpr int kFreyr = 110320101;
constexpr int kElune = 110318101;
constexpr int kTyr = 110319101;
constexpr int kThor = 110305101;
constexpr int kTroll = 110301101;
constexpr int kJormungand = 110303101;
constexpr int kHel = 110304101;
constexpr int kNidhogg = 110314301;
constexpr int kGarmr = 110315101;
constexpr int kSurt = 110316101;
constexpr int kHrungnir = 110322101;
constexpr int kYmir = 110323101;

constexpr int kWarrior = 110101011;
constexpr int kSkeleton = 110203101;
constexpr int kArcher = 110103011;
constexpr int kWarlord = 110107011;
constexpr int kBeastArcher = 110103085;
constexpr int kSnowWarlord = 110107035;

// Those who move and fall in ways of their own
constexpr int kBomber = 110210101;
constexpr int kDarkBomber = 110210103;
constexpr int kEvilBomber = 110210104;
constexpr int kSmallFireSpider = 110215101;
constexpr int kCatapult = 110224101;
constexpr int kDropship = 111201101;
constexpr int kProtectGod = 111301101;
constexpr int kBuilder = 111101101;
constexpr int kGuide = 111101112;
constexpr int kMerchant = 111101103;
constexpr int kSpider = 110211101;
constexpr int kSporePlant = 110216101;
constexpr int kSporeFirePlant = 110216102;
constexpr int kSporeCannibal = 110216103;
constexpr int kSporeSpiderFire = 110221101;
constexpr int kSporeVana = 110222101;
constexpr int kSporeScorpionFire = 110223101;
constexpr int kEnemySnowSpore = 110238101;
constexpr int kPlayersSnowSpore = 110238102;
constexpr int kYeti = 110213101;
constexpr int kGate = 130201001;

constexpr double kEndlessHP = 1e7;

// Slots count from 1 here, since 0 stands for the entrance in the loops below: slotArgument(1) is
// kFirstSkill itself. useSlot() and getSkillID() count from 0, so slotArgument(3), useSlot(hero,
// 2) and getSkillID(2) all mean the same skill.
int slotArgument(int slot) {
    return ActionArgument::kFirstSkill + slot - 1;
}

}  // namespace

// Gives the tests a battle with the packaged tables and small helpers to place heroes and victims.
// A test places its units, starts a skill or lets a hero choose one, and then runs the battle step
// by step until a condition holds or its time is up. Logged assertions are gathered along the way
// and judged in TearDown(), so a test that provokes one must announce it with expectAssertion().
class HeroesJourney : public BattlefieldTest {
protected:
    HeroesJourney() {
        // The tables and both sheets are loaded before the battle starts, so the first units
        // already find their real rows and pictures.
        loadPackagedTables();
        engine::SpriteFrameCache::get().addSheet("effect/effect.plist");
        engine::SpriteFrameCache::get().addSheet("ui/ui_game.plist");
        startBattle();
    }
    ~HeroesJourney() override {
        // Tests register a war machine and a portal of their own battle with the manager. Both
        // pointers are taken back here so that it does not keep them beyond the test.
        units().setHumanTank(nullptr);
        units().setUndeadPortal(nullptr);
    }
    // Each logged assertion fails the test unless it contains the expected words. The check for
    // empty words is needed because find() reports an empty text as found at position 0: without
    // it, a test that expects nothing would let every assertion pass.
    void TearDown() override {
        BattlefieldTest::TearDown();
        for (const std::string& line : logged(engine::LogLevel::Assertion)) {
            if (line.find(m_expectedAssertion) == std::string::npos || m_expectedAssertion.empty()) {
                ADD_FAILURE() << "unexpected assertion: " << line;
            }
        }
    }
    /// A logged assertion with these words does not fail the test.
    void expectAssertion(std::string_view words) { m_expectedAssertion = words; }

    /// A unit that stands still and takes whatever comes.
    static CharacterBase* dummy(bool humanTeam, float x, int templateId = 0) {
        // With no row given, the side picks it: a warrior for the player, a skeleton for the
        // enemy. A row of 0 can therefore not be asked for.
        if (templateId == 0) templateId = humanTeam ? kWarrior : kSkeleton;
        CharacterBase* unit = spawn(templateId, humanTeam, x);
        unit->setHPMax(kEndlessHP);
        unit->setHP(kEndlessHP);
        unit->setForceStand(true);
        unit->playAction(ActionType::Stand);
        return unit;
    }
    /// A hero on the enemy's side, at x, with HP enough to outlast the test.
    static CharacterBase* boss(int templateId, float x) {
        CharacterBase* hero = units().createUndeadBoss(templateId, 1);
        // createUndeadBoss() takes no position, so the hero is moved to x right after it is made
        // and before the battle takes a step.
        hero->setPositionX(x);
        hero->setHPMax(kEndlessHP);
        hero->setHP(kEndlessHP);
        hero->playAction(ActionType::Stand);
        return hero;
    }
    /// A numen on the player's side, which makes its appearance as it comes.
    static CharacterBase* numen(int templateId, float x) {
        // The hero is still in its appearance when this returns. A test that wants it ready must
        // wait until isSuper() turns false, or use ally(), which breaks the appearance off.
        return units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
    }
    // Puts a war machine at x 130, at the player's end of the field. It is added to the ground and
    // initialised before the manager learns of it, so that units never meet a half-built one.
    // After a restartBattle() it has to be registered again, as the test of the Troll's portal
    // does.
    HumanTank* warMachine() {
        auto* tank = ground()->addChild(HumanTank::create());
        tank->initHumanTank(ground(), {.kind = TankKind::Dwarf, .position = {130, 60}}, false);
        units().setHumanTank(tank);
        return tank;
    }

    static CharacterManager& units() { return actions::units(); }
    // Compares with the unit's own maximum, so it works for any row; it asks whether HP is missing
    // now, and a unit healed back to its maximum counts as unhurt.
    static bool isHurt(const CharacterBase* unit) { return unit->getHP() < unit->getHPMax(); }
    static bool isHurt(const HumanTank* tank) { return tank->getHP() < tank->getHPMax(); }
    // Gives -1 for an action without a skill, so that a hero who merely stands fails a comparison
    // with a skill class instead of crashing the test.
    static int skillClass(const CharacterBase* hero) {
        const SkillTemplate* skill = hero->getNowAction()->getSkillTemplate();
        return skill ? skill->class_ : -1;
    }
    /// Uses the skill in a slot (from 0) afresh.
    static void useSlot(CharacterBase* hero, int slot) {
        // Going through Stand first ends whatever skill is under way, so that the same slot can be
        // used twice in a row and begins anew.
        hero->playAction(ActionType::Stand);
        hero->playAction(ActionType::Attack, ActionArgument::kFirstSkill + slot, true);
    }
    /// The HP that a unit has lost in each step of the next `seconds`.
    std::vector<double> lossesFor(const CharacterBase* unit, float seconds) {
        // The condition is used as a hook that runs with the battle and returns false on purpose,
        // so the fight lasts the full time. HP readings of 100, 90, 90 and 75 give losses of 10
        // and 15. Two blows in one step count as one loss, and healing only moves the mark from
        // which the next loss is measured.
        std::vector<double> losses;
        double hp = unit->getHP();
        fightUntil(
            [&] {
                if (unit->getHP() < hp) losses.push_back(hp - unit->getHP());
                hp = unit->getHP();
                return false;
            },
            seconds);
        return losses;
    }
    // Returns false when the time runs out first. The unit is held by a plain pointer, so use this
    // only for units that outlive the wait; for those that may vanish the tests hold a WeakPtr and
    // ask isGone().
    bool fightUntilAction(const CharacterBase* unit, ActionType type, float seconds = 30) {
        return fightUntil([=] { return unit->getNowActionType() == type; }, seconds);
    }
    /// Each boss uses each of its slots, the entrance first, on a fresh field with a foe in reach. A slot without a
    /// skill leaves the boss standing; `check` follows each one that holds a skill.
    void useEverySkill(std::initializer_list<int> bosses,
                       const std::function<void(CharacterBase* hero, int skillId)>& check) {
        for (const int id : bosses) {
            // Slot 0 is the entrance and has its own id; slots from 1 on are looked up one lower.
            // The battle restarts for each slot, so neither a buff nor a summoned unit of one
            // skill can help or spoil the next. The foe stands 140 ahead of the hero.
            for (int slot = 0; slot <= ActionArgument::kSkillSlotCount; ++slot) {
                SCOPED_TRACE(testing::Message() << id << " slot " << slot);
                restartBattle();
                CharacterBase* hero = boss(id, 700);
                dummy(true, 560);
                hero->playAction(ActionType::Attack, slot == 0 ? ActionArgument::kAppearance : slotArgument(slot));
                const int skillId = slot == 0 ? hero->getSkillAppearanceID() : hero->getSkillID(slot - 1);
                // An empty slot also logs the missing skill, so a test whose heroes have such
                // slots must call expectAssertion(kMissingSkill) before it starts the loop.
                if (skillId == 0) {
                    EXPECT_EQ(hero->getNowActionType(), ActionType::Stand);
                    continue;
                }
                check(hero, skillId);
            }
        }
    }

private:
    // Holds one phrase at a time: a second call to expectAssertion() replaces the first. It only
    // permits the assertion and does not demand it, so a test that needs it logged must check the
    // log itself.
    std::string m_expectedAssertion;
};

// Garmr is given no skill here: he stands at 330 with the guard 70 ahead of him, and the test
// waits for him to attack by his own choice.
TEST_F(HeroesJourney, GarmrStrikesTheUnitAheadAndTheWarMachineInOneBlow) {
    HumanTank* tank = warMachine();
    CharacterBase* garmr = boss(kGarmr, 330);
    CharacterBase* guard = dummy(true, 260);

    ASSERT_TRUE(fightUntilAction(garmr, ActionType::Attack));
    ASSERT_TRUE(fightUntil([&] { return isHurt(guard); }, 5));
    // Read with no further step after the guard was first seen hurt, so the war machine must have
    // been struck no later than he was.
    EXPECT_TRUE(isHurt(tank));
    EXPECT_TRUE(fightUntilAction(garmr, ActionType::Stand, 5));
}

TEST_F(HeroesJourney, AHeroWithAMissingSkillReportsItAndStands) {
    expectAssertion(kMissingSkill);
    CharacterBase* garmr = boss(kGarmr, 600);
    // Makes sure that the tables really leave this slot empty; if a row ever filled it, the steps
    // below would no longer test a missing skill.
    ASSERT_EQ(garmr->getSkillID(5), 0);

    garmr->playAction(ActionType::Attack, ActionArgument::kAirSkill);
    EXPECT_EQ(garmr->getNowActionType(), ActionType::Stand);
    EXPECT_FALSE(logged(engine::LogLevel::Assertion).empty());
}

namespace {

constexpr int kSkeletonDark = 110203103;
constexpr int kCyclops = 110206101;
constexpr int kGargoyle = 110208101;
constexpr int kHumanWall = 130115006;
constexpr int kNidhoggBlackHole = 252001301;
constexpr int kSurtFireball = 252001302;
constexpr int kTrollBomb = 252001303;
constexpr int kYmirIceSpike = 252001306;
constexpr BuffKey kTrollFury{BuffType::Buff, 4};
constexpr BuffKey kYmirFireWall{BuffType::Buff, 27};

/// A hero on the player's side that has made its entrance and stands ready.
CharacterBase* ally(int templateId, float x) {
    // Playing Stand breaks the appearance off at once, so the caller can order a skill in its next
    // line. A hero with no entrance reports a missing skill as it is created, which the test has
    // to expect.
    CharacterBase* hero = actions::units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
    hero->playAction(ActionType::Stand);
    return hero;
}

// Reads where the missiles are now, in the order of the manager's list. These are their starting
// points only while missiles do not move, which is why tests that compare positions first call
// simulateOnly({Part::Units}). Other tests use it just to count missiles or to wait until they are
// gone.
std::vector<engine::Vec2> startsOf(int missileRow) {
    std::vector<engine::Vec2> starts;
    for (const MissileBase* missile : MissileManager::sharedMissileManager()->getMissiles()) {
        if (missile->row().id == missileRow) starts.push_back(missile->getPosition());
    }
    return starts;
}

}  // namespace

TEST_F(HeroesJourney, NidhoggsBiteReachesFarToHisLeftAndNoFurtherRight) {
    CharacterBase* nidhogg = boss(kNidhogg, 900);
    // The bite reaches 177 and half its scope to his left, and to his own x. A warrior is 15 wide on either side.
    const int scope = templates().findSkillTemplate(nidhogg->getSkillID(0))->getScope(1);
    const float left = 900 - 177 - static_cast<float>(scope) / 2;
    // A warrior at 910 spans 895 to 925 and so overlaps the bite, which ends at 900, while one at
    // 920 begins at 905 and escapes. On the far side left - 13 reaches 2 into the bite and left -
    // 17 ends 2 short of it.
    CharacterBase* across = dummy(true, 910);
    CharacterBase* right = dummy(true, 920);
    CharacterBase* farthest = dummy(true, left - 13);
    CharacterBase* beyond = dummy(true, left - 17);

    nidhogg->playAction(ActionType::Attack, slotArgument(1));
    ASSERT_TRUE(fightUntilAction(nidhogg, ActionType::Stand, 3));
    EXPECT_TRUE(isHurt(across));
    EXPECT_TRUE(isHurt(farthest));
    EXPECT_FALSE(isHurt(right));
    EXPECT_FALSE(isHurt(beyond));
}

TEST_F(HeroesJourney, NidhoggLetsFourOfTheDeadFallFromTheSkyOneAfterAnother) {
    CharacterBase* nidhogg = boss(kNidhogg, 1000);
    nidhogg->playAction(ActionType::Attack, slotArgument(4));

    std::vector<int> seen;
    std::vector<float> dropped;
    const auto watch = [&] {
        for (const CharacterBase* unit : units().getUndeadCharacters()) {
            // The dead all share one row, so the unique index tells a newcomer from one already
            // noted. Each is recorded in the step that it is first seen, while it is still high
            // above the ground.
            if (unit->getID() != kSkeletonDark || std::ranges::count(seen, unit->getUniqueIndex()) > 0) continue;
            EXPECT_EQ(unit->getNowActionType(), ActionType::Drop);
            EXPECT_GT(unit->getPositionY(), battlefield::kGroundY + 100);
            seen.push_back(unit->getUniqueIndex());
            dropped.push_back(unit->getPositionX());
        }
        return dropped.size() == 4;
    };
    ASSERT_TRUE(fightUntil(watch, 3));
    const float end = scrollWidth();
    // The order matters as well as the places: the first falls at the right end of the field and
    // each later one 100 nearer to the player's side.
    EXPECT_EQ(dropped, (std::vector<float>{end, end - 100, end - 200, end - 300}));
}

TEST_F(HeroesJourney, NidhoggsBlessingBurnsEveryoneOfThePlayersAndTheWarMachineWhileItsFireLasts) {
    HumanTank* tank = warMachine();
    CharacterBase* nidhogg = boss(kNidhogg, 1000);
    CharacterBase* near = dummy(true, 500);
    CharacterBase* far = dummy(true, 250);
    nidhogg->playAction(ActionType::Attack, slotArgument(3));
    // isBlessActive() belongs to Nidhogg's own attack, so the current action is cast to it. The
    // cast holds because playAction() has just set that attack.
    const auto* bless = static_cast<const ActionAttackNidhogg*>(nidhogg->getNowAction());

    ASSERT_TRUE(fightUntil([&] { return bless->isBlessActive(); }, 2));
    // The fire harms while it lasts and not in the moment it is lit, so the victim is still whole
    // when the blessing is first seen active. The damage is checked once the fire has gone out.
    EXPECT_FALSE(isHurt(near));
    EXPECT_TRUE(fightUntil([&] { return !bless->isBlessActive(); }, 2));
    EXPECT_TRUE(isHurt(near));
    EXPECT_TRUE(isHurt(far));
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, NidhoggsBlackHoleDrawsInTheUnitsNearHim) {
    CharacterBase* nidhogg = boss(kNidhogg, 1000);
    // Spawned as an ordinary unit rather than as a dummy, since a dummy is forced to stand and
    // might not follow the pull.
    CharacterBase* warrior = spawn(kWarrior, true, 900);
    nidhogg->playAction(ActionType::Attack, slotArgument(2));

    ASSERT_TRUE(fightUntil([&] { return !startsOf(kNidhoggBlackHole).empty(); }, 2));
    EXPECT_TRUE(fightUntilAction(warrior, ActionType::BlackHole, 2));
}

TEST_F(HeroesJourney, SurtsGreatFireReachesTheUnitsAndTheWarMachineAlike) {
    HumanTank* tank = warMachine();
    CharacterBase* surt = boss(kSurt, 360);
    CharacterBase* guard = dummy(true, 280);

    surt->playAction(ActionType::Attack, slotArgument(2));
    ASSERT_TRUE(fightUntil([&] { return isHurt(guard); }, 2));
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, SurtsFireballsLeaveOneAfterAnotherEachFurtherAhead) {
    // Only the units are simulated, so each fireball stays where it left him and all three can be
    // compared after the skill has ended.
    simulateOnly({Part::Units});
    CharacterBase* surt = boss(kSurt, 800);
    surt->playAction(ActionType::Attack, slotArgument(3));
    ASSERT_TRUE(fightUntilAction(surt, ActionType::Stand, 3));

    const std::vector<engine::Vec2> shots = startsOf(kSurtFireball);
    ASSERT_EQ(shots.size(), 3U);
    EXPECT_LT(shots[0].x, surt->getFrontX());
    // He faces left, so further ahead means a smaller x: the earlier shot lies 40 to the right of
    // the next one.
    EXPECT_FLOAT_EQ(shots[0].x - shots[1].x, 40);
    EXPECT_FLOAT_EQ(shots[1].x - shots[2].x, 40);
}

TEST_F(HeroesJourney, ThorAndTyrAreInvincibleThroughTheirEntranceOnly) {
    for (const int id : {kThor, kTyr}) {
        SCOPED_TRACE(id);
        restartBattle();
        CharacterBase* god = numen(id, 300);
        ASSERT_TRUE(god->isAttackAction());
        // numen() leaves the god in the entrance, which is what is examined here; ally() would
        // have cut it short.
        EXPECT_TRUE(god->isSuper());
        ASSERT_TRUE(fightUntilAction(god, ActionType::Stand, 3));
        EXPECT_FALSE(god->isSuper());
    }
}

TEST_F(HeroesJourney, ThorsStormStrikesAgainAndAgainBetweenItsTwoImpacts) {
    CharacterBase* thor = ally(kThor, 300);
    CharacterBase* enemy = dummy(false, 360);
    thor->playAction(ActionType::Attack, slotArgument(3));

    // Counts the steps in which HP dropped, comparing each step with the one before. HP is only
    // lowered and never reset here, so the enemy needs its huge supply to live through the whole
    // storm.
    int blows = 0;
    double hp = enemy->getHP();
    ASSERT_TRUE(fightUntil(
        [&] {
            if (enemy->getHP() < hp) ++blows;
            hp = enemy->getHP();
            return thor->getNowActionType() == ActionType::Stand;
        },
        3));
    // Every tenth of a second from the first impact at 0.3 s to the second at 1.4 s.
    EXPECT_GE(blows, 10);
    // From 0.3 s to 1.4 s there are eleven intervals of 0.1 s, so twelve blows if both ends count.
    // The range from 10 to 12 leaves room for a blow lost at either end to the rounding of steps.
    EXPECT_LE(blows, 12);
}

TEST_F(HeroesJourney, ThorsLightningAlsoStrikesAFlyerOverHim) {
    CharacterBase* thor = ally(kThor, 300);
    CharacterBase* flyer = dummy(false, 330, kGargoyle);
    thor->playAction(ActionType::Attack, slotArgument(4));
    EXPECT_TRUE(fightUntil([&] { return isHurt(flyer); }, 2));
}

TEST_F(HeroesJourney, TrollsRoarOpensAPortalNoFurtherThanTheEnemysBaseFromWhichACyclopsSteps) {
    auto* castle = ground()->addChild(engine::make<UndeadPortal>());
    castle->initUndeadPortal(nullptr);
    castle->setPosition(1100, 60);
    HumanTank* tank = warMachine();
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human);
        restartBattle();
        // The castle and the war machine are built once and used in both passes, so they are
        // handed to the manager again after each restart.
        units().setUndeadPortal(castle);
        units().setHumanTank(tank);
        // Each stands so near the other side's base that the spot 70 before him lies inside it.
        CharacterBase* troll = human ? ally(kTroll, 1000) : boss(kTroll, 250);
        troll->playAction(ActionType::Attack, slotArgument(3));
        // The player's troll at 1000 would open his portal at 1070, and the boss at 250 would open
        // his at 180. The expected place is instead the front edge of the base he faces: left of
        // the castle's centre, right of the war machine's.
        const float front = human ? castle->getPositionX() - castle->getWidthHalfFront()
                                  : tank->getPositionX() + tank->getWidthHalfFront();

        // Looks through the troll's own side each time it is called and gives null until the
        // cyclops has come, so it serves both as the condition and as the way to read its
        // position.
        const auto cyclops = [&]() -> const CharacterBase* {
            for (const CharacterBase* unit : units().getCharacters(human)) {
                if (unit->getID() == kCyclops) return unit;
            }
            return nullptr;
        };
        ASSERT_TRUE(fightUntil([&] { return cyclops() != nullptr; }, 3));
        // A cyclops of the player's takes its first step in the moment that it joins the field.
        EXPECT_NEAR(cyclops()->getPositionX(), front, 1);
        // The fury is looked for one step after the cyclops has appeared, not in the same step.
        stepBattle();
        EXPECT_TRUE(troll->hasBuff(kTrollFury));
    }
}

TEST_F(HeroesJourney, TrollsThreeBombsLandEachAHundredFurtherAhead) {
    CharacterBase* troll = boss(kTroll, 800);
    // The targets stand 100, 200 and 300 ahead of the troll at 800, one for each bomb.
    const std::array targets{dummy(true, 700), dummy(true, 600), dummy(true, 500)};
    troll->playAction(ActionType::Attack, slotArgument(4));

    // Waiting for all three bombs first is necessary: the list is also empty before the first
    // throw, and the wait for an empty list would then end at once.
    ASSERT_TRUE(fightUntil([&] { return startsOf(kTrollBomb).size() == 3; }, 2));
    ASSERT_TRUE(fightUntil([&] { return startsOf(kTrollBomb).empty(); }, 3));
    for (const CharacterBase* target : targets) EXPECT_TRUE(isHurt(target)) << target->getPositionX();
}

TEST_F(HeroesJourney, TyrWeighsHisSkillsByTheDistanceToTheEnemy) {
    // The second draw of his choice decides whether he takes his rare last skill.
    const auto seedWhoseSecondDraw = [](bool rare) {
        // Tries one seed after another until the second draw falls on the wanted side of 7. The
        // first draw is made and thrown away because Tyr makes one before the draw that decides on
        // the rare skill; the calls here must keep the same order and ranges as his choice.
        for (int seed = 1;; ++seed) {
            Util::setRandomSeed(seed);
            Util::getRandom(100);
            if ((Util::getRandom(10) > 7) == rare) return seed;
        }
    };
    struct Case {
        float distance;
        bool rare;
        int slot;
    };
    // Without the rare draw the distance decides: slot 1 at 200, slot 2 at 100. With it slot 3 is
    // taken at both distances.
    for (const Case& test : {Case{200, false, 1}, Case{100, false, 2}, Case{100, true, 3}, Case{200, true, 3}}) {
        SCOPED_TRACE(test.distance);
        SCOPED_TRACE(test.rare);
        restartBattle();
        CharacterBase* tyr = ally(kTyr, 300);
        dummy(false, 300 + test.distance);
        // The seed is set last, just before he chooses. Any draw made in between, such as one by a
        // unit being created, would shift the sequence and spoil the prepared second draw.
        Util::setRandomSeed(seedWhoseSecondDraw(test.rare));
        tyr->playAction(ActionType::Attack);
        ASSERT_NE(tyr->getNowAction()->getSkillTemplate(), nullptr);
        EXPECT_EQ(tyr->getNowAction()->getSkillTemplate()->id, tyr->getSkillID(test.slot - 1));
    }
}

TEST_F(HeroesJourney, YmirsColumnOfIceMarchesToTheLeftOnEitherSide) {
    simulateOnly({Part::Units});
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human);
        // Spikes of the earlier pass are removed first, since startsOf() would count any that
        // remained and the list of five would no longer match.
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        // He has no entrance, which he reports when he joins the player's side.
        if (human) expectAssertion(kMissingSkill);
        CharacterBase* ymir = human ? ally(kYmir, 600) : boss(kYmir, 600);
        ymir->playAction(ActionType::Attack, slotArgument(2));
        ASSERT_TRUE(fightUntilAction(ymir, ActionType::Stand, 3));

        // The heights are measured from the middle of his body. The columns stand 60 apart, from
        // 540 to 300 for Ymir at 600, and the same list is expected for both sides: on the
        // player's side too they go left.
        const float middle = ymir->getPositionY() + ymir->getHeight() / 2;
        const std::vector<engine::Vec2> expected{
            {540, middle}, {480, middle + 15}, {420, middle - 15}, {360, middle + 15}, {300, middle}};
        EXPECT_EQ(startsOf(kYmirIceSpike), expected);
    }
}

TEST_F(HeroesJourney, YmirsFireWallBurnsTheUnitsNearHimAndTheTowersInHisReach) {
    CharacterBase* ymir = boss(kYmir, 600);
    CharacterBase* near = dummy(true, 540);
    TowerBase* wall = TowerManager::sharedTowerManager()->createTower(
        {.templateId = kHumanWall, .humanTeam = true, .position = {560, 70}}, 50);
    ASSERT_NE(wall, nullptr);
    // Moved onto the same x as the warrior, 60 ahead of Ymir, so that one wall of fire can reach
    // the two of them.
    wall->setPositionX(540);
    ymir->playAction(ActionType::Attack, slotArgument(4));

    ASSERT_TRUE(fightUntil([&] { return ymir->hasBuff(kYmirFireWall); }, 2));
    // The buff is awaited first and the damage afterwards: the wall must be up on Ymir before the
    // unit and the tower are watched for burns.
    EXPECT_TRUE(fightUntil([&] { return isHurt(near); }, 3));
    EXPECT_TRUE(fightUntil([&] { return wall->getHP() < wall->getHPMax(); }, 3));
}

TEST_F(HeroesJourney, EachNumenIsInvincibleWhileItAppearsAndThenFights) {
    for (const int god : {kHeimdallr, kFreyja, kFreyr, kElune}) {
        SCOPED_TRACE(god);
        restartBattle();
        CharacterBase* enemy = dummy(false, 470);
        // The local variable hides the helper of the same name, so the helper has to be named with
        // its class.
        CharacterBase* numen = HeroesJourney::numen(god, 300);
        ASSERT_NE(numen, nullptr);
        EXPECT_EQ(numen->getNowActionType(), ActionType::Attack);
        EXPECT_TRUE(numen->isSuper());
        // Looks again after a step, to show that the protection belongs to the running appearance
        // and is not just a state left by the creation.
        stepBattle();
        EXPECT_TRUE(numen->isSuper());

        ASSERT_TRUE(fightUntil([&] { return !numen->isSuper(); }, 5));
        EXPECT_TRUE(numen->isVisible());
        // Freyja's lure charms rather than hurts.
        EXPECT_TRUE(fightUntil([&] { return isHurt(enemy) || enemy->hasPassiveAttraction(); }, 30));
    }
}

TEST_F(HeroesJourney, FreyrStepsDownBehindHisBoarWhichStaysToFight) {
    CharacterBase* freyr = numen(kFreyr, 400);
    EXPECT_FALSE(freyr->isVisible());
    ASSERT_TRUE(fightUntil([&] { return freyr->isVisible(); }, 5));
    // He comes down 139 behind the point where he was called, at 261, which leaves the boar room
    // in front of him.
    EXPECT_FLOAT_EQ(freyr->getPositionX(), 400 - 139);
    EXPECT_FALSE(freyr->isSuper());
    stepBattle();
    const auto& humans = units().getHumanCharacters();
    // The boar is a unit of its own on the player's side, found by its row. It is looked for one
    // step after Freyr becomes visible.
    EXPECT_TRUE(std::ranges::any_of(humans, [](const CharacterBase* unit) { return unit->row().isGullinbursti(); }));
}

TEST_F(HeroesJourney, FreyrCutShortInHisAppearanceCanBeSeenAndHurt) {
    CharacterBase* freyr = numen(kFreyr, 400);
    fightFor(0.3f);
    // The appearance hides Freyr and shields him. Cutting it off after 0.3 s with a blow must undo
    // both, or he would fight on unseen and beyond harm.
    freyr->playAction(ActionType::Damage, ActionArgument::kKnockbackSmall, true);
    EXPECT_TRUE(freyr->isVisible());
    EXPECT_FALSE(freyr->isSuper());
}

TEST_F(HeroesJourney, FreyjasCatStrikesAUnitOnItsPathOnceEachWay) {
    CharacterBase* freyja = boss(kFreyja, 700);
    freyja->setForceStand(true);
    useSlot(freyja, 0);
    ASSERT_EQ(skillClass(freyja), 33);
    // The first impact time is the moment the cat sets out. The victim is placed only after it, at
    // the spot where the cat's bone is just then, so that it surely stands on the path.
    const float out = freyja->getAniTemplate()->m_impactTimes[0];
    ASSERT_TRUE(fightUntil([&] { return freyja->getAniTime() > out; }));
    CharacterBase* victim = dummy(true, freyja->getRigBoneWorldPos("cat_bone").x);

    // One loss comes on the way out and one on the way back. Over two seconds a cat that struck in
    // each step it touches him would give many more, and one that remembered its victims for the
    // whole skill only one.
    EXPECT_EQ(lossesFor(victim, 2).size(), 2U);
    EXPECT_EQ(freyja->getNowActionType(), ActionType::Stand);
}

TEST_F(HeroesJourney, AnInterruptedCatChargeSparesNobodyInTheNext) {
    CharacterBase* freyja = boss(kFreyja, 700);
    freyja->setForceStand(true);
    useSlot(freyja, 0);
    const float out = freyja->getAniTemplate()->m_impactTimes[0];
    ASSERT_TRUE(fightUntil([&] { return freyja->getAniTime() > out; }));
    CharacterBase* victim = dummy(true, freyja->getRigBoneWorldPos("cat_bone").x);
    ASSERT_TRUE(fightUntil([&] { return isHurt(victim); }, 1));
    // Stand breaks the charge off after it has struck, before it can end in its own way. The
    // second charge must still hurt the same victim, so whatever the skill remembers of those it
    // has struck may not outlast the interruption.
    freyja->playAction(ActionType::Stand);

    const double hp = victim->getHP();
    useSlot(freyja, 0);
    EXPECT_TRUE(fightUntil([&] { return victim->getHP() < hp; }, 1));
}

TEST_F(HeroesJourney, FreyjasCatReachesTheWarMachineOnlyWhenItGetsThere) {
    HumanTank* tank = warMachine();
    CharacterBase* freyja = boss(kFreyja, 600);
    freyja->setForceStand(true);
    useSlot(freyja, 0);
    fightFor(2);
    EXPECT_FALSE(isHurt(tank));

    // The first charge from 600 ends short of the war machine at 130. Now Freyja stands at its
    // very front edge, so the same charge meets it.
    freyja->setPositionX(tank->getPositionX() + tank->getWidthHalfFront());
    useSlot(freyja, 0);
    fightFor(2);
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, HeimdallrLiftsTheFoesBeforeHimButNoBoss) {
    CharacterBase* heimdallr = numen(kHeimdallr, 300);
    ASSERT_TRUE(fightUntil([&] { return !heimdallr->isSuper(); }, 5));
    // He is made to stay at 300 once his appearance is over, as the reach of the skill is measured
    // by the distances to the foes placed next.
    heimdallr->setForceStand(true);
    CharacterBase* near = dummy(false, 360);
    CharacterBase* farther = dummy(false, 420);
    CharacterBase* garmr = boss(kGarmr, 400);
    CharacterBase* beyond = dummy(false, 700);
    // Four ordinary foes at 360, 380, 420 and 460 compete for three places, which makes the limit
    // visible. Garmr at 400 stands in their midst, so it is not distance that spares him, whereas
    // the one at 700 is simply too far away.
    const std::vector<CharacterBase*> inReach{near, dummy(false, 380), farther, dummy(false, 460)};

    useSlot(heimdallr, 1);
    ASSERT_EQ(skillClass(heimdallr), 58);
    ASSERT_TRUE(fightUntil([&] { return near->getNowActionType() == ActionType::Levitation; }, 2));
    // Three at most: one more than the skill's count of victims.
    EXPECT_EQ(
        std::ranges::count_if(
            inReach, [](const CharacterBase* unit) { return unit->getNowActionType() == ActionType::Levitation; }),
        3);
    EXPECT_NE(garmr->getNowActionType(), ActionType::Levitation);
    EXPECT_NE(beyond->getNowActionType(), ActionType::Levitation);
    // He is shielded while the foes hang in the air, as he is during an appearance.
    EXPECT_TRUE(heimdallr->isSuper());
    EXPECT_TRUE(fightUntil([&] { return isHurt(near); }, 5));
}

TEST_F(HeroesJourney, HeimdallrCallsTheWhirlwindOnlyWithAFoeNear) {
    CharacterBase* heimdallr = boss(kHeimdallr, 900);
    heimdallr->setForceStand(true);
    // Attack without a slot lets him choose for himself. No foe is on the field, so over twenty
    // seeds his choice must avoid the whirlwind, class 58, each time; a single seed could miss it
    // by luck.
    for (int seed = 1; seed <= 20; ++seed) {
        game().setRandomSeed(seed);
        heimdallr->playAction(ActionType::Stand);
        heimdallr->playAction(ActionType::Attack);
        EXPECT_NE(skillClass(heimdallr), 58) << "seed " << seed;
    }
}

TEST_F(HeroesJourney, EluneBlessesHerWholeSideWithTheNewMoon) {
    CharacterBase* elune = numen(kElune, 300);
    ASSERT_TRUE(fightUntil([&] { return !elune->isSuper(); }, 5));
    elune->setForceStand(true);
    // Stands 800 away from her, to show that the blessing goes by side and not by distance. The
    // foe is nearer and still gets nothing.
    CharacterBase* farAway = dummy(true, 1100);
    CharacterBase* foe = dummy(false, 700);

    useSlot(elune, 3);
    ASSERT_TRUE(fightUntil([&] { return farAway->hasBuff({BuffType::Buff, 4}); }, 2));
    EXPECT_FALSE(foe->hasBuff({BuffType::Buff, 4}));
}

TEST_F(HeroesJourney, EluneSendsMoonlightWhereTheFoeStandsOrAsFarAsSheReaches) {
    CharacterBase* elune = boss(kElune, 700);
    elune->setForceStand(true);
    dummy(true, 650);
    useSlot(elune, 2);
    ASSERT_TRUE(fightUntil([] { return !MissileManager::sharedMissileManager()->getMissiles().empty(); }, 2));
    // The first missile found must be within 20 of the warrior at 650, so it appears at the foe's
    // place and not at hers, 50 to the right.
    EXPECT_NEAR(MissileManager::sharedMissileManager()->getMissiles().front()->getPositionX(), 650, 20);
}

TEST_F(HeroesJourney, AHeroThatFightsOnlyInPlayStandsOutsideItWithoutDrawing) {
    CharacterBase* elune = boss(kElune, 700);
    game().setGameState(GameState::Ready);
    game().setRandomSeed(7);
    elune->playAction(ActionType::Attack);
    EXPECT_EQ(elune->getNowActionType(), ActionType::Stand);
    const int next = Util::getRandom(1000);
    // The generator is seeded again and the first number of the sequence compared with the one
    // drawn after the attack order. They agree only if the refused attack used up no number, which
    // keeps battles from the same seed alike.
    game().setRandomSeed(7);
    EXPECT_EQ(next, Util::getRandom(1000));
}

TEST_F(HeroesJourney, TheDrawWalksTheSlotsInEachHerosOrder) {
    // Both have weights of 60 and 40: Garmr counts from his last slot, Freyja from her first.
    CharacterBase* garmr = boss(kGarmr, 900);
    CharacterBase* freyja = boss(kFreyja, 900);
    for (CharacterBase* hero : {garmr, freyja}) hero->setForceStand(true);
    for (int seed = 1; seed <= 30; ++seed) {
        for (CharacterBase* hero : {garmr, freyja}) {
            // The seed is set twice: once to see the number that the hero is about to draw and
            // again so that the hero draws that very number. Nothing that draws may come between
            // the second seeding and the attack.
            game().setRandomSeed(seed);
            const int draw = Util::getRandom(100);
            game().setRandomSeed(seed);
            hero->playAction(ActionType::Stand);
            hero->playAction(ActionType::Attack);
            // Garmr's last slot has the weight of 40, so a draw of 40 gives slot 1 and 41 gives
            // slot 0. Freyja starts from her first slot with 60, so 60 gives slot 0 and 61 gives
            // slot 1.
            const int expected = hero == garmr ? (draw <= 40 ? 1 : 0) : (draw <= 60 ? 0 : 1);
            EXPECT_EQ(hero->getNowAction()->getSkillTemplate()->id, hero->getSkillID(expected))
                << "draw " << draw << (hero == garmr ? " for Garmr" : " for Freyja");
        }
    }
}

namespace {

// The same row as kSkeletonDark, which Nidhogg lets fall from the sky.
constexpr int kHelRisen = 110203103;
constexpr int kStoneMan = 110204103;
constexpr int kBoulder = 251922001;
constexpr int kVenom = 251903001;

bool isOn(const CharacterList& list, const CharacterBase* unit) {
    return std::ranges::count(list, unit) > 0;
}

int countOf(const CharacterList& list, int templateId) {
    return static_cast<int>(
        std::ranges::count_if(list, [=](const CharacterBase* unit) { return unit->getID() == templateId; }));
}

}  // namespace

TEST_F(HeroesJourney, HelsFirstSkillTakesEveryDrawThatTheOthersLeave) {
    // Her weights are 40, 20, 20 and 20, walked from the last.
    CharacterBase* hel = boss(kHel, 900);
    hel->setForceStand(true);
    for (int seed = 1; seed <= 40; ++seed) {
        game().setRandomSeed(seed);
        const int draw = Util::getRandom(100);
        game().setRandomSeed(seed);
        hel->playAction(ActionType::Stand);
        hel->playAction(ActionType::Attack);
        // Counting from the last slot, draws up to 20 give slot 3, up to 40 slot 2 and up to 60
        // slot 1. Slot 0 is left with the rest, so 61 is the first draw that reaches it.
        const int expected = draw <= 20 ? 3 : draw <= 40 ? 2 : draw <= 60 ? 1 : 0;
        EXPECT_EQ(hel->getNowAction()->getSkillTemplate()->id, hel->getSkillID(expected)) << "draw " << draw;
    }
}

TEST_F(HeroesJourney, ElunesAuraStrengthensAndWardsThoseNearHer) {
    CharacterBase* elune = numen(kElune, 300);
    ASSERT_TRUE(fightUntil([&] { return !elune->isSuper(); }, 5));
    elune->setForceStand(true);
    CharacterBase* near = dummy(true, 250);
    CharacterBase* farAway = dummy(true, 800);
    dummy(false, 360);

    useSlot(elune, 1);
    ASSERT_EQ(skillClass(elune), 62);
    // The first buff is the one that the Troll's fury and the new moon also give. The unit 50 away
    // gets it together with a second one, while the unit 500 away goes without, unlike under the
    // new moon.
    ASSERT_TRUE(fightUntil([&] { return near->hasBuff({BuffType::Buff, 4}); }, 2));
    EXPECT_TRUE(near->hasBuff({BuffType::Buff, 22}));
    EXPECT_FALSE(farAway->hasBuff({BuffType::Buff, 4}));
}

TEST_F(HeroesJourney, FreyrsBoarRainsArrowsFromBehindHimAndThenFromBeforeHim) {
    // The arrows are frozen where they appear, so their places can still be compared when the 1.6
    // s are over.
    simulateOnly({Part::Units});
    numen(kFreyr, 400);
    fightFor(1.6f);
    const std::vector<engine::Vec2> arrows = startsOf(251920003);
    ASSERT_GE(arrows.size(), 3U);
    // The second arrow starts 20 + 70 = 90 to the right of the first and the third at the same x
    // as the second. Only the first therefore comes from behind; the change of side happens once.
    EXPECT_FLOAT_EQ(arrows[1].x - arrows[0].x, 20 + 70);
    EXPECT_FLOAT_EQ(arrows[2].x, arrows[1].x);
}

TEST_F(HeroesJourney, FreyrWithoutHisBoarStandsWhereHeCameToBeSeenAndHurt) {
    // The boar's skeleton is replaced by a text that cannot be read as one. This has to be done
    // before Freyr is called, since he needs the boar as he appears.
    provideFile("rig/freyr_gullinbursti_001_01.skel", "not a skeleton");
    CharacterBase* freyr = numen(kFreyr, 400);
    EXPECT_EQ(freyr->getNowActionType(), ActionType::Stand);
    EXPECT_TRUE(freyr->isVisible());
    EXPECT_FALSE(freyr->isSuper());
}

TEST_F(HeroesJourney, HelsFireOnThePlayersSideBurnsTheCastleAndSparesTheWarMachine) {
    expectAssertion(kMissingSkill);  // She has no entrance to make.
    // Starts the battle over with a castle that has HP of its own. It comes before the war machine
    // and the castle are made, so that both belong to the new battle.
    startBattle(R"({"castle_type": 101, "castle_hp": 1000000, "max_damage": 100000})");
    HumanTank* tank = warMachine();
    auto* castle = ground()->addChild(engine::make<UndeadPortal>());
    castle->initUndeadPortal(nullptr);
    units().setUndeadPortal(castle);
    // Her first burst lands on the war machine itself, her last ones inside the castle's front.
    CharacterBase* hel = units().createNumen(kHel, 1, {tank->getPositionX() - 30, battlefield::kGroundY}, true);
    // Places the castle's front edge exactly 200 ahead of Hel. Her bursts run from 30 to 265
    // ahead, so the last ones fall inside it, while the first lands on the war machine's own x.
    castle->setPosition(hel->getPositionX() + 200 + castle->getWidthHalfFront(), 60);
    hel->setForceStand(true);
    useSlot(hel, 0);
    ASSERT_EQ(skillClass(hel), 8);
    ASSERT_TRUE(fightUntil([&] { return castle->getHP() < castle->getHPMax(); }, 3));
    // Lets the remaining bursts land before the war machine is declared unhurt.
    fightFor(1);
    EXPECT_FALSE(isHurt(tank));
}

TEST_F(HeroesJourney, AVolleyCutShortGoesOnAtTheNextAttack) {
    simulateOnly({Part::Units});
    CharacterBase* hrungnir = boss(kHrungnir, 900);
    hrungnir->setForceStand(true);
    useSlot(hrungnir, 1);
    // The boulders do not move or vanish here, so their number tells how many have left his hand
    // so far.
    ASSERT_TRUE(fightUntil([] { return startsOf(kBoulder).size() == 2; }, 3));
    hrungnir->playAction(ActionType::Stand);
    fightFor(1);
    EXPECT_EQ(startsOf(kBoulder).size(), 2U);

    // The next attack uses another slot, and still the two boulders owed from the broken volley of
    // four leave during it. The pause before shows that they wait for an attack and do not come
    // while he stands.
    useSlot(hrungnir, 0);
    EXPECT_TRUE(fightUntil([] { return startsOf(kBoulder).size() == 4; }, 1));
}

TEST_F(HeroesJourney, TheGodsAndGreatBeastsUseEachOfTheirSkillsToItsEnd) {
    expectAssertion(kMissingSkill);  // For the slots that hold none.
    useEverySkill({kElune, kFreyja, kFreyr, kGarmr, kHeimdallr, kHel, kHrungnir, kJormungand},
                  [this](CharacterBase* hero, int) {
                      // Ending in Stand is not enough: a hero who was hidden or shielded during a
                      // skill must also be back to normal, or the next skill would start from a
                      // wrong state.
                      EXPECT_TRUE(fightUntilAction(hero, ActionType::Stand, 6));
                      EXPECT_TRUE(hero->isVisible());
                      EXPECT_FALSE(hero->isSuper());
                  });
}

TEST_F(HeroesJourney, HelCharmsTheFoesNearHerToHerSideButNoGod) {
    CharacterBase* hel = boss(kHel, 700);
    hel->setForceStand(true);
    CharacterBase* warrior = dummy(true, 600);
    // He stands 140 from Hel, between the warrior at 100 and the one at 400. With the warrior won
    // over, the test expects him to keep his side because he is a god.
    CharacterBase* god = ally(kHeimdallr, 560);
    CharacterBase* farAway = dummy(true, 300);

    useSlot(hel, 1);
    ASSERT_EQ(skillClass(hel), 7);
    // A charmed unit changes lists: the warrior leaves the player's side and is found among the
    // undead. The lists are therefore compared by pointer, not by row.
    ASSERT_TRUE(fightUntil([&] { return isOn(units().getUndeadCharacters(), warrior); }, 3));
    EXPECT_TRUE(isOn(units().getHumanCharacters(), god));
    EXPECT_TRUE(isOn(units().getHumanCharacters(), farAway));
}

TEST_F(HeroesJourney, HelsFireRunsAlongTheGroundInBursts) {
    CharacterBase* hel = boss(kHel, 700);
    hel->setForceStand(true);
    // The first burst lands 30 ahead of her, the sixth 265; each burns within 30 of where it lands.
    CharacterBase* first = dummy(true, 670);
    // With Hel at 700 the sixth burst lands at 700 - 265 = 435, right on this unit. The one at 390
    // is 45 from it, out of the 30 that the fire spreads.
    CharacterBase* sixth = dummy(true, 435);
    CharacterBase* beyond = dummy(true, 390);

    useSlot(hel, 0);
    ASSERT_EQ(skillClass(hel), 8);
    ASSERT_TRUE(fightUntil([&] { return isHurt(sixth); }, 3));
    EXPECT_TRUE(isHurt(first));
    // The fire gets another second before the last unit is checked, so that a burst running on too
    // far would be noticed.
    fightFor(1);
    EXPECT_FALSE(isHurt(beyond));
}

TEST_F(HeroesJourney, HelsCounterFallsOnEveryFoeAndTheWarMachine) {
    HumanTank* tank = warMachine();
    CharacterBase* hel = boss(kHel, 900);
    hel->setForceStand(true);
    CharacterBase* near = dummy(true, 800);
    CharacterBase* far = dummy(true, 250);

    useSlot(hel, 3);
    ASSERT_EQ(skillClass(hel), 18);
    // The farthest foe, 650 away, is awaited; the near one and the war machine are then read in
    // the same moment, as the counter falls on all of them together.
    ASSERT_TRUE(fightUntil([&] { return isHurt(far); }, 3));
    EXPECT_TRUE(isHurt(near));
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, HelCallsUpTheDeadBesideHer) {
    CharacterBase* hel = boss(kHel, 900);
    hel->setForceStand(true);
    useSlot(hel, 2);
    ASSERT_EQ(skillClass(hel), 9);
    EXPECT_TRUE(fightUntil([&] { return countOf(units().getUndeadCharacters(), kHelRisen) == 3; }, 4));
}

TEST_F(HeroesJourney, HrungnirsBouldersLeaveOneAfterAnotherEachFurtherAhead) {
    simulateOnly({Part::Units});
    CharacterBase* hrungnir = boss(kHrungnir, 900);
    hrungnir->setForceStand(true);
    useSlot(hrungnir, 1);
    ASSERT_TRUE(fightUntil([] { return startsOf(kBoulder).size() == 4; }, 3));
    const std::vector<engine::Vec2> shots = startsOf(kBoulder);
    // The first boulder already starts more than 30 ahead of his front, and the others follow at
    // steps of 40 to the left.
    EXPECT_LT(shots[0].x, hrungnir->getFrontX() - 30);
    for (int shot = 1; shot < 4; ++shot) EXPECT_FLOAT_EQ(shots[shot - 1].x - shots[shot].x, 40);
}

TEST_F(HeroesJourney, HrungnirCallsStoneMenWhileHisAngerBurnsThoseNear) {
    CharacterBase* hrungnir = boss(kHrungnir, 900);
    hrungnir->setForceStand(true);
    CharacterBase* near = dummy(true, 820);
    useSlot(hrungnir, 2);
    ASSERT_EQ(skillClass(hrungnir), 66);
    stepBattle();
    EXPECT_TRUE(isHurt(near));  // The anger burns from the first step.
    // The stone men come later than the burning and are counted by their row, since other undead,
    // Hrungnir himself among them, are on the same list.
    EXPECT_TRUE(fightUntil([&] { return countOf(units().getUndeadCharacters(), kStoneMan) == 2; }, 3));
}

TEST_F(HeroesJourney, JormungandRollsIntoTheWarMachineAndBouncesBack) {
    HumanTank* tank = warMachine();
    CharacterBase* jormungand = boss(kJormungand, 700);
    jormungand->setForceStand(true);
    useSlot(jormungand, 2);
    ASSERT_EQ(skillClass(jormungand), 5);
    fightFor(0.4f);
    EXPECT_FLOAT_EQ(jormungand->getPositionX(), 700);  // Winding up

    // It strikes as it rolls, and the war machine shakes as it hits it.
    ASSERT_TRUE(fightUntil([&] { return jormungand->getPositionY() > 65; }, 5));
    const float hitAt = jormungand->getPositionX();
    // It must hit where the two fronts touch, so the war machine's half width and its own are
    // added to the war machine's x.
    EXPECT_NEAR(hitAt, tank->getPositionX() + tank->getWidthHalfFront() + jormungand->getWidthHalfFront(), 15);
    EXPECT_TRUE(isHurt(tank));
    ASSERT_TRUE(fightUntil([&] { return jormungand->getPositionY() <= 65; }, 2));
    // It comes down about 120 to the right of where it hit, away from the war machine.
    EXPECT_NEAR(jormungand->getPositionX() - hitAt, 120, 15);
    EXPECT_TRUE(fightUntilAction(jormungand, ActionType::Stand, 3));
}

TEST_F(HeroesJourney, JormungandsRollStopsAgainstThorAndRollsBack) {
    HumanTank* tank = warMachine();
    CharacterBase* thor = ally(kThor, 300);
    // Thor has to hold his ground at 300, as the place where the roll should stop is worked out
    // from it.
    thor->setForceStand(true);
    CharacterBase* jormungand = boss(kJormungand, 700);
    jormungand->setForceStand(true);
    useSlot(jormungand, 2);

    // The roll is held 60 before Thor's front edge. Half a second after the serpent has reached
    // this line it may be at most 20 past it; a roll that went on would be far beyond by then.
    const float line = 300 + thor->getWidthHalfFront() + 60;
    ASSERT_TRUE(fightUntil([&] { return jormungand->getPositionX() <= line; }, 5));
    fightFor(0.5f);
    EXPECT_EQ(thor->getNowAniID(), 210301005);
    EXPECT_GE(jormungand->getPositionX(), line - 20);
    ASSERT_TRUE(fightUntil([&] { return jormungand->getNowAniType() == AniType::SkillBack; }, 2));
    // Thor stands between the serpent and the war machine at 130, so a roll that he stops never
    // gets there.
    EXPECT_FALSE(isHurt(tank));
    EXPECT_TRUE(fightUntilAction(jormungand, ActionType::Stand, 3));
}

TEST_F(HeroesJourney, JormungandSpraysVenomFromItsMouthBetweenTwoImpacts) {
    simulateOnly({Part::Units});
    CharacterBase* jormungand = boss(kJormungand, 700);
    jormungand->setForceStand(true);
    useSlot(jormungand, 1);
    ASSERT_EQ(skillClass(jormungand), 4);
    ASSERT_TRUE(fightUntilAction(jormungand, ActionType::Stand, 3));

    const std::vector<engine::Vec2> shots = startsOf(kVenom);
    // Every 0.1 s from 0.4 to 0.9, each from the next point of its mouth.
    ASSERT_GE(shots.size(), 5U);
    // Six shots if both ends of the span count, five if the rounding of steps costs one of them.
    ASSERT_LE(shots.size(), 6U);
    // Neighbouring shots differ by the distance between two points of the mouth: 66 - 55 = 11 in x
    // for the first two, and 81 - 68 = 13 in height for the fourth and fifth.
    EXPECT_FLOAT_EQ(shots[0].x - shots[1].x, 66 - 55);
    EXPECT_FLOAT_EQ(shots[4].y - shots[3].y, 81 - 68);
}

TEST_F(HeroesJourney, JormungandFallsAtTheEndOfItsSpinOnlyWithNoLifeLeft) {
    // A sliver of life first: the fall of a boss ends the battle.
    for (const auto& [hp, after] : {std::pair{0.0005, ActionType::Stand}, std::pair{0.0, ActionType::Die}}) {
        CharacterBase* jormungand = boss(kJormungand, 700);
        jormungand->setForceStand(true);
        useSlot(jormungand, 3);
        ASSERT_TRUE(fightUntil([&] { return jormungand->getNowAniType() == AniType::SkillBack; }, 5));
        // HP is changed while the serpent is already rolling back, so its fate is decided at the
        // end of the spin. Even 0.0005 counts as life and lets it stand; exactly 0 makes it die.
        jormungand->setHP(hp);
        ASSERT_TRUE(fightUntil([&] { return !jormungand->isAttackAction(); }, 3));
        EXPECT_EQ(jormungand->getNowActionType(), after) << hp;
    }
}

TEST_F(HeroesJourney, JormungandsShortSpinStrikesAgainAndAgain) {
    CharacterBase* jormungand = boss(kJormungand, 700);
    jormungand->setForceStand(true);
    CharacterBase* near = ally(kHeimdallr, 620);  // Which no blow throws back
    near->setForceStand(true);
    // ally() cuts his appearance short, and the shield is taken off here by hand so that the spin
    // can hurt him.
    near->setSuper(false);
    near->setHPMax(kEndlessHP);
    near->setHP(kEndlessHP);
    useSlot(jormungand, 3);
    ASSERT_EQ(skillClass(jormungand), 16);
    // Counts steps with a loss over three seconds: a spin that struck each victim only once would
    // give a single one.
    EXPECT_GE(lossesFor(near, 3).size(), 4U);
    EXPECT_EQ(jormungand->getNowActionType(), ActionType::Stand);
}

// Those who move and fall in ways of their own

namespace {

const MissileList& missiles() {
    return MissileManager::sharedMissileManager()->getMissiles();
}

// A unit counts as gone when it has been freed and also when it is merely marked for deletion,
// since the mark can be seen before the memory goes. Ask this before reading a unit that may have
// burst or fallen.
bool isGone(const WeakPtr<CharacterBase>& unit) {
    return !unit || unit->isDelete();
}

/// Makes the record the player's choice for its unit class.
void selectUnit(int unitClass, int templateId) {
    // The id is built from the class, such as pick7 for class 7, and ties the new record to the
    // choice made two lines below. The record must exist before it can be selected.
    const std::string id = fmt::format("pick{}", unitClass);
    auto* owned = ItemDataManager::sharedItemDataManager();
    owned->createItemDataUnit(ItemCategory::Unit, unitClass, id, templateId, 5, 0, 0, 0, 0, {});
    owned->setSelectedUnitItemData(unitClass, id);
}

// Makes an enemy and puts it in the air without playing an action. It keeps the one it was created
// with, which for a spore is already the fall.
CharacterBase* flyer(int templateId, engine::Vec2 at) {
    CharacterBase* unit = actions::units().createCharacter({.templateId = templateId, .humanTeam = false});
    unit->setPosition(at);
    return unit;
}

}  // namespace

TEST_F(HeroesJourney, ABomberDivesOnThoseBelowAndBlastsNoMoreThanThree) {
    const WeakPtr<CharacterBase> bomber = flyer(kBomber, {700, 180});
    dummy(true, 200);
    // The dummy at 200 gives the bomber someone to dive at. Move2 marks the dive, and only when it
    // is low does the test place its victims, because the point of impact cannot be known earlier.
    ASSERT_TRUE(fightUntil([&] { return bomber->getNowAniType() == AniType::Move2; }, 20));
    ASSERT_TRUE(fightUntil([&] { return bomber->getPositionY() < 100; }, 2));

    // Right where it will come down.
    std::vector<CharacterBase*> below;
    // Four units stand on one spot so that distance cannot choose between them; with three hurt,
    // it must be the limit on victims that spared the fourth.
    for (int i = 0; i < 4; ++i) below.push_back(dummy(true, bomber->getPositionX() - 20));
    ASSERT_TRUE(fightUntil([&] { return isGone(bomber); }, 1));
    EXPECT_EQ(std::ranges::count_if(below, [](const CharacterBase* unit) { return isHurt(unit); }), 3);
}

TEST_F(HeroesJourney, BombersWithoutArchersToHuntDiveOnTheWarMachine) {
    HumanTank* tank = warMachine();
    // Missiles are simulated here as well as units, as the poison has to fall and vanish for the
    // count below.
    simulateOnly({Part::Units, Part::Missiles});
    const WeakPtr<CharacterBase> dark = flyer(kDarkBomber, {900, 180});
    ASSERT_TRUE(fightUntil([&] { return isGone(dark); }, 30));
    EXPECT_TRUE(isHurt(tank));

    // The evil one lets its poison fall on the way in.
    const WeakPtr<CharacterBase> evil = flyer(kEvilBomber, {900, 180});
    int drops = 0;
    std::size_t falling = 0;
    ASSERT_TRUE(fightUntil(
        [&] {
            // Only a growing list adds to the count. Sizes of 0, 1, 2, 1 and 2 give three drops,
            // though no more than two were ever in the air. A drop that appears in the same step
            // as another vanishes is missed, so the count can only be too low.
            if (missiles().size() > falling) drops += static_cast<int>(missiles().size() - falling);
            falling = missiles().size();
            return isGone(evil);
        },
        30));
    EXPECT_GE(drops, 3);
}

TEST_F(HeroesJourney, AnEvilBomberDropsInTheVeryStepItsCountdownRunsOut) {
    simulateOnly({Part::Units});
    const WeakPtr<CharacterBase> evil = flyer(kEvilBomber, {900, 180});
    const float every = templates().findSkillTemplate(evil->getSkillID(0))->missile_per_time;
    // The wait between drops must be longer than one step, otherwise the moment just before a drop
    // could not be told from the drop itself.
    ASSERT_GT(every, battlefield::kStep);
    int due = 0;
    // Counts the steps by subtracting one step after another, as a countdown does, and not by a
    // division. The small errors of the floats then add up in the same way, and the expected step
    // cannot be off by one.
    for (float left = every; Util::isOver(left, 0.0f); left -= battlefield::kStep) ++due;

    for (const int drops : {1, 2}) {
        // One step before the countdown ends the old number still holds, and the next step adds
        // one. The second round shows that the countdown starts over with its full length. The
        // drops stay on the list because missiles are not simulated.
        stepBattle(due - 1);
        EXPECT_EQ(missiles().size(), static_cast<std::size_t>(drops - 1));
        stepBattle();
        EXPECT_EQ(missiles().size(), static_cast<std::size_t>(drops));
    }
}

TEST_F(HeroesJourney, ASmallFireSpiderChargesAndBurstsOnTheUnitBeforeTheWarMachine) {
    HumanTank* tank = warMachine();
    CharacterBase* guard = dummy(true, 230);
    const WeakPtr<CharacterBase> spider = spawn(kSmallFireSpider, false, 700);
    // Read while the spider lives; after the burst there may be no unit left to ask.
    const float range = spider->getAttackRange2();
    // A doubled animation speed is the sign of the charge, and the x noted next is where it began.
    // It may begin only when the guard at 230 is about within range.
    ASSERT_TRUE(fightUntil([&] { return spider->getAniSpeed() == 2; }, 20));
    const float charging = spider->getPositionX();
    ASSERT_TRUE(fightUntil([&] { return isGone(spider); }, 5));
    EXPECT_TRUE(isHurt(guard));
    EXPECT_FALSE(isHurt(tank));
    EXPECT_LT(charging - 230, range + 20);
}

TEST_F(HeroesJourney, AGargoyleThatHasOverflownTheLineTurnsBackToAttack) {
    dummy(true, 300);
    CharacterBase* gargoyle = flyer(kGargoyle, {150, 170});
    gargoyle->setFaceRight(false);
    gargoyle->playAction(ActionType::Move);
    // The gargoyle starts at 150 with its prey at 300 behind it and its face to the left. A single
    // step of movement must be enough to turn it round.
    stepBattle();
    EXPECT_TRUE(gargoyle->isFaceRight());

    ASSERT_TRUE(fightUntilAction(gargoyle, ActionType::Attack, 20));
    EXPECT_LE(std::abs(gargoyle->getPositionX() - 300), gargoyle->calculateAttackRange() + 1);
}

TEST_F(HeroesJourney, ACatapultRollsInUntilItHasTheFieldBeforeIt) {
    // Placed 40 outside the field, so that its way in is part of the test.
    CharacterBase* catapult = spawn(kCatapult, false, kFieldWidth + 40);
    ASSERT_EQ(catapult->getNowActionType(), ActionType::Move);
    // Its attack begins with setting it up.
    ASSERT_TRUE(fightUntil([&] { return catapult->getNowActionType() != ActionType::Move; }, 30));
    const float x = catapult->getPositionX();
    // It halts as soon as the whole of its range lies within the field, and the two seconds after
    // that show that it fires from there without creeping on.
    EXPECT_NEAR(x, kFieldWidth - catapult->getAttackRange2(), 1);
    fightFor(2);
    EXPECT_EQ(catapult->getPositionX(), x);
}

TEST_F(HeroesJourney, TheDropshipLetsTheGuardiansFallOneInEachPassAsItGoesBy) {
    selectUnit(1, kWarrior);
    // The battle lets go of the dropship once it has flown by.
    const engine::WeakPtr<CharacterBase> dropship = spawn(kDropship, true, 100);
    dropship->setPositionY(200);
    dropship->setDropDestX(400);
    dropship->playAction(ActionType::Move);

    // The dropship is on the player's list too and is subtracted. The count is right only as long
    // as it has not left the field, so the last wait below does not use it.
    const auto fallen = [] { return units().getHumanCharactersCount() - 1; };
    ASSERT_TRUE(fightUntil([&] { return fallen() > 0; }, 30));
    EXPECT_EQ(fallen(), 1);
    // The newest unit is at the back of the list. It must have come down at the destination of 400
    // and not at the ship's start at 100.
    EXPECT_NEAR(units().getHumanCharacters().back()->getPositionX(), 400, 10);
    EXPECT_EQ(units().getHumanCharacters().back()->getNowActionType(), ActionType::Drop);
    fightFor(1);
    EXPECT_EQ(fallen(), 2);  // The unit guardian row lets two come down.
    saveScreenshot("heroes-dropship-guardians");
    EXPECT_TRUE(fightUntil([&] { return !dropship || dropship->isDelete(); }, 30));
}

TEST_F(HeroesJourney, TheBeastArchersEagleVanishesAfterAShotAndFadesWithItsRider) {
    CharacterBase* archer = dummy(true, 300, kBeastArcher);
    CharacterBase* eagle = archer->getSummonCharacter();
    ASSERT_NE(eagle, nullptr);
    stepBattle();
    // Its rider's head has moved a little since, in the rest of the step.
    const engine::Vec2 perch = archer->getRigBoneLocalPos("head") + engine::Vec2{-25, 25};
    EXPECT_NEAR(eagle->getPositionX(), perch.x, 3);
    EXPECT_NEAR(eagle->getPositionY(), perch.y, 3);

    eagle->hideSummonCharacter();
    EXPECT_EQ(eagle->getOpacity(), 0);
    // The two looks, at 1.45 s and 1.6 s, enclose the return of the eagle. Full opacity at the
    // second shows that it did not fade in slowly from the first.
    fightFor(1.45f);
    EXPECT_EQ(eagle->getOpacity(), 0);
    fightFor(0.15f);
    EXPECT_EQ(eagle->getOpacity(), 255);  // At once, not by degrees.

    archer->dieSummonCharacter();
    // After the rider's death the eagle remains in full sight at 0.95 s and has vanished at 1.05
    // s, so it goes about one second later.
    fightFor(0.95f);
    EXPECT_EQ(eagle->getOpacity(), 255);
    fightFor(0.1f);
    EXPECT_EQ(eagle->getOpacity(), 0);
}

TEST_F(HeroesJourney, JormungandCrawlsOnlyBetweenTheBeatsOfItsCrawl) {
    CharacterBase* serpent = boss(kJormungand, 1000);
    ASSERT_TRUE(fightUntilAction(serpent, ActionType::Move, 5));
    const std::vector<float>& beats = serpent->getAniTemplate()->m_impactTimes;
    ASSERT_EQ(beats.size(), 2u);

    int advances = 0;
    int halts = 0;
    for (int step = 0; step < 200; ++step) {
        const float x = serpent->getPositionX();
        // The animation time is read after the step, because the movement of a step depends on the
        // time it has reached. Going by the time before it would misjudge the steps at both beats.
        stepBattle();
        const bool between = Util::isInMinMax(serpent->getAniTime(), beats[0], beats[1]);
        EXPECT_EQ(serpent->getPositionX() < x, between) << "at " << serpent->getAniTime();
        (between ? advances : halts) += 1;
    }
    // Both kinds of step must have occurred; otherwise 200 steps that never crossed a beat would
    // pass without testing the crawl.
    EXPECT_GT(advances, 0);
    EXPECT_GT(halts, 0);
}

TEST_F(HeroesJourney, ASpiderLowersItselfOnAThreadAndStandsUpWhereItLands) {
    CharacterBase* spider = flyer(kSpider, {600, 250});
    spider->playAction(ActionType::Drop, ActionArgument::kSpawn);
    stepBattle();
    EXPECT_EQ(units().getUndeadFlyCharacters().size(), 1u);
    // The thread is an unnamed child, found by its picture. It is searched for afresh on each
    // call, as the spider drops it on landing and a kept pointer would then dangle.
    const auto thread = [spider]() -> engine::Node* {
        for (engine::Node* child : spider->getChildren()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getImageName() == "spider_line.png") return child;
        }
        return nullptr;
    };
    ASSERT_NE(thread(), nullptr);

    // From 50 a second, faster by 100 a second every second.
    stepBattle(59);
    float speed = 50;
    float y = 250;
    // With the first step above, 60 steps have passed, and the loop repeats them. Speed grows
    // before the spider moves in each step; the other order would give a slightly higher position
    // than the 0.01 allows.
    for (int step = 0; step < 60; ++step) {
        speed += 100 * battlefield::kStep;
        y -= battlefield::kStep * speed;
    }
    EXPECT_NEAR(spider->getPositionY(), y, 0.01);
    // The thread is stretched by its scale, which must equal the way come down from 250, so that
    // it keeps reaching up to where the spider started.
    EXPECT_NEAR(thread()->getScaleY(), 250 - spider->getPositionY(), 0.01);

    ASSERT_TRUE(fightUntil([&] { return spider->getNowAniType() == AniType::Standup; }, 5));
    EXPECT_EQ(thread(), nullptr);
    // On landing it is set exactly on the height of its lane, not left where the last step of the
    // fall took it.
    EXPECT_EQ(spider->getPositionY(), CharacterManager::getLineHeight(spider->getLineIndex()));
    ASSERT_TRUE(fightUntilAction(spider, ActionType::Stand, 2));
    // While it hangs it is on the list of flyers; once it stands it must have moved to the ground
    // list and be on that one alone.
    EXPECT_EQ(units().getUndeadFlyCharacters().size(), 0u);
    EXPECT_EQ(units().getUndeadCharacters().size(), 1u);
}

TEST_F(HeroesJourney, ASpiderThatLandsAfterTheEndDies) {
    CharacterBase* hanging = flyer(kSpider, {600, 120});
    // The spawn argument makes the difference: with it the spider sinks slowly on its thread,
    // without it the other falls freely. From 400 the free one is down within 0.6 s, while the
    // hanging one at 120 is still in the air.
    hanging->playAction(ActionType::Drop, ActionArgument::kSpawn);
    CharacterBase* falling = flyer(kSpider, {700, 400});
    falling->playAction(ActionType::Drop);
    fightFor(0.2f);
    EXPECT_EQ(falling->getNowActionType(), ActionType::Drop);
    fightFor(0.4f);
    EXPECT_EQ(falling->getNowActionType(), ActionType::Move);  // It falls fast, from ever higher speed.

    // The battle ends while the first spider still hangs. It goes on sinking and dies when it
    // comes down, rather than standing up.
    game().setGameState(GameState::GameOver);
    EXPECT_TRUE(fightUntilAction(hanging, ActionType::Die, 5));
}

TEST_F(HeroesJourney, EachSporeLandsWithItsBlastAndItsSeedling) {
    struct Case {
        int spore;
        int seedlingClass;
        bool drifts;
    };
    for (const Case& kind :
         {Case{kSporePlant, 12, false}, Case{kSporeFirePlant, 17, false}, Case{kSporeCannibal, 40, false},
          Case{kSporeSpiderFire, 15, true}, Case{kSporeScorpionFire, 14, true}}) {
        SCOPED_TRACE(kind.spore);
        restartBattle();
        const WeakPtr<CharacterBase> spore = flyer(kind.spore, {600, 200});
        ASSERT_EQ(spore->getNowActionType(), ActionType::Drop);
        engine::Vec2 last = spore->getPosition();
        ASSERT_TRUE(fightUntil(
            [&] {
                // The last place is noted in each step, because the spore can no longer be asked
                // once it has burst.
                if (!isGone(spore)) last = spore->getPosition();
                return isGone(spore);
            },
            10));
        EXPECT_NEAR(last.y, 80, 1);
        // All start at 600; a spore that drifts has moved more than 100 to the left by the time it
        // lands, and one that does not is still right of 500.
        EXPECT_EQ(last.x < 500, kind.drifts);
        stepBattle();
        // The seedling is looked up by class, at level 1, one step after the burst. It must grow
        // within 5 of the place where the spore came down.
        const CharacterBase* seedling =
            units().findCharacterByID(templates().getCharacterUndeadID(kind.seedlingClass, 1));
        ASSERT_NE(seedling, nullptr);
        EXPECT_NEAR(seedling->getPositionX(), last.x, 5);
    }
}

TEST_F(HeroesJourney, AVanaSporeBurstsInTheAirIntoTwoSpores) {
    const WeakPtr<CharacterBase> vana = flyer(kSporeVana, {600, 320});
    engine::Vec2 last;
    ASSERT_TRUE(fightUntil(
        [&] {
            if (!isGone(vana)) last = vana->getPosition();
            return isGone(vana);
        },
        8));
    EXPECT_GT(last.y, 100);
    ASSERT_EQ(units().getUndeadFlyCharacters().size(), 2u);
    const CharacterBase* left = units().getUndeadFlyCharacters()[0];
    const CharacterBase* right = units().getUndeadFlyCharacters()[1];
    // The list does not promise which half comes first, so the two are put in order by x before
    // they are measured.
    if (left->getPositionX() > right->getPositionX()) std::swap(left, right);
    // The halves start 20 to 30 to either side of the burst, at about its height or up to 10 below
    // it.
    EXPECT_TRUE(Util::isInMinMax(last.x - left->getPositionX(), 20, 30));
    EXPECT_TRUE(Util::isInMinMax(right->getPositionX() - last.x, 20, 30));
    EXPECT_TRUE(Util::isInMinMax(last.y - right->getPositionY(), -1, 10));
    EXPECT_EQ(left->getID(), kSporePlant);
}

TEST_F(HeroesJourney, ASnowSporeThawsOutWhatTheModeAllows) {
    enum class Mode { Stage, Arena, Siege, GuildRaid };
    // In carried and released 0 means none. A spore made from a record sets that unit free;
    // without one the result depends on the mode and, for the player's spore, on the unit selected
    // for class 7.
    struct Case {
        int spore;
        bool humanTeam;
        Mode mode;
        int carried;  // The record that the spore was made from, if any.
        int released;
    };
    selectUnit(7, kWarlord);
    for (const Case& kind :
         {Case{kEnemySnowSpore, false, Mode::Stage, 0, kYeti}, Case{kEnemySnowSpore, false, Mode::Arena, 0, 0},
          Case{kEnemySnowSpore, false, Mode::Siege, kSkeleton, kSkeleton},
          Case{kPlayersSnowSpore, true, Mode::Stage, 0, kWarlord},
          Case{kPlayersSnowSpore, true, Mode::GuildRaid, kWarrior, kWarrior},
          Case{kPlayersSnowSpore, true, Mode::Siege, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} in mode {}", kind.spore, static_cast<int>(kind.mode)));
        restartBattle();
        // All three modes are set anew for each case, since the managers are shared and would
        // otherwise carry the mode of the case before into this one.
        ArenaManager::sharedInstance()->setArenaMode(kind.mode == Mode::Arena);
        MultiGameManager::sharedInstance()->setMultiMode(kind.mode == Mode::Siege);
        GuildDataManager::sharedGuildDataManager()->setGuildRaidMode(kind.mode == Mode::GuildRaid);
        UnitRecord carried;
        if (kind.carried) {
            const int unitClass = templates().findCharacterTemplate(kind.carried)->class_;
            // The record cannot be built by hand here: the unit is first made the player's choice
            // for its class and its record is then fetched from there.
            selectUnit(unitClass, kind.carried);
            carried = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass);
        }

        CharacterBase* victim = dummy(!kind.humanTeam, 600);
        const WeakPtr<CharacterBase> spore =
            units().createCharacter({.templateId = kind.spore, .humanTeam = kind.humanTeam, .record = carried});
        spore->setPosition(600, 200);
        // The lane is read while the spore still falls, to compare it later with that of the unit
        // that takes its place.
        const int lane = spore->getLineIndex();
        ASSERT_TRUE(fightUntil([&] { return isGone(spore); }, 10));
        EXPECT_TRUE(isHurt(victim));  // It bursts and strikes in every mode.

        stepBattle();
        // The victim stands on the other side, so this list holds nothing but what the spore
        // released: one unit, or none when released is 0.
        const CharacterList& side = units().getCharacters(kind.humanTeam);
        if (!kind.released) {
            EXPECT_TRUE(side.empty());
            continue;
        }
        ASSERT_EQ(side.size(), 1u);
        const CharacterBase* released = side.front();
        EXPECT_EQ(released->getID(), kind.released);
        EXPECT_EQ(released->getLineIndex(), lane);
        EXPECT_EQ(released->getPositionY(), CharacterManager::getLineHeight(lane));
        EXPECT_EQ(released->getNowActionType(), ActionType::Stand);
    }
    ArenaManager::sharedInstance()->setArenaMode(false);
    MultiGameManager::sharedInstance()->setMultiMode(false);
    GuildDataManager::sharedGuildDataManager()->setGuildRaidMode(false);
}

TEST_F(HeroesJourney, TheSnowWarlordComesDownFrozenInASporeWhenTheEnemyIsNear) {
    warMachine();
    selectUnit(7, kSnowWarlord);
    dummy(false, 420);
    // The warlord is asked for, but the call gives back the spore, because the enemy at 420 is
    // near enough. The warlord himself appears only after the spore has burst, at the same x.
    const WeakPtr<CharacterBase> spore = units().createSelectedHuman(7, true);
    ASSERT_TRUE(spore);
    EXPECT_EQ(spore->getID(), kPlayersSnowSpore);
    const float x = spore->getPositionX();
    ASSERT_TRUE(fightUntil([&] { return isGone(spore); }, 10));

    stepBattle();
    ASSERT_EQ(units().getHumanCharactersCount(), 1);
    const CharacterBase* warlord = units().getHumanCharacters().front();
    EXPECT_EQ(warlord->getID(), kSnowWarlord);
    EXPECT_NEAR(warlord->getPositionX(), x, 1);
}

TEST_F(HeroesJourney, TheSnowWarlordCountsAnEnemyAsNearWithinTheTolerance) {
    warMachine();
    selectUnit(7, kSnowWarlord);
    const auto* tables = TemplateManager::sharedTemplateManager();
    const SkillTemplate* skill =
        tables->findSkillTemplate(tables->findCharacterTemplate(kSnowWarlord)->skill_appearance);
    ASSERT_TRUE(skill);
    // The enemy stands 0.0005 beyond the skill's distance and still counts as near. Another 0.01,
    // tried below, is too much, and then the warlord comes by himself.
    CharacterBase* enemy = dummy(false, UtilGame::getHumanTankPosX() + skill->distance + 0.0005f);
    EXPECT_EQ(units().createSelectedHuman(7, true)->getID(), kPlayersSnowSpore);

    enemy->setPositionX(enemy->getPositionX() + 0.01f);
    EXPECT_EQ(units().createSelectedHuman(7, true)->getID(), kSnowWarlord);
}

TEST_F(HeroesJourney, ABomberWithoutItsSkillReportsItAndFallsWithoutHarm) {
    expectAssertion(kMissingSkill);
    // The rows give the bomber no skill at all and add a plain warrior with id 2, which serves as
    // the guard.
    loadRows(TemplateType::Character, R"([{"id": 1, "type": 2, "class": 10, "kind": 1, "cha_ani_id": 225001001,
        "resource_name": "undead_bomber", "skin_name": "001_01", "hp": 50, "speed": 55, "att_range": 30, "width": 32,
        "width_half_front": 16, "height": 40},
        {"id": 2, "type": 1, "class": 1, "cha_ani_id": 225001001, "resource_name": "hero_warrior_1", "skin_name": "001_01",
        "hp": 100, "width": 30, "width_half_front": 15, "height": 58}])");
    CharacterBase* guard = dummy(true, 300, 2);
    const WeakPtr<CharacterBase> bomber = flyer(1, {700, 180});
    // The report is due as soon as the bomber is made, before the battle has taken a step and
    // before it dives.
    EXPECT_FALSE(logged(engine::LogLevel::Assertion).empty());
    ASSERT_TRUE(fightUntil([&] { return isGone(bomber); }, 20));
    EXPECT_FALSE(isHurt(guard));
}

TEST_F(HeroesJourney, TheBuilderWorksAlongItsTowerAndFollowsItWhenItMoves) {
    TowerBase* gate = TowerManager::sharedTowerManager()->createTower(
        {.templateId = kGate, .humanTeam = true, .position = {600, 70}}, 50);
    CharacterBase* builder = spawn(kBuilder, true, 600);
    builder->setTargetTower(gate);
    builder->playAction(ActionType::Move);

    const float half = gate->getWidth() / 2;
    std::set<AniType> seen;
    // The condition describes the failure: straying more than 5 beyond either end of the tower.
    // The fight must therefore run out its 30 seconds, and on the way the animations shown are
    // collected.
    ASSERT_FALSE(fightUntil(
        [&] {
            seen.insert(builder->getNowAniType());
            return std::abs(builder->getPositionX() - 600) > half + 5;
        },
        30));
    EXPECT_TRUE(seen.contains(AniType::Move));
    // Walking alone is not enough: one of the two knockback animations must have been played as
    // well while it was at the tower.
    EXPECT_TRUE(seen.contains(AniType::KnockbackSmall) || seen.contains(AniType::KnockbackBig));

    // The tower jumps 300 to the right. One step later the builder must be walking already, and it
    // then has to arrive within the tower's new width.
    gate->setPositionX(900);
    stepBattle();
    EXPECT_EQ(builder->getNowAniType(), AniType::Move);
    EXPECT_TRUE(fightUntil([&] { return std::abs(builder->getPositionX() - 900) <= half; }, 20));
}

TEST_F(HeroesJourney, VillagersIdleAndTheGuideWalksOffTheField) {
    CharacterBase* merchant = spawn(kMerchant, true, 500);
    merchant->playAction(ActionType::Move);
    const WeakPtr<CharacterBase> guide = spawn(kGuide, true, kFieldWidth - 20);
    guide->setFaceRight(true);
    guide->playAction(ActionType::Move);

    ASSERT_TRUE(fightUntil([&] { return isGone(guide); }, 10));
    EXPECT_EQ(merchant->getPositionX(), 500);
    // The array needs its own parentheses. The preprocessor does not see braces as a group and
    // would split the macro's arguments at the comma inside them.
    EXPECT_THAT((std::array{AniType::Stand, AniType::Stand2}), testing::Contains(merchant->getNowAniType()));
}

TEST_F(HeroesJourney, AGuardianOfTheBasePatrolsAroundItsPostUntilItIsCalledOut) {
    // Posted within the field, as the base's towers post them: the field's edge would hold one that patrols past it.
    CharacterBase* guardian = actions::units().createCharacterAtLine({.templateId = kProtectGod, .humanTeam = false},
                                                                     {.position = {900, 160}});
    guardian->playAction(ActionType::Move);
    const float post = guardian->getProtectGodCenterPos().x;
    ASSERT_EQ(post, 900);
    float least = post;
    float most = post;
    fightFor(20);
    // Here too the condition is the failure: the guardian must keep moving for the whole 20
    // seconds while the two ends of its round are recorded.
    ASSERT_FALSE(fightUntil(
        [&] {
            least = std::min(least, guardian->getPositionX());
            most = std::max(most, guardian->getPositionX());
            return guardian->getNowActionType() != ActionType::Move;
        },
        20));
    // The round is not even: from its post at 900 it goes 100 to the left and 50 to the right, so
    // between 800 and 950.
    EXPECT_NEAR(least, post - 100, 1);
    EXPECT_NEAR(most, post + 50, 1);

    guardian->setProtectGodIdle(false);
    const float x = guardian->getPositionX();
    fightFor(1);
    // Once called out it gives up the round and walks left, in one second as far as its speed
    // says.
    EXPECT_NEAR(guardian->getPositionX(), x - guardian->calculateSpeed(), 1);
}

TEST_F(HeroesJourney, AWandererOfTheVillageWalksOnWhileItWouldStandOnAnother) {
    // The whole village is crowded.
    for (float x = 0; x <= kFieldWidth; x += 25) dummy(true, x);
    // The wanderer is a bare node on the ground and not one of the manager's units. The battle
    // does not move it, so the test drives its animation and its movement by hand.
    CharacterBase* hero = ground()->addChild(units().createUnitNode(kFreyr));
    hero->setPosition(600, battlefield::kGroundY);
    ActionMoveVillage wander;
    wander.init(hero);
    wander.enter(0);

    const float margin = hero->getWidthHalfFront() + 50;
    for (int step = 0; step < 6000; ++step) {
        // The animation is advanced before the movement in each step, so the movement works with
        // the time just reached. The wanderer must keep half its width and 50 more from both
        // edges, with 2 to spare for the step in which it turns.
        hero->updateAni(battlefield::kStep);
        wander.update(battlefield::kStep);
        ASSERT_TRUE(Util::isInMinMax(hero->getPositionX(), margin - 2, kFieldWidth - margin + 2));
    }
    const std::vector<std::string> lines = logged(engine::LogLevel::Info);
    // Its path alone does not show that it met the crowd, so the test looks for the choice in the
    // log.
    EXPECT_THAT(lines, testing::Contains(
                           testing::HasSubstr("[ActionMoveVillage::chooseAI] type : 20, m_collisionCount : 101")));
}

TEST_F(HeroesJourney, TheSixAtTheWorldsEndUseEachOfTheirSkillsToItsEnd) {
    expectAssertion(kMissingSkill);  // For the slots that hold none.
    useEverySkill({kTroll, kThor, kNidhogg, kSurt, kTyr, kYmir}, [this](CharacterBase* hero, int skillId) {
        // Stops at once if no attack began, since the next line reads the skill of the current
        // action and there may be none.
        ASSERT_TRUE(hero->isAttackAction());
        EXPECT_EQ(hero->getNowAction()->getSkillTemplate()->id, skillId);
        EXPECT_TRUE(fightUntilAction(hero, ActionType::Stand, 5));
    });
}

TEST_F(HeroesJourney, TheSixAtTheWorldsEndFightTheSameBattleFromTheSameSeed) {
    // Places the same units in the same order for each run, for that order may itself affect the
    // draws. It gives back the recorded battle and one further random number.
    const auto fight = [this](int seed) {
        restartBattle(seed);
        warMachine();
        for (const int x : {300, 420, 540}) spawn(kWarrior, true, static_cast<float>(x), 5);
        ally(kThor, 250);
        ally(kTyr, 200);
        boss(kTroll, 700);
        boss(kSurt, 800);
        boss(kYmir, 900);
        boss(kNidhogg, 1000);
        fightFor(15);
        return std::pair(history(), Util::getRandom(1000000));
    };
    const auto first = fight(5);
    const auto again = fight(5);
    EXPECT_TRUE(sameBattle(first.first, again.first));
    // Equal next numbers show that both battles left the generator in the same state, which can
    // reveal an extra draw that had not yet changed anything on the field.
    EXPECT_EQ(first.second, again.second);
    // A battle from another seed must differ; without this, a comparison that finds all battles
    // alike would pass unnoticed.
    EXPECT_FALSE(sameBattle(first.first, fight(6).first));
}
