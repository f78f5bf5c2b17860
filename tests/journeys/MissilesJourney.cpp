// The packaged missiles on a small field, with a war machine, a castle and units that stand still unless a test says
// otherwise.
#include <deque>

#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileLaserBeam.h"
#include "battle/missiles/MissileManager.h"
#include "battle/missiles/MissileTowerOrb.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Util.h"
#include "support/BattlefieldTest.h"
#include "support/Journey.h"

using namespace engine;

namespace {

constexpr int kSkeleton = 110203101;
constexpr int kGargoyle = 110208101;

constexpr int kArrow = 252000001;
constexpr int kBlast = 250911001;
constexpr int kTankShell = 250200001;
constexpr int kTankBolt = 250100551;
constexpr int kSkeletonBullet = 250700001;

// 200 blows of kPower fit into this, so a unit lives through a whole test and its lost life can be
// read back as a number of hits.
constexpr double kFullHP = 100000;
constexpr float kPower = 500;

MissileManager& missiles() {
    return *MissileManager::sharedMissileManager();
}

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

/// The rows numbered 25 TT CC 00N.
std::vector<const MissileTemplate*> stockRows() {
    std::vector<const MissileTemplate*> rows;
    // Each block of a thousand is entered at its first number and walked upwards until a number
    // has no row, so rows behind a gap in the numbering are not found.
    for (int first = 250100001; first < 253200000; first += 1000) {
        for (int id = first; const MissileTemplate* row = templates().findMissileTemplate(id); ++id)
            rows.push_back(row);
    }
    return rows;
}

// Gives back null when the row's type has no class. The missile starts at `from` moved by the
// row's own offset, so a test that needs an exact place sets the position again afterwards.
MissileBase* fire(const MissileTemplate& row, Vec2 from, bool humanTeam = true,
                  MissileOwnerType owner = MissileOwnerType::Character) {
    MissileOwnerData shooter{.ownerType = owner, .humanTeam = humanTeam, .damage = {.attackPower = kPower}};
    return missiles().createMissile(&row, shooter, from, humanTeam, battlefield::kMissileZ);
}

/// Fires it at whoever stands near `targetX`, and does for it what its kind of shooter would.
void shootAt(const MissileTemplate& row, float targetX, bool humanTeam) {
    // The shot starts 150 short of the target on its shooter's side, so a human's shot at 600 is
    // fired from 450 and one of the undead from 750.
    const float ahead = battlefield::forward(humanTeam);
    const Vec2 target{targetX, 70};
    MissileBase* shot = fire(row, target - Vec2{ahead * 150, 0}, humanTeam);
    // The kinds named here need a speed, a target or a place from their shooter before the first
    // step. All others fly by what their row says and fall through to the default.
    switch (shot->getType()) {
        case MissileType::TankArrow:
        case MissileType::TankCannon:
        case MissileType::TankIceCannon:
        case MissileType::UndeadCastleCannon:
        case MissileType::MultiArrow: return shot->setVelocity({ahead * 30, 25});
        case MissileType::Parabola: return shot->setParabola(target, 40);
        case MissileType::LaserBeam:
            return static_cast<MissileLaserBeam*>(shot)->startLaserBeam(target + Vec2{100, 200}, target);
        case MissileType::TowerOrb:
        case MissileType::AllianceOrb:
        case MissileType::SilentOrb:
        case MissileType::UndeadOrb:
            // The height has to be set before playAction, because the time an orb takes to come
            // down depends on how high it starts.
            shot->setPositionY(200);
            return static_cast<MissileTowerOrb*>(shot)->playAction(targetX);
        case MissileType::TowerArrow:
        case MissileType::TowerCannon: return shot->setPosition(targetX, 64);
        case MissileType::LuneStone: return shot->setPosition(target);
        default: return;
    }
}

}  // namespace

// Only missiles and towers are stepped by default, so units neither walk nor fight back, and every
// loss of life comes from the shot under test. Tests that need units to move, be pulled or receive
// buffs widen this with simulateOnly.
class MissilesJourney : public BattlefieldTest {
protected:
    // The tables come first, since the battle, the bases and the rows are all built from them. The
    // bases come last, because they are added to the ground of the battle that has just started.
    void SetUp() override {
        loadPackagedTables();
        AnimationResourceManager::sharedInstance()->initAnimation();
        startBattle(R"({"castle_type": 101, "castle_hp": 1000000, "max_damage": 10000})");
        simulateOnly({Part::Missiles, Part::Towers});
        raiseBases();
    }

    // A test that provokes an assertion on purpose has to empty the log itself, or it fails here.
    // The managers are shared between tests, so what is left in them is removed, and this happens
    // while the rows in m_rows still exist.
    void TearDown() override {
        BattlefieldTest::TearDown();
        EXPECT_EQ(logged(LogLevel::Assertion), std::vector<std::string>{});
        missiles().delAll();
        units().reset();
    }

