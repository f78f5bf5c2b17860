// The fourteen heroes fight with all their skills, as numina on the player's side and as bosses against it, with the
// game's real rows and figures.
#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionRules.h"
#include "battle/heroes/ActionAttackNidhogg.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/BuffKey.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/Util.h"
#include "support/BattlefieldTest.h"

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

constexpr double kEndlessHP = 1e7;

}  // namespace

class HeroesJourney : public BattlefieldTest {
protected:
    HeroesJourney() {
        loadPackagedTables();
        engine::SpriteFrameCache::get().addSheet("effect/effect.plist");
        startBattle();
    }
    ~HeroesJourney() override {
        units().setHumanTank(nullptr);
        units().setUndeadPortal(nullptr);
    }
    void TearDown() override {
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
        hero->setPositionX(x);
        hero->setHPMax(kEndlessHP);
        hero->setHP(kEndlessHP);
        hero->playAction(ActionType::Stand);
        return hero;
    }
    /// A numen on the player's side, which makes its appearance as it comes.
    static CharacterBase* numen(int templateId, float x) {
        return units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
    }
    HumanTank* warMachine() {
        auto* tank = ground()->addChild(HumanTank::create());
        tank->initHumanTank(ground(), {.kind = TankKind::Dwarf, .position = {130, 60}}, false);
        units().setHumanTank(tank);
        return tank;
    }

