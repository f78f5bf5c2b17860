// The world boss shown at full size: his body coiled behind him, his name, his legend and how to fight him. It has
// no data of its own and leads back to where it was opened from.
#pragma once

#include "ui/SceneBase.h"

class CharacterBase;

class SceneWorldBossInfo : public SceneBase {
public:
    SceneWorldBossInfo();
    ~SceneWorldBossInfo() override;

    void update(float dt) override;
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;

    CharacterBase* getBossUnit() const { return m_bossUnit; }
    RigAniNode* getBackPart() const { return m_backPart; }

private:
    void onClose();

    engine::Node* m_backMenu = nullptr;
    CharacterBase* m_bossUnit = nullptr;
    RigAniNode* m_backPart = nullptr;
};
