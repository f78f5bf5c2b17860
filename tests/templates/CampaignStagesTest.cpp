// The campaign's rows: what their events, countdowns and cages name, which the baker cannot tell apart, and the foes
// that they bring onto the field.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "battle/missiles/MissileBase.h"
#include "data/items/ItemOptionType.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateReader.h"
#include "templates/TowerTemplate.h"
#include "templates/UnitKinds.h"
#include "templates/battle/TowerWaveTemplate.h"
#include "templates/battle/WaveTemplate.h"

namespace {

// Values of an event's type as the tests read them. For type 1 the event's id is the number of a
// wave table, for types 2 and 3 it is the id of a skill, so the type must be looked at before the
// id.
constexpr int kWaveEvent = 1;
constexpr int kSkillEvent = 2;
constexpr int kSummonEvent = 3;
constexpr int kHeroReward = 11;
// Compared with a skill's type, so this 3 has nothing to do with the 3 of kSummonEvent, which is
// an event's type.
constexpr int kGlobalSkill = 3;
// Upper bound for a stage's cage number, checked where the stage names a prisoner; a cage of 0
// fails there too.
constexpr int kLargestCage = 3;

// The test framework builds a new fixture for each test, so the tables are loaded again before
// each one. m_stages then holds the campaign's rows, picked out by StageType::Single. Its pointers
// are those that the registry hands out, and nothing here frees them.
class CampaignStages : public EngineTest {
protected:
    CampaignStages() {
        loadPackagedTables();
        // Runs after loading, as it filters what the registry holds at that moment; the other way
        // round m_stages would miss the packaged rows.
        for (const auto& [id, row] : templates().getStageTemplates()) {
            if (row->stageType() == StageType::Single) m_stages.push_back(row);
        }
    }

    // Reads the wave's table anew on each call and returns the rows by value, so they outlive the
    // local document and a caller can loop over the result directly. Whether reading succeeded is
    // not reported; the callers judge by whether rows came back.
    static std::vector<WaveTemplate> wave(int id) {
        TemplateDocument document;
        TemplateReader::sharedTemplateReader()->readDocument(fmt::format("template/wave{}", id), document);
        return document.records<WaveTemplate>();
    }

    /// A skill that a stage casts over the field: a volley, with a missile to fire.
    static testing::AssertionResult isVolley(int skillId) {
        // Gives an AssertionResult rather than a bool, so that a failed EXPECT_TRUE tells which of
        // the three steps failed. The null check comes first because the later steps read the row.
        const SkillTemplate* skill = templates().findSkillTemplate(skillId);
        if (!skill) return testing::AssertionFailure() << "no skill " << skillId;
        // Both fields must fit: a skill of type 3 with missile_shoot_type 1 is refused, and so is
        // a skill of another type with missile_shoot_type 2.
        if (skill->type != kGlobalSkill || (skill->missile_shoot_type != 2 && skill->missile_shoot_type != 3)) {
            return testing::AssertionFailure() << "skill " << skillId << " is not a volley";
        }
        if (!templates().findMissileTemplate(skill->missile_id)) {
            return testing::AssertionFailure() << "skill " << skillId << " has no missile";
        }
        return testing::AssertionSuccess();
    }

