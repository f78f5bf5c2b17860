// The chapter bosses that the player or a friend has found: a card for each with its HP, its three rewards and the
// player's rank in the fight, its log and, while it lives, the attack; the party bar below picks who fights.
#pragma once

#include <array>
#include <vector>

#include "ui/SceneBase.h"

namespace engine {
class Label;
}
namespace kit {
class Button;
class ScrollList;
}  // namespace kit
struct BigbossLogData;

class SceneChapterBoss : public SceneBase {
public:
    SceneChapterBoss();
    ~SceneChapterBoss() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void updateBadge() override;

    kit::ScrollList* getList() const { return m_list; }

private:
    void __InitMainLayer();
    void __initResourceUI();
    void __InitEmptyLayer();
    void __InitPartyLayer();
    void __refreshPartyLayer();
    void __RefreshList();
    void __CreateItem(engine::Node* cell, int index);

    void onBack();
    void _onPopup(int index);
    void _onRewardInfo(int itemId);
    void _onLog(int index);
    void _onAttack(int index);
    void _onPartySelect(int party);
    void onFriends();

    engine::Node* m_headerLayer = nullptr;
    engine::Node* m_emptyLayer = nullptr;
    kit::ScrollList* m_list = nullptr;
    engine::Node* m_partyLayer = nullptr;
    kit::Button* m_partyEdit = nullptr;
    std::array<kit::Button*, 3> m_partyButtons{};
    std::vector<engine::Label*> m_countdowns;  // By entry; null for a boss that is not alive.
    double m_listBuildTime = 0;
    bool m_touchHandled = false;
    engine::Vec2 m_touchPoint{};
};
