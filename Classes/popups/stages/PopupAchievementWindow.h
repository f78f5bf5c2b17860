// The daily missions (popup type 92) or the feats (type 93): a list of goals with their progress and their rewards,
// of which every finished one can be claimed. The goals live in AchievementManager; the list is asked for once the
// popup has opened and drawn again whenever a list reply comes in.
#pragma once

#include "data/rewards/AchievementManager.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class PopupAchievementWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void __InitMainWindow();
    void __InitScrollContainer();
    void __SelectCategory(EMissionType type);
    void __RefreshList();
    /// Null for an entry that is not listed.
    engine::Node* __CreateItem(const MissionSet& mission);
    kit::Button* makeRewardSprite(int item, int count, EMissionState state);
    /// The reward's icon as the entry's state shows it; null for a state that shows none.
    static engine::Node* getRewardSprite(int item, int count, EMissionState state);
    bool __IsEnoughSlot(int missionId) const;
    bool __GetTouchedItem(int index, engine::Vec2 point) const;

    void _onReward(kit::Button* button);
    void _onClose();

    engine::Sprite* m_frame = nullptr;
    engine::Node* m_container = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    EMissionType m_listType = EMissionType::Achievement;
    int m_headerOffset = 0;
    bool m_outsideTouch = false;
    bool m_listedOnce = false;
};
