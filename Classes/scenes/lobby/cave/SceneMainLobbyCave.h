// A beginner's lobby: the team around a fire in a cave. The prologue ends here.
#pragma once

#include "scenes/lobby/hub/SceneMainLobby.h"

class RigAniNode;

class SceneMainLobbyCave : public SceneMainLobby {
public:
    SceneMainLobbyCave();

    void initScene() override;
    void releaseScene() override;
    void update(float dt) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    void initTeam();
    void releaseTeam();

private:
    // Moves forward only: perform leaves NotStarted, updateWalkIn leaves Walking. The walk thus
    // happens once for each scene object.
    enum class WalkIn { NotStarted, Walking, Finished };

    SceneType ownType() const override { return SceneType::MainLobbyCave; }
    bool isDue(EntryStep step) override;
    void perform(EntryStep step) override;
    void onDialogueClosed() override;

    void initBG();
    void initTurret(const TankTemplate& row, int level);
    void initUnit(int unitClass);
    engine::Vec2 placeOf(int unitClass) const;
    void updateWalkIn();

    // Parent of the fire, the light and the team, made in initScene before any of them.
    engine::Node* m_figures = nullptr;
    // The nodes added by initTurret and initUnit, kept so that releaseTeam can remove them without
    // touching the fire and light.
    std::vector<engine::Node*> m_team;
    RigAniNode* m_fire = nullptr;
    WalkIn m_walkIn = WalkIn::NotStarted;
};