    std::vector<const StageTemplate*> m_stages;
};

TEST_F(CampaignStages, EventsCountdownsAndCagesNameWhatTheyCall) {
    // An assertion that ends the test: with an empty list the loop below would check nothing and
    // still pass. The number is exact, so adding or removing a Single stage in the tables means
    // changing it here.
    ASSERT_EQ(m_stages.size(), 90u);
    for (const StageTemplate* stage : m_stages) {
        // The messages below give at most the wave or the skill; the trace adds the stage to any
        // failure within this turn of the loop.
        SCOPED_TRACE(fmt::format("stage {}", stage->kind));
        // An event whose type is none of the three passes without a check.
        for (const StageTemplate::Event& event : stage->events) {
            if (event.type == kWaveEvent) {
                EXPECT_FALSE(wave(event.id).empty()) << "wave " << event.id;
            } else if (event.type == kSkillEvent) {
                EXPECT_TRUE(isVolley(event.id));
            } else if (event.type == kSummonEvent) {
                // Only Jotunheim's castle answers it, with the skill's missile.
                const SkillTemplate* summon = templates().findSkillTemplate(event.id);
                EXPECT_EQ(stage->castle_type, 502);
                // The missile is looked up only if the skill was found, so a missing skill fails
                // the check instead of crashing it. Unlike a volley, the skill's own type and
                // missile_shoot_type are not asked for.
                EXPECT_TRUE(summon && templates().findMissileTemplate(summon->missile_id));
            }
        }
        for (const StageTemplate::Countdown& countdown : stage->countdowns) {
            // A skill_id of 0 or less means that the countdown casts nothing, and there is nothing
            // to look up.
            if (countdown.skill_id > 0) {
                EXPECT_TRUE(isVolley(countdown.skill_id));
            }
        }
        if (stage->cage_cha > 0) {
            // The prisoner joins the party: freeing one is the stage's first reward.
            EXPECT_TRUE(stage->cage >= 1 && stage->cage <= kLargestCage && stage->cage_visible);
            // Both halves are needed: the type says that the reward is a hero, the item says which
            // one. With cage_cha 12, for example, the first entry has to be type 11 with item 12.
            EXPECT_EQ(stage->star_rewards[0].type, kHeroReward);
            EXPECT_EQ(stage->star_rewards[0].item, stage->cage_cha);
        }
        // Unlike events and cages, which a stage may lack, its own wave is required: the table
        // must yield at least one row.
        EXPECT_FALSE(wave(stage->wave_id).empty());
    }
}

// Works in two passes: first it collects the units that the campaign leads to, then it compares
// kinds, not ids. One unit of a type and class that is met covers all the rows which share that
// pair.
TEST_F(CampaignStages, EveryKindOfUndeadAndEveryHeroIsMet) {
    std::set<int> met;
    // With whom a unit comes, or what it leaves behind: a unit, or a wave.
    const std::function<void(int)> meet = [&met, &meet](int unitId) {
        const CharacterTemplate* unit = templates().findCharacterTemplate(unitId);
        // The insert does two jobs. It records the unit even if nothing comes with it, and it ends
        // loops: if A summons B and B summons A, the second visit to A finds the id in the set and
        // returns.
        if (!unit || !met.insert(unit->id).second || unit->summon_wave_id <= 0) return;
        // The same number is tried both ways. A summon_wave_id of 70 is looked up as unit 70, and
        // the rows of wave70 are walked as well.
        meet(unit->summon_wave_id);
        for (const WaveTemplate& row : wave(unit->summon_wave_id)) meet(row.unit_id);
    };
    for (const StageTemplate* stage : m_stages) {
        meet(stage->boss_id);
        for (const WaveTemplate& row : wave(stage->wave_id)) meet(row.unit_id);
        for (const StageTemplate::Event& event : stage->events) {
            // Units that skills call up are not followed here; the walk in FieldContent does that.
            if (event.type != kWaveEvent) continue;
            for (const WaveTemplate& row : wave(event.id)) meet(row.unit_id);
        }
    }

    std::set<std::pair<int, int>> kinds;  // Type and class.
    for (const int id : met) {
        // No null check is needed, since met takes an id only from a row that was found.
        const CharacterTemplate* unit = templates().findCharacterTemplate(id);
        kinds.emplace(unit->type, unit->class_);
    }
    for (const auto& [id, unit] : templates().getCharacterTemplates()) {
        // The heroes of the bosses are met as bosses; the great beasts that are worn down over many battles, and
        // Nidhogg, who never falls, have modes of their own.
        const bool hero = unit->isBossType() && unit->kind == 1;
        if (!unit->isUndeadType() && !hero) continue;
        EXPECT_TRUE(kinds.contains({unit->type, unit->class_})) << "type " << unit->type << ", class " << unit->class_;
    }
}

}  // namespace