    static CharacterManager& units() { return actions::units(); }
    static bool isHurt(const CharacterBase* unit) { return unit->getHP() < unit->getHPMax(); }
    static bool isHurt(const HumanTank* tank) { return tank->getHP() < tank->getHPMax(); }
    static int skillClass(const CharacterBase* hero) {
        const SkillTemplate* skill = hero->getNowAction()->getSkillTemplate();
        return skill ? skill->class_ : -1;
    }
    /// Uses the skill in a slot (from 0) afresh.
    static void useSlot(CharacterBase* hero, int slot) {
        hero->playAction(ActionType::Stand);
        hero->playAction(ActionType::Attack, ActionArgument::kFirstSkill + slot, true);
    }
    /// The HP that a unit has lost in each step of the next `seconds`.
    std::vector<double> lossesFor(const CharacterBase* unit, float seconds) {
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
    bool fightUntilAction(const CharacterBase* unit, ActionType type, float seconds = 30) {
        return fightUntil([=] { return unit->getNowActionType() == type; }, seconds);
    }

private:
    std::string m_expectedAssertion;
};

TEST_F(HeroesJourney, GarmrStrikesTheUnitAheadAndTheWarMachineInOneBlow) {
    HumanTank* tank = warMachine();
    CharacterBase* garmr = boss(kGarmr, 330);
    CharacterBase* guard = dummy(true, 260);

    ASSERT_TRUE(fightUntilAction(garmr, ActionType::Attack));
    ASSERT_TRUE(fightUntil([&] { return isHurt(guard); }, 5));
    EXPECT_TRUE(isHurt(tank));
    EXPECT_TRUE(fightUntilAction(garmr, ActionType::Stand, 5));
}

TEST_F(HeroesJourney, AHeroWithAMissingSkillReportsItAndStands) {
    expectAssertion(kMissingSkill);
    CharacterBase* garmr = boss(kGarmr, 600);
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

int slotArgument(int slot) {
    return ActionArgument::kFirstSkill + slot - 1;
}

/// A hero on the player's side that has made its entrance and stands ready.
CharacterBase* ally(int templateId, float x) {
    CharacterBase* hero = actions::units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
    hero->playAction(ActionType::Stand);
    return hero;
}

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
    EXPECT_EQ(dropped, (std::vector<float>{end, end - 100, end - 200, end - 300}));
}

TEST_F(HeroesJourney, NidhoggsBlessingBurnsEveryoneOfThePlayersAndTheWarMachineWhileItsFireLasts) {
    HumanTank* tank = warMachine();
    CharacterBase* nidhogg = boss(kNidhogg, 1000);
    CharacterBase* near = dummy(true, 500);
    CharacterBase* far = dummy(true, 250);
    nidhogg->playAction(ActionType::Attack, slotArgument(3));
    const auto* bless = static_cast<const ActionAttackNidhogg*>(nidhogg->getNowAction());

    ASSERT_TRUE(fightUntil([&] { return bless->isBlessActive(); }, 2));
    EXPECT_FALSE(isHurt(near));
    EXPECT_TRUE(fightUntil([&] { return !bless->isBlessActive(); }, 2));
    EXPECT_TRUE(isHurt(near));
    EXPECT_TRUE(isHurt(far));
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, NidhoggsBlackHoleDrawsInTheUnitsNearHim) {
    CharacterBase* nidhogg = boss(kNidhogg, 1000);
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
    simulateOnly({Part::Units});
    CharacterBase* surt = boss(kSurt, 800);
    surt->playAction(ActionType::Attack, slotArgument(3));
    ASSERT_TRUE(fightUntilAction(surt, ActionType::Stand, 3));

    const std::vector<engine::Vec2> shots = startsOf(kSurtFireball);
    ASSERT_EQ(shots.size(), 3U);
    EXPECT_LT(shots[0].x, surt->getFrontX());
    EXPECT_FLOAT_EQ(shots[0].x - shots[1].x, 40);
    EXPECT_FLOAT_EQ(shots[1].x - shots[2].x, 40);
}

TEST_F(HeroesJourney, ThorAndTyrAreInvincibleThroughTheirEntranceOnly) {
    for (const int id : {kThor, kTyr}) {
        SCOPED_TRACE(id);
        restartBattle();
        CharacterBase* god = numen(id, 300);
        ASSERT_TRUE(god->isAttackAction());
        EXPECT_TRUE(god->isSuper());
        ASSERT_TRUE(fightUntilAction(god, ActionType::Stand, 3));
        EXPECT_FALSE(god->isSuper());
    }
}

TEST_F(HeroesJourney, ThorsStormStrikesAgainAndAgainBetweenItsTwoImpacts) {
    CharacterBase* thor = ally(kThor, 300);
    CharacterBase* enemy = dummy(false, 360);
    thor->playAction(ActionType::Attack, slotArgument(3));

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
    EXPECT_LE(blows, 12);
}

TEST_F(HeroesJourney, ThorsLightningAlsoStrikesAFlyerOverHim) {
    CharacterBase* thor = ally(kThor, 300);
    CharacterBase* flyer = dummy(false, 330, kGargoyle);
    thor->playAction(ActionType::Attack, slotArgument(4));
    EXPECT_TRUE(fightUntil([&] { return isHurt(flyer); }, 2));
}

TEST_F(HeroesJourney, TrollsRoarOpensAPortalAtTheCastlesFrontFromWhichACyclopsSteps) {
    auto* castle = ground()->addChild(engine::make<UndeadPortal>());
    castle->initUndeadPortal(nullptr);
    castle->setPosition(1100, 60);
    units().setUndeadPortal(castle);
    CharacterBase* troll = ally(kTroll, 1000);
    troll->playAction(ActionType::Attack, slotArgument(3));

    const auto cyclops = [&]() -> const CharacterBase* {
        for (const CharacterBase* unit : units().getHumanCharacters()) {
            if (unit->getID() == kCyclops) return unit;
        }
        return nullptr;
    };
    ASSERT_TRUE(fightUntil([&] { return cyclops() != nullptr; }, 3));
    // It joins the field at once, and takes its first step in the same moment.
    EXPECT_NEAR(cyclops()->getPositionX(), castle->getPositionX() - castle->getWidthHalfFront(), 1);
    stepBattle();
    EXPECT_TRUE(troll->hasBuff(kTrollFury));
}

TEST_F(HeroesJourney, TrollsThreeBombsLandEachAHundredFurtherAhead) {
    CharacterBase* troll = boss(kTroll, 800);
    const std::array targets{dummy(true, 700), dummy(true, 600), dummy(true, 500)};
    troll->playAction(ActionType::Attack, slotArgument(4));

    ASSERT_TRUE(fightUntil([&] { return startsOf(kTrollBomb).size() == 3; }, 2));
    ASSERT_TRUE(fightUntil([&] { return startsOf(kTrollBomb).empty(); }, 3));
    for (const CharacterBase* target : targets) EXPECT_TRUE(isHurt(target)) << target->getPositionX();
}

TEST_F(HeroesJourney, TyrWeighsHisSkillsByTheDistanceToTheEnemy) {
    // The second draw of his choice decides whether he takes his rare last skill.
    const auto seedWhoseSecondDraw = [](bool rare) {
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
    for (const Case& test : {Case{200, false, 1}, Case{100, false, 2}, Case{100, true, 3}, Case{200, true, 3}}) {
        SCOPED_TRACE(test.distance);
        SCOPED_TRACE(test.rare);
        restartBattle();
        CharacterBase* tyr = ally(kTyr, 300);
        dummy(false, 300 + test.distance);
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
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        // He has no entrance, which he reports when he joins the player's side.
        if (human) expectAssertion(kMissingSkill);
        CharacterBase* ymir = human ? ally(kYmir, 600) : boss(kYmir, 600);
        ymir->playAction(ActionType::Attack, slotArgument(2));
        ASSERT_TRUE(fightUntilAction(ymir, ActionType::Stand, 3));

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
    wall->setPositionX(540);
    ymir->playAction(ActionType::Attack, slotArgument(4));

    ASSERT_TRUE(fightUntil([&] { return ymir->hasBuff(kYmirFireWall); }, 2));
    EXPECT_TRUE(fightUntil([&] { return isHurt(near); }, 3));
    EXPECT_TRUE(fightUntil([&] { return wall->getHP() < wall->getHPMax(); }, 3));
}
TEST_F(HeroesJourney, EachNumenIsInvincibleWhileItAppearsAndThenFights) {
    for (const int god : {kHeimdallr, kFreyja, kFreyr, kElune}) {
        SCOPED_TRACE(god);
        restartBattle();
        CharacterBase* enemy = dummy(false, 470);
        CharacterBase* numen = HeroesJourney::numen(god, 300);
        ASSERT_NE(numen, nullptr);
        EXPECT_EQ(numen->getNowActionType(), ActionType::Attack);
        EXPECT_TRUE(numen->isSuper());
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
    EXPECT_FLOAT_EQ(freyr->getPositionX(), 400 - 139);
    EXPECT_FALSE(freyr->isSuper());
    stepBattle();
    const auto& humans = units().getHumanCharacters();
    EXPECT_TRUE(std::ranges::any_of(humans, [](const CharacterBase* unit) { return unit->row().isGullinbursti(); }));
}

TEST_F(HeroesJourney, FreyrCutShortInHisAppearanceCanBeSeenAndHurt) {
    CharacterBase* freyr = numen(kFreyr, 400);
    fightFor(0.3f);
    freyr->playAction(ActionType::Damage, ActionArgument::kKnockbackSmall, true);
    EXPECT_TRUE(freyr->isVisible());
    EXPECT_FALSE(freyr->isSuper());
}

TEST_F(HeroesJourney, FreyjasCatStrikesAUnitOnItsPathOnceEachWay) {
    CharacterBase* freyja = boss(kFreyja, 700);
    freyja->setForceStand(true);
    useSlot(freyja, 0);
    ASSERT_EQ(skillClass(freyja), 33);
    const float out = freyja->getAniTemplate()->m_impactTimes[0];
    ASSERT_TRUE(fightUntil([&] { return freyja->getAniTime() > out; }));
    CharacterBase* victim = dummy(true, freyja->getRigBoneWorldPos("cat_bone").x);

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

    freyja->setPositionX(tank->getPositionX() + tank->getWidthHalfFront());
    useSlot(freyja, 0);
    fightFor(2);
    EXPECT_TRUE(isHurt(tank));
}

TEST_F(HeroesJourney, HeimdallrLiftsTheFoesBeforeHimButNoBoss) {
    CharacterBase* heimdallr = numen(kHeimdallr, 300);
    ASSERT_TRUE(fightUntil([&] { return !heimdallr->isSuper(); }, 5));
    heimdallr->setForceStand(true);
    CharacterBase* near = dummy(false, 360);
    CharacterBase* farther = dummy(false, 420);
    CharacterBase* garmr = boss(kGarmr, 400);
    CharacterBase* beyond = dummy(false, 700);

    useSlot(heimdallr, 1);
    ASSERT_EQ(skillClass(heimdallr), 58);
    ASSERT_TRUE(fightUntil([&] { return near->getNowActionType() == ActionType::Levitation; }, 2));
    EXPECT_EQ(farther->getNowActionType(), ActionType::Levitation);
    EXPECT_NE(garmr->getNowActionType(), ActionType::Levitation);
    EXPECT_NE(beyond->getNowActionType(), ActionType::Levitation);
    EXPECT_TRUE(heimdallr->isSuper());
    EXPECT_TRUE(fightUntil([&] { return isHurt(near); }, 5));
}

TEST_F(HeroesJourney, HeimdallrCallsTheWhirlwindOnlyWithAFoeNear) {
    CharacterBase* heimdallr = boss(kHeimdallr, 900);
    heimdallr->setForceStand(true);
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
    EXPECT_NEAR(MissileManager::sharedMissileManager()->getMissiles().front()->getPositionX(), 650, 20);
}

TEST_F(HeroesJourney, AHeroThatFightsOnlyInPlayStandsOutsideItWithoutDrawing) {
    CharacterBase* elune = boss(kElune, 700);
    game().setGameState(GameState::Ready);
    game().setRandomSeed(7);
    elune->playAction(ActionType::Attack);
    EXPECT_EQ(elune->getNowActionType(), ActionType::Stand);
    const int next = Util::getRandom(1000);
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
            game().setRandomSeed(seed);
            const int draw = Util::getRandom(100);
            game().setRandomSeed(seed);
            hero->playAction(ActionType::Stand);
            hero->playAction(ActionType::Attack);
            const int expected = hero == garmr ? (draw <= 40 ? 1 : 0) : (draw <= 60 ? 0 : 1);
            EXPECT_EQ(hero->getNowAction()->getSkillTemplate()->id, hero->getSkillID(expected))
                << "draw " << draw << (hero == garmr ? " for Garmr" : " for Freyja");
        }
    }
}