    // Both bases are added to the ground and also made known to the unit manager, through which
    // shots find them. The war machine stands at 130 and the castle at 1100, which leaves the
    // field between them free for the tests' units.
    void raiseBases() {
        m_tank = ground()->addChild(HumanTank::create());
        m_tank->initHumanTank(ground(), {.kind = TankKind::Dwarf, .position = {130, 60}}, false);
        units().setHumanTank(m_tank);
        m_castle = ground()->addChild(make<UndeadPortal>());
        m_castle->initUndeadPortal(nullptr);
        m_castle->setPosition(1100, 60);
        units().setUndeadPortal(m_castle);
    }

    // Missiles and units go before the bases, and the bases before the battle is started anew, so
    // nothing stays behind that refers to a node already removed. Rows from rowOf survive a
    // restart, and references to them stay good.
    void restart(int seed) {
        missiles().delAll();
        units().reset();
        removeAndClear(m_tank);
        removeAndClear(m_castle);
        restartBattle(seed);
        raiseBases();
    }

    // The most is raised before the life itself, so the life is at no moment above it. With
    // `humanTeam` the same skeleton simply stands on the other side.
    static CharacterBase* stand(float x, bool humanTeam = false, int id = kSkeleton) {
        CharacterBase* unit = spawn(id, humanTeam, x);
        unit->setHPMax(kFullHP);
        unit->setHP(kFullHP);
        return unit;
    }

    /// How many whole hits it has taken. Its armour takes a little off each.
    static int hitsOn(const CharacterBase* unit) {
        // Rounding makes up for the armour: a loss of 985 is 1.97 blows and counts as 2. This only
        // works for shots of kPower; a blow of 100 would round to 0.
        return static_cast<int>(std::lround((kFullHP - unit->getHP()) / kPower));
    }

    // Keeps the order of the list, so an expected {1, 0} speaks of the first and the second unit
    // as they were put down.
    static std::vector<int> hitsOn(const CharacterList& list) {
        std::vector<int> hits;
        for (const CharacterBase* unit : list) hits.push_back(hitsOn(unit));
        return hits;
    }

    /// A copy of a packaged row, which the test may change.
    MissileTemplate& rowOf(int id) { return m_rows.emplace_back(*templates().findMissileTemplate(id)); }

    // Waits for the whole field to empty, which includes blasts and waves that a shot sets off.
    // False means that something was still there when the time ran out.
    bool allEnd() {
        return fightUntil([] { return missiles().getMissiles().empty(); }, 10);
    }

    HumanTank* m_tank = nullptr;
    UndeadPortal* m_castle = nullptr;
    // A deque leaves its earlier elements in place when one is added at the end. Tests hold a
    // reference to one row while they ask for the next, and missiles are given the row's address,
    // so a vector would not do here.
    std::deque<MissileTemplate> m_rows;
};

// The fourth unit shows that the arrow ends at its count. The ones show that a unit is not struck
// again while the arrow is still passing through it.
TEST_F(MissilesJourney, AnArrowPiercesItsCountOfUnitsOnceEach) {
    const CharacterList line{stand(500), stand(540), stand(580), stand(620)};
    MissileTemplate& arrow = rowOf(kArrow);
    arrow.att_count = 3;
    fire(arrow, {400, 70});
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(hitsOn(line), (std::vector{1, 1, 1, 0}));
}

TEST_F(MissilesJourney, AStraightShotsSpriteTrailsItsPointAboveTheMissilesOtherChildren) {
    for (const int id : {kArrow, 252015001}) {
        const MissileBase* shot = fire(rowOf(id), {400, 70});
        ASSERT_EQ(shot->getChildrenCount(), 1) << id;
        const Node* sprite = shot->getChildren().front();
        EXPECT_EQ(sprite->getZOrder(), 2) << id;
        // An anchor of 1 puts the right edge of the picture on the missile's position, so the
        // arrow's art lies behind its tip; the other shot is centred on its position.
        EXPECT_EQ(sprite->getAnchorPoint().x, id == kArrow ? 1 : 0.5f) << id;
    }
}

TEST_F(MissilesJourney, AWarMachineBoltPiercesItsCountAndStillComesDown) {
    // With a count of 0 the bolt strikes nobody, yet it has to come down and leave the field like
    // the other.
    for (const int count : {2, 0}) {
        const CharacterList line{stand(520), stand(540), stand(560), stand(580)};
        MissileTemplate& bolt = rowOf(kTankBolt);
        bolt.att_count = count;
        fire(bolt, {400, 90}, true, MissileOwnerType::HumanTank)->setVelocity({30, 0});
        ASSERT_TRUE(allEnd()) << count;
        EXPECT_EQ(hitsOn(line), count == 2 ? (std::vector{1, 1, 0, 0}) : (std::vector{0, 0, 0, 0})) << count;
        // Clears this round's units away, or the next bolt would meet them as well.
        units().reset();
    }
}