namespace {

/// Everything that a battle of the campaign or a mode can bring onto the field: the enemy's waves, bosses, towers,
/// castles and volleys, and on the player's side every hero and war machine that can be owned, followed through their
/// skills, missiles, buffs and the units and towers that these call up in turn.
class FieldContent {
    static constexpr int kEluneMight = 230104005;
    static constexpr int kEluneWard = 230119001;

public:
    FieldContent() {
        // Takes stages of all types, not just the campaign's m_stages, because the modes bring
        // content of their own.
        for (const auto& [id, stage] : templates().getStageTemplates()) meetStage(*stage);
        for (const auto& [id, unit] : templates().getCharacterTemplates()) {
            if (unit->isHumanType()) meetUnit(id);
        }
        for (const auto& [id, tank] : templates().getTankTemplates()) {
            for (const int skill : tank->skills) meetTankSkill(skill);
        }
        // The states that the battle gives by itself, and Elune's aura, which her attack names.
        for (const int buff : {templates().getBuffDefenseID(), templates().getCharmedBuffID(),
                               templates().getBuffFranticID(), templates().getBuffHideDeleteID()}) {
            meetBuff(buff);
        }
        // Must come after the walks over stages, heroes and war machines, since it asks m_units
        // who was met. Run earlier, it would find the set empty and leave the two buffs out. The
        // lookup cannot give null, as meetUnit stores only ids that have a row.
        if (std::ranges::any_of(
                m_units, [](int id) { return templates().findCharacterTemplate(id)->isBoss(BossClass::Elune); })) {
            meetBuff(kEluneMight);
            meetBuff(kEluneWard);
        }
        // What the heroes' equipment calls up by chance.
        TemplateDocument items;
        TemplateReader::sharedTemplateReader()->readDocument("template/item", items);
        for (const ItemTemplate& item : items.records<ItemTemplate>()) {
            if (!item.isEquipItem()) continue;
            for (int slot = 0; slot < ItemTemplate::kOptionSlots; ++slot) {
                // The option's type is recorded only if the slot names a buff. The meetBuff call
                // needs no such guard, because an id without a row is dropped there.
                if (item.option_buffs[slot] > 0) m_chances.insert(item.option_types[slot]);
                meetBuff(item.option_buffs[slot]);
            }
        }
    }

    /// The item options of equipment that call up a buff.
    const std::set<int>& chances() const { return m_chances; }

    const std::set<int>& missiles() const { return m_missiles; }
    const std::set<int>& buffs() const { return m_buffs; }
    const std::set<int>& towers() const { return m_towers; }

private:
    // Takes the full table name and not a number, as arena waves differ from the others by their
    // prefix.
    static std::vector<WaveTemplate> readWave(const std::string& name) {
        TemplateDocument document;
        TemplateReader::sharedTemplateReader()->readDocument("template/" + name, document);
        return document.records<WaveTemplate>();
    }

    // Fields that name nothing may be passed on as they are: the methods for units, towers and
    // skills look up the row and return if there is none. Waves have no such lookup, which is why
    // arena_wave_id is tested first.
    void meetStage(const StageTemplate& stage) {
        meetWave(fmt::format("wave{}", stage.wave_id));
        if (stage.arena_wave_id > 0) meetWave(fmt::format("arena_wave{}", stage.arena_wave_id));
        meetUnit(stage.boss_id);
        meetUnit(stage.cage_cha);
        for (const StageTemplate::Tower& tower : stage.towers) meetTower(tower.id);
        meetSkill(stage.skill_id);  // The castle's weapon.
        for (const StageTemplate::Countdown& countdown : stage.countdowns) meetSkill(countdown.skill_id);
        for (const StageTemplate::Event& event : stage.events) {
            if (event.type == kWaveEvent) {
                meetWave(fmt::format("wave{}", event.id));
            } else if (event.type > 0) {
                meetSkill(event.id);
            }
        }
    }

    /// A summon names a unit, a tower or a wave.
    void meetSummon(int id) {
        // Without this guard an unset 0 could fall through both lookups and be read as a table
        // named wave0.
        if (id <= 0) return;
        // The order decides what a number means: a unit wins over a tower, and a tower over a
        // wave. A number that fits a unit is not tried as a wave, unlike in the lambda of the test
        // above.
        if (templates().findCharacterTemplate(id)) return meetUnit(id);
        if (templates().findTowerTemplate(id)) return meetTower(id);
        meetWave(fmt::format("wave{}", id));
    }

    void meetWave(const std::string& name) {
        // Keeps a wave from being read twice, and stops the walk where a wave's unit summons that
        // same wave.
        if (!m_waves.insert(name).second) return;
        for (const WaveTemplate& row : readWave(name)) meetUnit(row.unit_id);
    }

    void meetUnit(int id) {
        const CharacterTemplate* unit = templates().findCharacterTemplate(id);
        // The id goes into the set before its skills and summons are followed. Units, skills,
        // missiles, buffs and towers can lead back to one another, and the walk ends only because
        // a second visit returns here. The other methods that look up a row keep the same order.
        if (!unit || !m_units.insert(id).second) return;
        for (const auto& slot : unit->skills) meetSkill(slot.id);
        for (const int skill : {unit->skill_appearance, unit->skill_passive, unit->skill_passive_2}) meetSkill(skill);
        meetBuff(unit->aura_buff_id1);
        meetBuff(unit->aura_buff_id2);
        meetSummon(unit->summon_wave_id);
    }

