// The spinner before a battle or the prologue. It has their pictures loaded off the main thread and builds the effect
// skeletons, or goes on without them when nothing has arrived for ten seconds.
#pragma once

#include <string>
#include <vector>

#include "ui/SceneBase.h"

namespace engine {
class Label;
class Texture;
}  // namespace engine

class SceneLoading : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override;
    void update(float dt) override;

private:
    static constexpr double kWatchdogSeconds = 10;

    void doLoading();
    void doLoadingGame();
    void loadTank();
    void loadUnits();
    void loadStage();
    void loadTower(int towerId);
    void loadUnit(int unitId);
    void loadSkill(int skillId);
    void loadMissile(int missileId);

    void addResource(std::string name);
    void addResource_character(const std::string& name);
    void addLoading(const std::string& path);
    void loadingCallBack(const engine::Texture* texture);
    void doPreloading_skel();
    void endLoading();

    engine::Node* m_pSpinner = nullptr;
    engine::Label* m_pLoadingLabel = nullptr;
    float m_spinAngle = 0;
    int m_loadedTextureCount = 0;
    int m_totalTextureCount = 0;
    bool m_bLoading = false;
    double m_watchdog = kWatchdogSeconds;
    std::vector<std::string> m_resourceNames;  // The effects, whose skeletons are built at the end.
    std::vector<std::string> m_characterResourceNames;
};