TEST_F(MissilesJourney, AShotFacingLeftIsMirroredAndSparesItsOwnSide) {
    const CharacterList line{stand(450), stand(400, true)};
    // The arrow's offset of 20 is turned round with the shot: 500 - 20 = 480, where one facing
    // right from 400 starts at 420.
    EXPECT_EQ(fire(rowOf(kArrow), {500, 70}, false)->getPositionX(), 480);
    ASSERT_TRUE(allEnd());
    // The unit at 450 is of the shooter's own side and is passed by; the human behind it at 400 is
    // struck.
    EXPECT_EQ(hitsOn(line), (std::vector{0, 1}));
}

TEST_F(MissilesJourney, OnlyAnAimedArrowHitsAFlyer) {
    CharacterBase* flyer = stand(600, false, kGargoyle);
    fire(rowOf(kArrow), {400, 70});
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(hitsOn(flyer), 0);

    // The same shot from the same place now hits, so the aim at an air target is what makes the
    // difference, not the path or the distance.
    fire(rowOf(kArrow), {400, 70})->setAirTargetPos(flyer->getPosition());
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(hitsOn(flyer), 1);
}

TEST_F(MissilesJourney, ABoomerangHitsOnBothLegs) {
    CharacterBase* unit = stand(500);
    fire(rowOf(252300001), {400, 70});
    ASSERT_TRUE(allEnd());
    // One hit on the way out and one on the way back: the turn lets the boomerang strike a unit it
    // has already struck.
    EXPECT_EQ(hitsOn(unit), 2);
}

TEST_F(MissilesJourney, OnlyAPlayersBoomerangCountsAReturnThatFallsJustShortAsHome) {
    for (const bool humanTeam : {true, false}) {
        MissileTemplate& boomerang = rowOf(252300001);
        // Without acceleration the speed set below is the whole of the movement, and one step
        // covers just 0.0005.
        boomerang.accel_x = 0;
        MissileBase* shot = fire(boomerang, {400, 70}, humanTeam);
        // Steps away from its start by less than the shared tolerance, and no further.
        shot->setVelocity({battlefield::forward(humanTeam) * 0.0005f / battlefield::kStep, 0});
        stepBattle();
        // Only the pointer is compared and the shot itself is not read, as it may already be gone.
        // A player's boomerang has left the list by now, while an enemy's is still flying.
        EXPECT_EQ(std::ranges::find(missiles().getMissiles(), shot) == missiles().getMissiles().end(), humanTeam)
            << humanTeam;
        missiles().delAll();
        stepBattle();
    }
}

TEST_F(MissilesJourney, AThrownStoneTurnsFromUprightWhateverItsStartAngle) {
    for (const int id : {252200001, 250600001}) {
        MissileTemplate& stone = rowOf(id);
        stone.angle = 30;
        // Despite its name this works as a steady rate: after three steps the picture has turned
        // by 3 * 600 * kStep. Had the start angle of 30 counted, the result would be 30 off.
        stone.angle_accel = 600;
        MissileBase* shot = fire(stone, {400, 150});
        if (shot->getType() == MissileType::Parabola) shot->setParabola({600, 65}, 40);
        const auto* picture = dynamic_cast<const Sprite*>(shot->getChildren().at(0));
        ASSERT_NE(picture, nullptr) << id;
        stepBattle(3);
        EXPECT_NEAR(picture->getRotation(), 3 * 600 * battlefield::kStep, 0.01f) << id;
    }
}

TEST_F(MissilesJourney, AFireBurnsEveryoneInItAtEachTick) {
    const CharacterList line{stand(495), stand(505)};
    MissileTemplate& fireball = rowOf(252117001);
    fireball.att_count = 1;
    // Standing still keeps the fire over both units for as long as it burns.
    fireball.m_velocity = 0;
    fireball.duration = 2.8f;
    fire(fireball, {480, 70});
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(hitsOn(line), (std::vector{6, 5}));  // The landing itself has room for one.
}

TEST_F(MissilesJourney, AClusterBombFiresThreeFollowUpsThatStartAStepLater) {
    MissileBase* bomb = fire(rowOf(252254001), {600, 70}, false);
    bomb->setParabola({400, 70}, 50);

    std::vector<float> places;
    // The length of the history ends the loop if the blasts do not come, so a failure shows as a
    // short list and not as a test that hangs.
    while (places.size() < 3 && history().size() < 200) {
        stepBattle();
        MissileBase* newest = missiles().getMissiles().back();
        const float x = std::round(newest->getPositionX());
        // A blast stays in the list for more than one step, so it is only noted when its place
        // differs from the last one noted. The follow-ups land 60 apart, against the bomb's
        // direction of 400, 340, 280.
        if (newest->getID() == kBlast && (places.empty() || places.back() != x)) places.push_back(x);
    }
    EXPECT_EQ(places, (std::vector<float>{400, 340, 280}));
    EXPECT_TRUE(allEnd());
}

