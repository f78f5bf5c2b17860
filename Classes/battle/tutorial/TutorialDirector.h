// Stages a scripted battle for the battle scene: builds the field from the setup rows, then plays the steps in the
// order of their ids. A step of class 1 holds the script until the player or the battle resumes it.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "battle/BattleFwd.h"
#include "battle/tutorial/TutorialScript.h"
#include "engine/scene/Node.h"
#include "foundation/SoundManager.h"
#include "templates/TemplateFwd.h"
#include "templates/battle/TutorialSequenceTemplate.h"

namespace kit {
class Button;
}

/// A child of the scene, so that its timers end with the battle.
class TutorialDirector : public engine::Node {
public:
    explicit TutorialDirector(SceneGame& scene) : m_scene(scene) {}

    /// On a campaign stage, replaces the registry's script with that stage's.
    static void loadStageTutorialTemplate();
    void buildField();
    void initTutorialSkipBtn();
    void start();

    /// Runs steps until one has to wait. Called by a step itself, it lets that step pass without waiting.
    void resume();
    /// Resumes unless the waiting step's condition is still open.
    void update(float dt) override;
    /// Forgets the rest of the script.
    void stop();

    int getWaitingStepID() const { return m_waiting ? m_waiting->id : 0; }
    int getUnitID(int slot) const { return hasSlot(slot) ? m_slots[slot].unitId : 0; }
    bool isUnitLocked(int slot) const { return !hasSlot(slot) || m_slots[slot].locked; }

    void askToSkip();
    void enableSkipButton();
    /// Also lets the other sound effects be heard again.
    void stopVoice();

protected:
    void onExit() override { stopVoice(); }

private:
    using Step = TutorialSequenceTemplate;

    struct DeckSlot {
        int unitId = 0;
        bool locked = true;
    };

    bool hasSlot(int slot) const { return slot >= 0 && slot < std::ssize(m_slots); }
    /// The deck slot whose button a step teaches; 0 for any other step.
    static int slotTaughtBy(TutorialSequenceType type);
    bool isWaitOver(const Step& step);

    // The field
    void applySetup(const TutorialSetupTemplate& row);
    void buildStage();
    void placeUnit(const TutorialSetupTemplate& row);
    void placeCamera(const TutorialSetupTemplate& row);
    void lockSlot(const TutorialSetupTemplate& row);
    void initTutorialTank(const TankTemplate& row, int level, float x);

    // The steps. Each of these five groups passes over the steps of the others.
    void playStep(const Step& step);
    void playPresentationStep(const Step& step);
    void playWarlordStep(const Step& step);
    void playTankStep(const Step& step);
    void playFieldStep(const Step& step);
    void playLessonStep(const Step& step);

    void processTutorialMoveScroll(float duration, float targetX);
    void processTutorialLockScroll();
    void processTutorialGameSpeed(float speed, float duration);
    void processTutorialSpawnWarlord(int templateId);
    void processTutorialShowUINumenSkill(int numenId);
    void processTutorialGameStart();
    /// Whether the skill has been forced, or there is nobody to use it.
    static bool processTutorialForceSkill(int templateId, int skillIndex, float distance);
    void setSuperHumanTeam(bool invincible);
    void setUndeadTeamStanding(bool standing);
    /// Null before it is made, and once it has been removed.
    CharacterBase* warlord() const;

    // Titles, fades and voices
    void processTutorialTitle(TextId heading, TextId name, float duration);
    void fade(bool toBlack, float duration);
    void processTutorialDialogueSound(const std::string& file);

    SceneGame& m_scene;
    std::deque<Step> m_pending;  // Copies, since a game over releases the registry's rows in the middle of a step.
    std::optional<Step> m_waiting;
    bool m_running = false;
    bool m_resumedMeanwhile = false;

    std::array<DeckSlot, 8> m_slots;
    engine::WeakPtr<CharacterBase> m_warlord;
    engine::Node* m_speedTween = nullptr;  // Its scale is the game speed.
    kit::Button* m_skipButton = nullptr;
    SoundManager::Handle m_voice = 0;
};
