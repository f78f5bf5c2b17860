// The campaign's rows: what their events, countdowns and cages name, which the baker cannot tell apart, and the foes
// that they bring onto the field.
#include <fmt/format.h>

#include <functional>
#include <set>

#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/CharacterTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateReader.h"
#include "templates/battle/WaveTemplate.h"

namespace {

constexpr int kWaveEvent = 1;
constexpr int kSkillEvent = 2;
constexpr int kSummonEvent = 3;
constexpr int kHeroReward = 11;
constexpr int kGlobalSkill = 3;
constexpr int kLargestCage = 3;

class CampaignStages : public EngineTest {
protected:
    CampaignStages() {
        loadPackagedTables();
        for (const auto& [id, row] : templates().getStageTemplates()) {
            if (row->stageType() == StageType::Single) m_stages.push_back(row);
        }
    }

    static std::vector<WaveTemplate> wave(int id) {
        TemplateDocument document;
        TemplateReader::sharedTemplateReader()->readDocument(fmt::format("template/wave{}", id), document);
        return document.records<WaveTemplate>();
    }

    /// A skill that a stage casts over the field: a volley, with a missile to fire.
    static testing::AssertionResult isVolley(int skillId) {
        const SkillTemplate* skill = templates().findSkillTemplate(skillId);
        if (!skill) return testing::AssertionFailure() << "no skill " << skillId;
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
    ASSERT_EQ(m_stages.size(), 90u);
    for (const StageTemplate* stage : m_stages) {
        SCOPED_TRACE(fmt::format("stage {}", stage->kind));
        for (const StageTemplate::Event& event : stage->events) {
            if (event.type == kWaveEvent) {
                EXPECT_FALSE(wave(event.id).empty()) << "wave " << event.id;
            } else if (event.type == kSkillEvent) {
                EXPECT_TRUE(isVolley(event.id));
            } else if (event.type == kSummonEvent) {
                // Only Jotunheim's castle answers it, with the skill's missile.
                const SkillTemplate* summon = templates().findSkillTemplate(event.id);
                EXPECT_EQ(stage->castle_type, 502);
                EXPECT_TRUE(summon && templates().findMissileTemplate(summon->missile_id));
            }
        }
        for (const StageTemplate::Countdown& countdown : stage->countdowns) {
            if (countdown.skill_id > 0) {
                EXPECT_TRUE(isVolley(countdown.skill_id));
            }
        }
        if (stage->cage_cha > 0) {
            // The prisoner joins the party: freeing one is the stage's first reward.
            EXPECT_TRUE(stage->cage >= 1 && stage->cage <= kLargestCage && stage->cage_visible);
            EXPECT_EQ(stage->star_rewards[0].type, kHeroReward);
            EXPECT_EQ(stage->star_rewards[0].item, stage->cage_cha);
        }
        EXPECT_FALSE(wave(stage->wave_id).empty());
    }
}

TEST_F(CampaignStages, EveryKindOfUndeadAndEveryHeroIsMet) {
    std::set<int> met;
    // With whom a unit comes, or what it leaves behind: a unit, or a wave.
    const std::function<void(int)> meet = [&met, &meet](int unitId) {
        const CharacterTemplate* unit = templates().findCharacterTemplate(unitId);
        if (!unit || !met.insert(unit->id).second || unit->summon_wave_id <= 0) return;
        meet(unit->summon_wave_id);
        for (const WaveTemplate& row : wave(unit->summon_wave_id)) meet(row.unit_id);
    };
    for (const StageTemplate* stage : m_stages) {
        meet(stage->boss_id);
        for (const WaveTemplate& row : wave(stage->wave_id)) meet(row.unit_id);
        for (const StageTemplate::Event& event : stage->events) {
            if (event.type != kWaveEvent) continue;
            for (const WaveTemplate& row : wave(event.id)) meet(row.unit_id);
        }
    }

    std::set<std::pair<int, int>> kinds;  // Type and class.
    for (const int id : met) {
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