TEST_F(MissilesJourney, WhatIsThrownMayLeaveATowerAUnitOrAWave) {
    constexpr int kPoisonBall = 252234001;
    constexpr int kSporeEgg = 252240001;
    constexpr int kWaveEgg = 252255001;
    // Units and events have to run too, since a unit or a wave left behind would otherwise not
    // come onto the field.
    simulateOnly({Part::Units, Part::Missiles, Part::Towers, Part::Events});
    for (const int id : {kPoisonBall, kSporeEgg, kWaveEgg}) shootAt(rowOf(id), 700, false);
    fightFor(1.5f);

    const TowerList& towers = TowerManager::sharedTowerManager()->getTowers();
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_NEAR(towers.front()->getPositionX(), 700, 1);
    // Ground units and flyers are counted apart, so both counts are added up to find whatever was
    // left.
    EXPECT_EQ(units().getUndeadCharactersCount() + units().getUndeadFlyCharactersCount(), 2);
}

TEST_F(MissilesJourney, ADeferredMissileSitsOutTheNextStep) {
    MissileOwnerData shooter;
    // The last argument defers the missile: it is made at once and can be used through the
    // pointer, but it only joins the list during the next step.
    MissileBase* arrow = missiles().createMissile(&rowOf(kArrow), shooter, {400, 70}, true, 7, true);
    EXPECT_EQ(shooter.drawOrder, 7);  // The shooter's own record takes the draw order.
    EXPECT_TRUE(missiles().getMissiles().empty());
    stepBattle();
    // Still at its start, 400 plus the offset of 20: the step that takes it in does not move it.
    EXPECT_EQ(arrow->getPositionX(), 420);
    stepBattle();
    EXPECT_GT(arrow->getPositionX(), 420);
}

TEST_F(MissilesJourney, ABonusFromABuffRowTakesItsShareOfTheTargetsLifeOrAFlatAmount) {
    struct Case {
        int buff;  // Of class 1 (10 % of the most), 3 (-35 % of what is lost) or 4 (30 flat).
        int rate;
        double hp;
        float bonus;
        long long draws;
    };
    // Of a most of 1000 with 400 left, a tenth of the most is 100, and -35 % of the 600 lost is
    // -210. At full life nothing is lost, so the bonus is 0, although the chance is still drawn.
    for (const auto& [buff, rate, hp, bonus, draws] :
         {Case{230101451, 100, 400, 100, 1}, Case{230101451, 0, 400, 0, 0}, Case{230203551, 100, 1000, 0, 1},
          Case{230203551, 100, 400, -210, 1}, Case{230104551, 100, 400, 30, 1}, Case{0, 100, 400, 0, 0}}) {
        MissileTemplate& row = rowOf(kArrow);
        row.add_buff = buff;
        row.add_buff_rate = rate;
        const MissileBase* shot = fire(row, {400, 70});
        const long long before = Util::getRandomCallCount();
        EXPECT_FLOAT_EQ(shot->calculateAddBuffDamage(1000, hp), bonus) << buff << " at " << hp;
        // The number of draws matters as much as the bonus: one draw more or less would shift all
        // later random numbers of a battle with the same seed. A rate of 0 or no buff at all takes
        // no draw.
        EXPECT_EQ(Util::getRandomCallCount() - before, draws) << buff << " at rate " << rate;
        missiles().delAll();
    }
}

TEST_F(MissilesJourney, AnAreaBlastHurtsNoMoreUnitsThanItsCount) {
    struct Case {
        int id;
        int count;
        std::vector<int> hits;
    };
    constexpr int kSplashingArrow = 252033001;
    constexpr int kLandingBomb = 252253001;  // It only acts where it lands.
    constexpr int kDragonStone = 250600001;
    // With a count of 0 the splashing arrow still hurts the unit it runs into, as that is its own
    // strike and not the blast. The bomb and the stone have nothing but their blast, so there a
    // count of 0 hurts nobody.
    for (const auto& [id, count, hits] :
         {Case{kSplashingArrow, 0, {1, 0}}, Case{kSplashingArrow, 2, {1, 1}}, Case{kLandingBomb, 0, {0, 0}},
          Case{kLandingBomb, 1, {1, 0}}, Case{kDragonStone, 0, {0, 0}}, Case{kDragonStone, 1, {1, 0}}}) {
        const CharacterList pair{stand(500), stand(510)};
        MissileTemplate& row = rowOf(id);
        row.att_count = count;
        // Wide enough for both units, which stand 10 apart, so the count alone decides how many
        // are hurt.
        row.m_scope = 100;
        row.scope_cid = 0;
        row.link_missile_id = 0;
        if (id == kDragonStone) {
            // Without its offset the stone goes straight up from 505 and comes down between the
            // two units.
            row.offset = {};
            fire(row, {505, 70})->setVelocity({0, 100});
        } else {
            MissileBase* shot = fire(row, {400, 70});
            if (id == kLandingBomb) shot->setParabola({505, 65}, 40);
        }
        ASSERT_TRUE(allEnd()) << id;
        EXPECT_EQ(hitsOn(pair), hits) << id << " of count " << count;
        units().reset();
    }
}