    void meetSkill(int id) {
        const SkillTemplate* skill = templates().findSkillTemplate(id);
        if (!skill || !m_skills.insert(id).second) return;
        for (const int buff : {skill->buff1, skill->buff2, skill->buff_self, skill->add_buff}) meetBuff(buff);
        meetMissile(skill->missile_id);
        // Chains are followed to their end: if skill 1 links to 2 and 2 to 3, meeting 1 brings in
        // all three.
        meetSkill(skill->link_skill_id);
        meetSkill(skill->next_skill);
        meetSummon(skill->summon_wave_id);
    }

    /// A war machine's slot names its first level; the levels above it follow on.
    void meetTankSkill(int first) {
        // Goes up by one until an id has no row. With first at 100 and rows 100 to 104, it meets
        // five skills and stops at 105. A first of 0 or less meets none. Skills already met do not
        // end the count, so levels above them are still reached.
        for (int id = first; first > 0 && templates().findSkillTemplate(id); ++id) meetSkill(id);
    }

    void meetMissile(int id) {
        const MissileTemplate* missile = templates().findMissileTemplate(id);
        if (!missile || !m_missiles.insert(id).second) return;
        for (const int buff : {missile->buff1, missile->buff2, missile->add_buff}) meetBuff(buff);
        meetMissile(missile->link_missile_id);
        for (const int summon : {missile->summon_wave_id, missile->summon_wave_id_2, missile->summon_wave_id_3}) {
            meetSummon(summon);
        }
    }

    void meetTower(int id) {
        const TowerTemplate* tower = templates().findTowerTemplate(id);
        if (!tower || !m_towers.insert(id).second) return;
        meetSkill(tower->skill_id);
        meetMissile(tower->missile_id);
        meetBuff(tower->buff1);
        meetBuff(tower->buff2);
        meetTower(tower->link_tower_id);
        // A tower may bring units of its own, listed in a tower wave, which is a different table
        // from the waves that meetWave reads.
        if (const TowerWaveTemplate* wave = templates().findTowerWaveTemplate(tower->wave_id)) {
            for (const TowerWaveTemplate::Character& unit : wave->characters) meetUnit(unit.id);
        }
    }

    /// The chances that equipment brings name further buffs, or the tower that they raise.
    void meetBuff(int id) {
        const BuffTemplate* buff = templates().findBuffTemplate(id);
        if (!buff || !m_buffs.insert(id).second) return;
        // The buff's class decides what condition_value1 is: a tower's id for a barrier, another
        // buff's id for the two kinds of benefit. Following it without asking the class would look
        // up the number in the wrong table.
        if (buff->IsAttackBarrierChanceItemBuff()) meetTower(buff->condition_value1);
        if (buff->IsAttackBenefitChanceItemBuff() || buff->IsEnterBenefitChanceItemBuff()) {
            meetBuff(buff->condition_value1);
            meetBuff(buff->condition_value2);
        }
    }

