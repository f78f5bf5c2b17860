// The beginner adventure's goal board: a winding path of steps with a marker on the current one, and a panel for the
// chosen step that leads to the content it asks for, or claims its reward once it is done. After a reward the marker
// walks on and the next step breaks open.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
class RigAniNode;
struct AdventureData;
struct AdventureTemplate;

class PopupAdventureWindow : public PopupBaseWindow {
public:
    /// The way from the current cell to the next: right, left, or down at either edge.
    enum class Direction { None = 0, Right = 1, Left = 2, DownRight = 3, DownLeft = 4 };

    static constexpr float kViewWidth = 230;
    static constexpr float kViewHeight = 226;
    static constexpr float kRowHeight = 59;
    /// Room below the path, so that its last steps can scroll clear of the last reward's plaque over the board.
    static constexpr float kFooter = 60;

    /// The top-left corner of step `index` on a board of `count` steps, and the way into it from the step before.
    static engine::Vec2 cellCorner(int index, int count);
    static Direction directionInto(int index);
    static float boardHeight(int count);
    /// The stage, as "chapter-number", that the player reaches by winning `requiredStage`.
    static std::string stageToReach(int requiredStage);
    /// The board's offset that brings a cell top to a comfortable height without scrolling past either end.
    static float offsetFor(float cellTop, float containerHeight);

    ~PopupAdventureWindow() override;

    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onKeyReleased(engine::KeyCode key) override;
    void update(float dt) override;

    bool isLocked() const { return m_locked; }
    /// The step whose panel is shown.
    int getShownStep() const { return m_shownStep; }
    /// While a step breaks open; named after its skeleton.
    const RigAniNode* getBreakEffect() const { return m_breakEffect; }

private:
    void initMainWindow();
    void refreshMainWindow();
    void makeContainer();
    engine::Node* getMenuItemSprite(int index);
    void createSpriteLastReward();
    void initInfoLayer();
    void refreshInfoLayer(int index);

    void onSelected(int index);
    void onGo();
    void onReceive();
    void onClose();
    void goByShortcut(const AdventureTemplate& row);
    bool __IsEnoughSlot(const AdventureTemplate& row) const;

    void updateMarker();
    void updateMarkerAni_idle();
    void updateMarkerAni_moveState();
    void scheduleIdle();
    void createBreakEffect();
    void updateBreakEffect(float dt);

    engine::Sprite* m_frame = nullptr;
    engine::Node* m_boardLayer = nullptr;
    engine::ScrollView* m_boardView = nullptr;
    engine::Node* m_container = nullptr;
    engine::Node* m_boardMenu = nullptr;
    engine::Sprite* m_focus = nullptr;
    engine::Sprite* m_infoPanel = nullptr;
    kit::Button* m_goButton = nullptr;
    kit::Button* m_receiveButton = nullptr;

    RigAniNode* m_marker = nullptr;
    RigAniNode* m_breakEffect = nullptr;

    bool m_locked = false;
    bool m_firstLayout = true;
    bool m_rewardAsked = false;
    float m_boardOffset = 0;
    float m_currentCellTop = 0;
    Direction m_nextDirection = Direction::None;
    engine::Vec2 m_nextCellCentre{};
    float m_nextCellTop = 0;
    int m_shownStep = -1;
};