TEST_F(MissilesJourney, ATowerOrbTakesBetweenFourAndSevenTenthsOfASecondToComeDown) {
    constexpr int kOrb = 251800001;
    // These times fit a fall of height / 800 seconds held between 0.4 and 0.7: 240 gives 0.3 and
    // is raised to 0.4, 400 gives 0.5, and 800 gives 1 and is cut to 0.7.
    for (const auto& [height, seconds] : {std::pair{240.f, 0.4f}, std::pair{400.f, 0.5f}, std::pair{800.f, 0.7f}}) {
        MissileBase* orb = fire(rowOf(kOrb), {600, 0}, false, MissileOwnerType::Tower);
        orb->setPosition(600, battlefield::kGroundY + height);
        static_cast<MissileTowerOrb*>(orb)->playAction(600);
        int steps = 0;
        while (!missiles().getMissiles().empty() && steps < 100) {
            stepBattle();
            ++steps;
        }
        // Steps are whole, and setting off and landing may each take one, hence a tolerance of
        // two.
        EXPECT_NEAR(static_cast<float>(steps) * battlefield::kStep, seconds, 2 * battlefield::kStep) << height;
    }
}

TEST_F(MissilesJourney, ABlackHolePullsAndHurtsItsCountOfUnits) {
    const CharacterList line{stand(560), stand(570), stand(580), stand(590)};
    // The pull moves units, so they have to be stepped as well.
    simulateOnly({Part::Units, Part::Missiles});
    fire(rowOf(250961001), {650, 70});
    fightFor(2);
    EXPECT_EQ(hitsOn(line), (std::vector{1, 1, 1, 0}));
    // The first unit stood at 560 and has been drawn more than 40 towards the hole; the fourth,
    // though nearest to it, is beyond the count and unhurt.
    EXPECT_GT(line.front()->getPositionX(), 600);
}

TEST_F(MissilesJourney, ALureBringsTheFirstUnitOver) {
    const CharacterList line{stand(500), stand(600)};
    simulateOnly({Part::Units, Part::Missiles});
    fire(rowOf(252700001), {400, 70});
    ASSERT_TRUE(allEnd());
    // Being lured changes the unit's side. Only the first unit on the way is taken, and the second
    // stays with the undead.
    EXPECT_TRUE(line[0]->isHumanTeam());
    EXPECT_FALSE(line[1]->isHumanTeam());
}

TEST_F(MissilesJourney, TheWarMachinesShellTakesAHundredthOffTheCastle) {
    fire(rowOf(kTankShell), {950, 150}, true, MissileOwnerType::HumanTank)->setVelocity({40, 20});
    ASSERT_TRUE(allEnd());
    // A shell of 500 takes 5 off the castle, where a unit would lose nearly the whole 500.
    EXPECT_FLOAT_EQ(m_castle->getHPMax() - m_castle->getHP(), kPower / 100);
}

TEST_F(MissilesJourney, AScopedShotReachesTheCastleWithinItsWindowOrFiftyWhenItHasNone) {
    struct Case {
        int scope;
        float shortOfFront;
        bool reached;
    };
    // The window lies half on each side of the front. A scope of 0 or below counts as 50, which
    // reaches 25: 20 short is in, 30 short is out. A scope of 80 reaches 40, and a scope of 1 only
    // half a unit.
    for (const auto [scope, shortOfFront, reached] : {Case{-1, 20, true}, Case{-1, 30, false}, Case{0, 20, true},
                                                      Case{0, 30, false}, Case{1, 20, false}, Case{80, 30, true}}) {
        MissileTemplate& row = rowOf(kArrow);
        row.collision_type = static_cast<int>(MissileCollisionType::Scope);
        row.m_scope = scope;
        row.scope_cid = 0;
        MissileBase* shot = fire(row, {m_castle->getFrontX() - shortOfFront - row.offset.x, 150});
        shot->setPositionX(m_castle->getFrontX() - shortOfFront);
        // Asked directly and without a step, so the shot is judged exactly where it was put and
        // does not move first.
        EXPECT_EQ(units().checkDamageUndeadPortalByMissile(shot), reached) << scope << " " << shortOfFront;
        EXPECT_EQ(shot->isDelete(), reached);
        missiles().delAll();
    }
}

TEST_F(MissilesJourney, TheCastlesShellHurtsTheWarMachine) {
    fire(rowOf(251400001), {300, 200}, false, MissileOwnerType::Tower)->setVelocity({-40, 20});
    ASSERT_TRUE(allEnd());
    EXPECT_LT(m_tank->getHP(), m_tank->getHPMax());
}

TEST_F(MissilesJourney, AShellThatFallsPlumbStillLands) {
    CharacterBase* unit = stand(500);
    // With no speed at all there is no direction of flight to go by, and the shell must still fall
    // onto the unit below and end.
    fire(rowOf(kTankShell), {500, 250})->setVelocity({});
    ASSERT_TRUE(allEnd());
    EXPECT_EQ(hitsOn(unit), 1);
}

