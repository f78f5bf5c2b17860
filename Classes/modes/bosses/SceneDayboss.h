// The bosses of the day: the day's list on its battlefield, the chosen boss with its HP and its reward, and the fight
// against it for battle points or, once it is beaten, its return for diamonds. All state is the day-boss manager's.
#pragma once

#include <array>
#include <memory>

#include "ui/SceneBase.h"

class Background;
class DayBossData;
class UnitFigure;
struct StageTemplate;

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class SceneDayboss : public SceneBase {
public:
    static constexpr int kSlotCount = 4;

    SceneDayboss();
    ~SceneDayboss() override;

    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// The start reply's: begins the fight, unless a popup covers the screen.
    void responseDayBossStart(const StageTemplate* stage, int stageNumber);
    /// Asks for the day's list.
    void changeScene();
    /// The diamonds that bringing the selected boss back costs now.
    int getRespawnNeedDiaCount();
    /// The selected boss at full HP again.
    void resetDayBossHPInfo();

    void refreshBossMenu();
    void refreshBossMenu(int slot);
    void refreshSelectedInfoLayer();

    bool isListRequested() const { return m_listRequested; }
    /// The selected boss as it stands on the panel, if it does.
    const UnitFigure* getBossFigure() const { return m_figure; }

private:
    /// A list refused or lost is asked for again after the same pause as a day that has not yet changed.
    void retryDayList();
    struct Slot {
        kit::Button* item = nullptr;
        engine::Sprite* lockedCover = nullptr;
        engine::Sprite* statePlate = nullptr;
        engine::Sprite* selection = nullptr;
        engine::Sprite* icon = nullptr;
    };

    void initLayer();
    void removeLayer();
    void initBackground();
    void initBossList();
    void initBottomButtons();
    void initTop();
    void showGuideFinger();

    void onBack();
    void onSlot(int slot);
    void onRewardGuide();
    void onRewardItem();
    void onMaterials();
    void onStart();
    void onRespawn();

    void updateTimers();
    void restoreRespawnedBosses();

    int m_day = 0;
    bool m_listRequested = false;
    bool m_timersRunning = true;

    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_backgroundLayer = nullptr;
    std::array<engine::Layer*, 4> m_sceneryLayers{};
    std::unique_ptr<Background> m_battlefield;
    engine::Node* m_backMenu = nullptr;
    engine::Node* m_bossMenu = nullptr;
    engine::Node* m_bottomMenu = nullptr;
    std::array<Slot, kSlotCount> m_slots{};

    engine::Node* m_panel = nullptr;
    engine::Label* m_respawnCountdown = nullptr;
    UnitFigure* m_figure = nullptr;
    engine::Label* m_dayCountdown = nullptr;

    kit::Button* m_start = nullptr;
    kit::Button* m_respawn = nullptr;
    engine::Sprite* m_respawnDiamond = nullptr;
    engine::Label* m_respawnCost = nullptr;
    engine::Label* m_respawnCaption = nullptr;
    engine::Label* m_respawnCount = nullptr;
    kit::Button* m_materials = nullptr;
};
