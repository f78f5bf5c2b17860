// The player's quests (popup type 105): the list on the left and, on the right, the saga of the chosen quest with its
// rewards, from which its stage is started, the quest given up or the reward of a won quest received. The records
// belong to GameDataManager; this popup asks for them when it opens and lets them go when it closes.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
struct QuestData;

class PopupQuestWindow : public PopupBaseWindow {
public:
    PopupQuestWindow();
    ~PopupQuestWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches&) override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    /// As the close button, so that nothing closes while a request is out: it is this popup that frees the network
    /// once the list comes back, and without it every screen would wait for the network for good.
    void onKeyReleased(engine::KeyCode key) override;

    const QuestData* getSelectedQuest() const { return m_selectedQuest; }

private:
    void __InitMainWindow();
    void __InitListLayer();
    void __InitStoryLayer();
    void __InitEmptyLayer();
    void __RefreshWindow();
    void __RefreshScrollView();
    void __RefreshStory();
    kit::Button* __CreateItem(const QuestData& quest, int index);
    bool __IsEnoughSlot(int questId) const;

    void _onSelectQuest(kit::Button* item);
    void _onStart();
    void _onGiveup();
    void _onReceive();
    void _onClose();

    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_storyLayer = nullptr;
    engine::Node* m_container = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_emptyLayer = nullptr;
    QuestData* m_selectedQuest = nullptr;
    kit::Button* m_selectedItem = nullptr;
    bool m_listedOnce = false;
};