TEST_F(MissilesJourney, AnIceShellSendsItsWavesForward) {
    const CharacterList line{stand(450), stand(500), stand(620), stand(670)};
    MissileTemplate& shell = rowOf(250304001);
    shell.buff_rate = -1;
    shell.m_scope = 40;
    fire(shell, {500, 100})->setVelocity({});
    ASSERT_TRUE(allEnd());
    // The unit at 500 is struck by the shell and the one at 620 by a wave ahead of it. Nothing
    // goes back to 450, and 670 lies beyond what the waves reach.
    EXPECT_EQ(hitsOn(line), (std::vector{0, 1, 1, 0}));
}

TEST_F(MissilesJourney, ATowerStopsAnArrowAndTakesAStrikeOnce) {
    constexpr int kPalisade = 130101001;
    constexpr int kRapidStrike = 250932001;
    MissileTemplate& strike = rowOf(kRapidStrike);
    TowerBase* wall =
        TowerManager::sharedTowerManager()->createTower({.templateId = kPalisade, .position = {500, 70}}, 0);
    CharacterBase* sheltered = stand(600);
    const auto shoot = [](const MissileTemplate& row, float x) {
        MissileOwnerData shooter{.damage = {.attackPower = 100}};
        missiles().createMissile(&row, shooter, {x, 80}, true, 0);
    };

    shoot(rowOf(kArrow), 400);
    ASSERT_TRUE(allEnd());
    // What one shot takes off the wall is measured here and not written down, and it serves as the
    // measure for the strike below, which has the same attack power.
    const int blow = wall->getHPMax() - wall->getHP();
    EXPECT_GT(blow, 0);
    // The wall at 500 stands between the shooter and this unit, so the arrow must have ended
    // there.
    EXPECT_EQ(sheltered->getHP(), kFullHP);

    // Without its offset the strike begins at 490, right at the wall.
    strike.offset = {};
    shoot(strike, 490);
    ASSERT_TRUE(allEnd());
    // One further blow and no more, though the strike may touch the wall during several steps.
    EXPECT_EQ(wall->getHPMax() - wall->getHP(), 2 * blow);
}

TEST_F(MissilesJourney, AHealingShellBuffsItsOwnSideAndATotemTheOther) {
    constexpr int kHealingShell = 250294001;
    constexpr int kTotem = 250962001;
    CharacterBase* ally = stand(500, true);
    CharacterBase* foe = stand(500);
    const auto holds = [](CharacterBase* unit, const MissileTemplate& row) {
        return unit->findBuffOnlyType(static_cast<BuffType>(templates().findBuffTemplate(row.buff1)->type)) != nullptr;
    };
    // A buff given by a missile only takes hold when the units are stepped, which the fixture
    // leaves out. So the units get two steps alone, with the missiles at rest, and then the
    // missiles go on.
    const auto letBuffsArrive = [this] {
        simulateOnly({Part::Units});
        stepBattle(2);
        simulateOnly({Part::Missiles});
    };

    const MissileTemplate& shell = rowOf(kHealingShell);
    fire(shell, {500, 100})->setVelocity({});
    ASSERT_TRUE(allEnd());
    // Ally and foe stand on the same spot, so this shows that the shell does not hurt the other
    // side where it lands.
    EXPECT_EQ(foe->getHP(), kFullHP);
    letBuffsArrive();
    EXPECT_TRUE(holds(ally, shell));
    EXPECT_FALSE(holds(foe, shell));

    const MissileTemplate& totem = rowOf(kTotem);
    fire(totem, {500, 70});
    fightFor(2);
    letBuffsArrive();
    EXPECT_TRUE(holds(foe, totem));
    EXPECT_FALSE(holds(ally, totem));
}

TEST_F(MissilesJourney, WhatAHitSetsOffJoinsTheFieldAfterTheWalk) {
    loadRows(TemplateType::Skill, R"([{"id": 1, "type": 3, "missile_shoot_type": 1, "missile_id": 252000001}])");
    // With only 1000 of life, a single arrow of 500 takes a large share off the castle, which sets
    // off the event that fires a missile at 600.
    startBattle(R"({"castle_type": 101, "castle_hp": 1000, "max_damage": 10000,
                    "event1_type": 2, "event1_id": 1, "event1_pos_x": 600, "event1_value": 0.9})");
    // The castle raised by SetUp belongs to the earlier battle; this raises one for the new
    // battle.
    restart(1);
    fire(rowOf(kArrow), {1090, 70});
    stepBattle();

    ASSERT_EQ(missiles().getMissiles().size(), 1u);
    // 600 less the mirrored offset of 20. The arrow has ended and its place was taken during the
    // same step, yet the newcomer has not moved: it joined after the walk over the list.
    EXPECT_EQ(missiles().getMissiles().front()->getPositionX(), 580);  // Where it was made.
}

