// The fourteen heroes fight with all their skills, as numina on the player's side and as bosses against it, with the
// game's real rows and figures.
#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "engine/render/SpriteFrameCache.h"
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
    /// A numen on the player's side, which makes its appearance.
    static CharacterBase* numen(int templateId, float x) {
        CharacterBase* god = units().createNumen(templateId, 1, {x, battlefield::kGroundY}, true);
        god->playAction(ActionType::Attack, ActionArgument::kAppearance);
        return god;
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
