// What the places between battles share: the player's header, and the chain of entry events. Whenever the screen is
// entered, and whenever an event ends, the chain finds the first of the screen's steps that is due and performs it.
// While one runs, the screen takes no taps.
#pragma once

#include <set>
#include <vector>

#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/TextId.h"
#include "scenes/lobby/hub/LobbyHeader.h"
#include "ui/SceneBase.h"

class RewardResetWindow;
struct AdventureTemplate;

enum class EntryStep {
    None = 0,
    WalkIn = 1,
    FirstVisit = 2,
    Menus = 3,
    Tutorial = 4,
    FirstVipLevel = 5,
    Notice = 6,
    SpecialSale = 7,
    LimitedSale = 8,
    Attendance = 9,
    SiegeSeason = 10,
    ArenaSeason = 11,
    WorldBossSeason = 12,
    LevelUp = 13,
    TankCollection = 14,
    DefenceLog = 15,
    BossModeOpened = 16,
    AdventureIntro = 17,
    AdventureAlarm = 18,
    AdventureFinished = 19,
    AdventurePointer = 20,
    ReservedDeck = 21,
    ReservedPopup = 22,
};

class SceneHub : public SceneBase {
public:
    void update(float dt) override;
    void enableScene() override;
    void disableScene() override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void __DoSceneEnterEvent() override;
    void hideDialogue() override;

    void refreshLevel();
    void refreshExp();

protected:
    explicit SceneHub(std::vector<EntryStep> steps) : m_steps(std::move(steps)) {}

    // An override handles the steps that are the screen's own, and leaves the rest to these.
    virtual bool isDue(EntryStep step);
    virtual void perform(EntryStep step);
    virtual void openReserved(PopupType type);
    /// When the last of a run of dialogues has closed, before the chain goes on.
    virtual void onDialogueClosed() {}
    /// The type by which tables and marks know this screen, also during a visit.
    virtual SceneType ownType() const = 0;

    EntryStep currentStep() const { return EntryStep{m_sceneEnterStep}; }
    void initMyInfo(engine::Node* parent, float x, bool withSiege, LobbyHeader::Placement placement = {});
    /// Greys a bottom button and counts down on it while its mode is closed.
    void updateRewardResetLabel(BottomButton which, RewardResetWindow& mode, TextId caption, bool captionFirst,
                                float boxHeight = 50);
    /// The row of the adventure goal that the player is on, or null.
    static const AdventureTemplate* currentGoal();

    bool m_menusBuilt = false;

private:
    EntryStep __UpdateSceneEnterAction();
    bool isFirstVisitDue();
    bool isSaleDue(EntryStep step) const;
    bool takeReservedPopup();
    /// A popup that is queued waits for those before it; one that is not opens at once, and its closing goes on with
    /// the chain by a refresh code of its own.
    void openEntryPopup(EntryStep step, PopupType type, bool queued);

    std::vector<EntryStep> m_steps;
    std::set<EntryStep> m_passedOver;  // Steps of this visit whose popup could not be made.
    LobbyHeader* m_header = nullptr;
};