TEST_F(MissilesJourney, AShotThatReachesABaseStillStrikesTheUnitsStandingThere) {
    constexpr int kRuneStone = 253000001;
    constexpr int kMarble = 250400001;
    constexpr int kSpear = 250500001;
    constexpr int kSerpentsPoison = 251200001;
    constexpr int kDefender = 110104011;  // Tall enough for the serpent's poison in flight.
    struct Case {
        int id;
        bool humanTeam;
        int unitId = kSkeleton;
    };
    // A player's bullet stops at the first unit it strikes, so only the enemy's is tested at a base.
    for (const Case& c : {Case{kRuneStone, true}, Case{kRuneStone, false}, Case{kMarble, true}, Case{kMarble, false},
                          Case{kSkeletonBullet, false}, Case{kSpear, true}, Case{kSpear, false},
                          Case{kSerpentsPoison, false, kDefender}}) {
        SCOPED_TRACE(testing::Message() << c.id << (c.humanTeam ? " at the castle" : " at the war machine"));
        // Brings fresh bases, so the loss of life checked below comes from this case's shot alone.
        restart(1);
        const float ahead = battlefield::forward(c.humanTeam);
        const float front = c.humanTeam ? m_castle->getFrontX() : m_tank->getFrontX();
        // Its centre a little past the base's front, where the shot reaches both in one step.
        CharacterBase* unit = stand(front + ahead * 5, !c.humanTeam, c.unitId);
        MissileBase* shot = fire(rowOf(c.id), {front, 70}, c.humanTeam);
        // One unit of distance per step, so the shot hardly leaves the front and touches base and
        // unit in the same step.
        shot->setVelocity({ahead / battlefield::kStep, 0});
        // Takes back the offset that the start added, and puts every kind of shot at the same
        // height.
        shot->setPosition(front, 100);
        stepBattle();

        EXPECT_LT(c.humanTeam ? m_castle->getHP() : m_tank->getHP(),
                  c.humanTeam ? m_castle->getHPMax() : m_tank->getHPMax());
        EXPECT_EQ(hitsOn(unit), 1);
        missiles().delAll();
    }
}

TEST_F(MissilesJourney, AWhirlwindStrikesTheSameUnitsAgainAtEveryImpact) {
    constexpr int kWhirlwind = 252059001;
    for (const bool humanTeam : {true, false}) {
        SCOPED_TRACE(humanTeam ? "of the humans" : "of the undead");
        restart(1);
        const float ahead = battlefield::forward(humanTeam);
        const CharacterList pair{stand(500 + ahead * 5, !humanTeam), stand(500 + ahead * 10, !humanTeam)};
        MissileTemplate& whirlwind = rowOf(kWhirlwind);
        // The count holds for each impact by itself: two units are struck three times each, six
        // hits in all, and the count is not used up by the first impact.
        whirlwind.att_count = 2;
        whirlwind.m_velocity = 0;
        // Together with a speed of 0 this keeps the whirlwind at 500, with both units just ahead
        // of it on either side's turn.
        whirlwind.offset.x = 0;
        fire(whirlwind, {500, 70}, humanTeam);
        fightFor(1);  // Impacts at 0.3, 0.6 and 0.9 s.
        EXPECT_EQ(hitsOn(pair), (std::vector{3, 3}));
        missiles().delAll();
    }
}

TEST_F(MissilesJourney, ACriticalGoldenArrowSetsOffOneBlastForEitherSide) {
    constexpr int kGoldenArrow = 252067001;
    const auto blasts = [] {
        return std::ranges::count_if(missiles().getMissiles(),
                                     [](const MissileBase* shot) { return shot->getID() == kBlast; });
    };
    for (const bool humanTeam : {true, false}) {
        SCOPED_TRACE(humanTeam ? "of the humans" : "of the undead");
        restart(1);
        CharacterBase* target = stand(humanTeam ? 500 : 400, !humanTeam);
        // Made by hand, because the critical flag belongs to the shooter's record and `fire` does
        // not set it.
        MissileOwnerData shooter{.humanTeam = humanTeam, .critical = true, .damage = {.attackPower = kPower}};
        missiles().createMissile(&rowOf(kGoldenArrow), shooter, {humanTeam ? 400.f : 500.f, 70}, humanTeam,
                                 battlefield::kMissileZ);
        ASSERT_TRUE(fightUntil([&] { return hitsOn(target) > 0; }, 3));
        // The blast joins the field only after the step in which the arrow hits, so it is given
        // time to appear before it is counted.
        stepBattle(2);
        EXPECT_EQ(blasts(), 1);
        missiles().delAll();
    }
}

