// The lobby from the day that sieges open: a village that scrolls sideways, with the team under the tree, the
// villagers to the right and the siege gate to the left.
#pragma once

#include "scenes/lobby/hub/SceneMainLobby.h"
#include "scenes/lobby/village/VillageNpc.h"

class HumanTank;
class RigAniNode;
class TowerVillageBuilding;

namespace engine {
class ScrollView;
}

class SceneMainLobbyVillage : public SceneMainLobby {
public:
    SceneMainLobbyVillage();

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void updateBadge() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    // A touch that is broken off puts the flag back to its starting value, so nothing from that
    // gesture holds back the next tap.
    void onTouchesCancelled(const engine::Touches&) override { m_tapAllowed = true; }

    void setEnableTree(bool enabled) { m_treeEnabled = enabled; }
    // Acts on the jeweller's and the rich king's buttons alone, and passes over one that is
    // missing because its villager was locked when the village was built.
    void enableBonusResourceBtn();

private:
    enum class WalkIn { NotStarted, Running, Finished };

    static constexpr float kWidth = 1341;

    SceneType ownType() const override { return SceneType::MainLobbyVillage; }
    bool isDue(EntryStep step) override;
    void perform(EntryStep step) override;
    void openReserved(PopupType type) override;

    // The place and the team
    void initScrollView();
    void initLayer();
    void initBG();
    void initTeamTank();
    void initTeamUnit(int unitClass);
    void initNumen();
    void updateTeam(float dt);
    void updateWalkIn(float dt);
    void updateClouds(float dt);
    void runVillageScrollView();
    void showAdventureFinger();
    void onTap(engine::Vec2 point);

    // The villagers, the tree and the gate
    void initNpcs();
    void initNpcButton(VillageNpc& npc);
    void updateNpcs(float dt);
    void updateNpcBadge();
    // Brings out the VIP merchant in a village that already stands, without rebuilding the other
    // villagers.
    void refreshVIPShopNPC();
    void onNpcFigure(VillageNpc& npc);
    void onNpcButton(VillageNpc& npc);
    void initTree();
    void updateReward(float dt);
    void playTreeAni();
    void initMultiGate();
    static bool isMultiGateOpen();
    void moveToMulti();
    static void openRewards(int tab);

    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_ground = nullptr;  // Null while a chapter's story comes first.
    std::array<engine::Node*, 4> m_clouds{};
    bool m_tapAllowed = true;
    bool m_introSkippable = false;
    WalkIn m_walkIn = WalkIn::NotStarted;

    HumanTank* m_tank = nullptr;
    engine::Node* m_tankTag = nullptr;
    CharacterBase* m_numen = nullptr;
    CharacterBase* m_numenCompanion = nullptr;
    // Indexed by the value of the role, so its size must cover every role in VillageNpc. The
    // button handlers hold references to these entries, so the entries must stay in place for as
    // long as the buttons exist.
    std::array<VillageNpc, 5> m_npcs;

    RigAniNode* m_treeAnimation = nullptr;
    // Null when the tower manager gives back no tower or one of another class, so it is tested
    // before use.
    TowerVillageBuilding* m_treeTower = nullptr;
    engine::Node* m_treeParticles = nullptr;
    // Stays null on a visit to another player.
    engine::Node* m_treeTag = nullptr;
    // The state that the tree shows at present. updateReward compares it with a fresh reading, and
    // playTreeAni draws from it, so it must be set before playTreeAni is called.
    bool m_treeRewardReady = false;
    bool m_treeEnabled = true;
};