    // Waves are kept by name, the rest by id. These sets are both the memory that stops repeated
    // visits and the result that the accessors return.
    std::set<std::string> m_waves;
    std::set<int> m_units, m_skills, m_missiles, m_buffs, m_towers, m_chances;
};

TEST_F(CampaignStages, EveryMissileTypeBuffClassAndTowerKindIsMet) {
    // The constructor does the whole walk, so the packaged tables must be loaded by then; the
    // fixture has done that.
    const FieldContent field;

    // Nothing in the game moves an arrow or a ball of these two types: their creator would have to.
    const std::set<MissileType> unmovable{MissileType::TowerArrow, MissileType::TowerCannon};
    std::set<MissileType> types;
    for (const int id : field.missiles()) types.insert(MissileType{templates().findMissileTemplate(id)->type});
    // The upper bound is included. A type numbered after MultiArrow is not checked until the bound
    // is moved.
    for (int type = 1; type <= static_cast<int>(MissileType::MultiArrow); ++type) {
        if (type == 19 || unmovable.contains(MissileType{type})) continue;
        EXPECT_TRUE(types.contains(MissileType{type})) << "missile type " << type;
    }

    using Test = bool (BuffTemplate::*)() const;
    // Pairs each test method with its name. The macro writes both from one word, so that a failure
    // below can say which class was not met.
    const std::vector<std::pair<Test, std::string_view>> kBuffClasses{
#define BUFF(test) {&BuffTemplate::test, #test}
        BUFF(isBuffHeal),
        BUFF(isBuffSuper),
        BUFF(isBuffAttackDelayDown),
        BUFF(isBuffAddAttackPowerRate),
        BUFF(isBuffMinusDamage),
        BUFF(isBuffDelAllDebuff),
        BUFF(isBuffProtectDebuff),
        BUFF(isBuffProtectKnockback),
        BUFF(isBuffAddSkillRate),
        BUFF(isBuffAddCriticalRate),
        BUFF(isBuffAttackAniSpeedUp),
        BUFF(isBuffAttackAniSpeedUpPerAttack),
        BUFF(isBuffAddMoveSpeedRate),
        BUFF(isBuffDamageToHP),
        BUFF(isBuffAddCriticalDamageRate),
        BUFF(isBuffAddBossAddDamageRate),
        BUFF(isBuffAddHumanUnitAddDamageRate),
        BUFF(isBuffAddDefensivePowerRate),
        BUFF(isBuffScaleUp),
        BUFF(isBuffFireWall),
        BUFF(isBuffMinusFireDotDuration),
        BUFF(isBuffMinusPoisonDotDuration),
        BUFF(isBuffMinusIceDuration),
        BUFF(isBuffMinusStunDuration),
        BUFF(isBuffChangeState),
        BUFF(isBuffRusalkAttackAniSpeedUp),
        BUFF(isBuffImmunityAll),
        BUFF(isFreeze),
        BUFF(isPoison),
        BUFF(isSlow),
        BUFF(isDebuffDeath),
        BUFF(isStun),
        BUFF(isDebuffMinusAttackPowerRate),
        BUFF(isDebuffAddDamage),
        BUFF(isDebuffDot),
        BUFF(isDebuffAttackDelayUp),
        BUFF(isAttackSlow),
        BUFF(isDebuffMinusDefensivePowerRate),
        BUFF(isFetter),
        BUFF(isDebuffDotThunder),
        BUFF(isFire),
        BUFF(isPoisonStack),
        BUFF(isWaterBall),
        BUFF(isPassiveHide),
        BUFF(isPassiveDefense),
        BUFF(isCharmed),
        BUFF(isPassiveFrantic),
        BUFF(isPassiveExplosion),
        BUFF(isPassiveRush),
        BUFF(isPassiveRebirth),
        BUFF(isPassiveHideDelete),
        BUFF(isPassiveRushGoldCyclops),
        BUFF(isPassiveCheckHP),
        BUFF(isPassiveEvasion),
        BUFF(isPassiveDamageReflection),
        BUFF(isPassiveBeastDefender),
        BUFF(isPassiveReflectionStunDamage),
        BUFF(isPassiveBeastWarlord),
        BUFF(isPassiveDieTransform),
        BUFF(isPassiveEinherjarWarlord),
        BUFF(IsAttackBarrierChanceItemBuff),
        BUFF(IsAttackBenefitChanceItemBuff),
        BUFF(IsEnterBenefitChanceItemBuff),
#undef BUFF
    };
    for (const auto& [test, name] : kBuffClasses) {
        // One met buff that answers true is enough, and the same buff may satisfy several of the
        // classes.
        const bool met =
            std::ranges::any_of(field.buffs(), [test](int id) { return (templates().findBuffTemplate(id)->*test)(); });
        EXPECT_TRUE(met) << name;
    }
    // Both ends of the range are included, so each option type between them needs an equippable
    // item that pairs it with a buff.
    for (int chance = static_cast<int>(ItemOptionType::FirstBuffChance);
         chance <= static_cast<int>(ItemOptionType::LastBuffChance); ++chance) {
        EXPECT_TRUE(field.chances().contains(chance)) << "item option " << chance;
    }

    // The towers of the village, the guild, the temple and a siege's command stand in those screens' own battles.
    std::set<std::pair<int, int>> kinds;  // Type and class.
    for (const int id : field.towers()) {
        const TowerTemplate* tower = templates().findTowerTemplate(id);
        kinds.emplace(tower->type, tower->class_);
    }
    for (const auto& [id, tower] : templates().getTowerTemplates()) {
        if (tower->isVillageBuilding() || tower->isGuild() || tower->isTemple() || tower->isControl() ||
            tower->isMultiConstructionBuilding() || tower->isTotem()) {
            continue;
        }
        // Compares type and class, not id: a tower that no walk reached still passes if another
        // one of its pair was met.
        EXPECT_TRUE(kinds.contains({tower->type, tower->class_})) << "tower " << id;
    }
}

}  // namespace