TEST_F(MissilesJourney, AShotWhosePictureIsMissingIsLeftWhereItsArtWouldStand) {
    expectMissing("no_such_bullet.png");
    expectMissing("no_such_shell.png");
    expectMissing("no_such_lure");
    MissileTemplate& bullet = rowOf(kSkeletonBullet);
    bullet.resource_name = "no_such_bullet.png";
    const MissileBase* inert = fire(bullet, {400, 70});
    const Vec2 bulletStart = inert->getPosition();
    MissileTemplate& lure = rowOf(252700001);
    lure.resource_name = "no_such_lure";
    const MissileBase* idleLure = fire(lure, {400, 150});
    const Vec2 lureStart = idleLure->getPosition();
    MissileTemplate& lostShell = rowOf(kTankShell);
    lostShell.resource_name = "no_such_shell.png";
    MissileBase* unplaced = fire(lostShell, {400, 90}, true, MissileOwnerType::HumanTank);
    // The same shell with its picture, fired from the same place at the same speed, to compare the
    // other one with.
    MissileBase* shell = fire(rowOf(kTankShell), {400, 90}, true, MissileOwnerType::HumanTank);
    for (MissileBase* each : {unplaced, shell}) each->setVelocity({30, 25});
    // Without its picture the shell is not placed when it is made and sits at the origin; the
    // first step brings it to where its twin is.
    EXPECT_EQ(unplaced->getPosition(), Vec2{});

    stepBattle();
    EXPECT_EQ(unplaced->getPosition(), shell->getPosition());
    fightFor(2);
    const MissileList& left = missiles().getMissiles();
    // The bullet and the lure neither move nor end without their art, so they are still in the
    // list, at their start, after two more seconds.
    ASSERT_NE(std::ranges::find(left, inert), left.end());
    EXPECT_EQ(inert->getPosition(), bulletStart);
    ASSERT_NE(std::ranges::find(left, idleLure), left.end());
    EXPECT_EQ(idleLure->getPosition(), lureStart);
}

TEST_F(MissilesJourney, ATypeWithoutAClassMakesNothing) {
    MissileTemplate& row = rowOf(kArrow);
    row.type = 19;
    EXPECT_EQ(fire(row, {400, 70}), nullptr);
    EXPECT_TRUE(missiles().getMissiles().empty());
    EXPECT_EQ(logged(LogLevel::Assertion).size(), 1u);
    // The assertion was wanted, so the log is emptied before TearDown looks for any.
    takeLog();
}

TEST_F(MissilesJourney, EveryStockMissileEndsForEitherSide) {
    // Guards against an empty walk over the table, with which the loop below would pass without
    // testing anything.
    ASSERT_GT(stockRows().size(), 100u);
    for (const MissileTemplate* row : stockRows()) {
        for (const bool humanTeam : {true, false}) {
            if (humanTeam && row->isUndeadCastleWheel()) continue;  // It only rolls left.
            // Each row gets a battle of its own, so a missile that does not end is reported under
            // its own number and does not spoil the rows after it.
            restart(1);
            for (const float x : {560.f, 600.f, 640.f}) stand(x, !humanTeam);
            shootAt(*row, 600, humanTeam);
            EXPECT_TRUE(allEnd()) << row->id << (humanTeam ? " of the humans" : " of the undead");
        }
    }
}

TEST_F(MissilesJourney, TheSameSeedRepeatsEveryHitAndDraw) {
    const auto barrage = [this](int seed) {
        restart(seed);
        for (const float x : {560.f, 600.f, 640.f, 680.f}) stand(x);
        stand(600, false, kGargoyle);
        for (const MissileTemplate* row : stockRows()) shootAt(*row, 600, true);
        fightFor(3);
        std::vector<std::string> record = history();
        // One more number is drawn at the end, so two battles that look alike but used up a
        // different count of random numbers are still told apart.
        record.push_back(std::to_string(Util::getRandom(1'000'000)));
        return record;
    };
    const auto first = barrage(7);
    EXPECT_TRUE(sameBattle(first, barrage(7)));
    // Another seed has to give another battle, or the comparison above would prove nothing.
    EXPECT_FALSE(sameBattle(first, barrage(8)));
}

using MissilesInBattleJourney = Journey;

TEST_F(MissilesInBattleJourney, EveryStockMissileFindsItsPictureAndItsBlast) {
    constexpr int kStage = 5;
    GameManager& game = *GameManager::sharedGameManager();
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    game.startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    game.toggleSuper();

    const std::vector<const MissileTemplate*> rows = stockRows();
    for (const bool humanTeam : {false, true}) {
        for (const MissileTemplate* row : rows) {
            if (humanTeam && row->isUndeadCastleWheel()) continue;
            // Here the shots fly in a real stage with its scene and its own war machine and
            // castle, and all rows of one side are fired at once.
            shootAt(*row, 400, humanTeam);
        }
        // A short wait catches the missiles in flight on the picture; the longer one after it lets
        // them land and play their blasts before the other side's turn.
        player.wait(0.25f);
        saveScreenshot(humanTeam ? "missiles-of-the-humans" : "missiles-of-the-undead");
        player.wait(3);
    }
    EXPECT_GT(game.getPlayTime(), 3);
}
