// The files of a scripted battle, read as the loading scene reads the prologue's, and the rows that they name.
#include <gmock/gmock.h>

#include "battle/tutorial/TutorialScript.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateReader.h"
#include "templates/battle/TutorialSequenceTemplate.h"
#include "templates/battle/TutorialSetupTemplate.h"

namespace {

// The kind of a Unit row that may go without a character row, since the unit comes from a deck
// slot.
constexpr int kFromDeckSlot = 1;

// Loads the packaged tables before each test, because the rows of a script are only ids into them.
// A test then calls loadScript and reads both tables of the script through templates().
class TutorialFiles : public EngineTest {
protected:
    TutorialFiles() { loadPackagedTables(); }

    // A script is a pair of files: "stage01" reads template/stage01_setup and
    // template/stage01_sequence.
    static void loadScript(const std::string& name) {
        TemplateReader::sharedTemplateReader()->loadTutorialTemplates("template/" + name + "_setup",
                                                                      "template/" + name + "_sequence");
    }

    // Whether the row that a setup row names is in its table.
    static bool namesARow(const TutorialSetupTemplate& row) {
        // The find calls return pointers, which turn into false when the row is absent. The switch
        // has no default, so a type outside the listed kinds drops to the false at the end and
        // fails the test instead of passing unseen.
        switch (static_cast<TutorialSetupKind>(row.type)) {
            case TutorialSetupKind::Stage: return templates().findStageTemplate(row.template_id);
            case TutorialSetupKind::Unit:
                return row.kind == kFromDeckSlot || templates().findCharacterTemplate(row.template_id);
            case TutorialSetupKind::Boss:
            // A boss and a preloaded unit are both looked up among the characters.
            case TutorialSetupKind::Preload: return templates().findCharacterTemplate(row.template_id);
            case TutorialSetupKind::Tank: return templates().findTankTemplate(row.template_id);
            case TutorialSetupKind::Tower: return templates().findTowerTemplate(row.template_id);
            case TutorialSetupKind::Camera:
            // These two kinds name no row, so there is nothing to look up.
            case TutorialSetupKind::UnitSlotLock: return true;
        }
        return false;
    }
};

TEST_F(TutorialFiles, ThePrologueAndTheLessonsNameRealRowsAndEndInTheirHandOver) {
    struct Case {
        std::string name;
        StageType stage;
        TutorialSequenceType last;
    };
    // Each script with the type of stage it must be played on and the step that has to come last.
    const std::vector<Case> cases{
        {"tutorial", StageType::Prologue, TutorialSequenceType::LeaveForPrologue},
        {"stage01", StageType::Single, TutorialSequenceType::GameStart},
        {"stage02", StageType::Single, TutorialSequenceType::GameStart},
        {"stage03", StageType::Single, TutorialSequenceType::GameStart},
    };
    for (const Case& script : cases) {
        SCOPED_TRACE(script.name);
        loadScript(script.name);
        const auto& setup = templates().getTutorialSetupTemplates();
        const auto& sequence = templates().getTutorialSequenceTemplates();
        // These must be asserts: begin() and rbegin() are dereferenced below, which is undefined
        // on an empty table.
        ASSERT_FALSE(setup.empty());
        ASSERT_FALSE(sequence.empty());

        // The setup has to open with the row that names the stage.
        const TutorialSetupTemplate& first = *setup.begin()->second;
        ASSERT_EQ(first.type, static_cast<int>(TutorialSetupKind::Stage));
        const StageTemplate* stage = templates().findStageTemplate(first.template_id);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->stageType(), script.stage);
        for (const auto& [id, row] : setup) EXPECT_TRUE(namesARow(*row)) << "setup row " << id;

        for (const auto& [id, step] : sequence) {
            if (step->type == static_cast<int>(TutorialSequenceType::Dialogue)) {
                // A dialogue step keeps the id of its line in value_01, which is cast to int for
                // the lookup. Steps of other types are passed over.
                EXPECT_NE(templates().findDialogueTemplate(static_cast<int>(step->value_01)), nullptr) << "step " << id;
            }
        }
        // The last step hands the player over: the tutorial leaves for the prologue and the
        // lessons start the game.
        EXPECT_EQ(sequence.rbegin()->second->type, static_cast<int>(script.last));
    }
}

}  // namespace
