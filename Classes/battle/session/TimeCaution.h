// The guide who drops in over the HUD to warn that time is running out.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class TimeCaution : public engine::Node {
public:
    static TimeCaution* show(engine::Node* hud);

    TimeCaution();
    void update(float dt) override;

private:
    void onCautionFadeIn();
    void onCautionText();
    void onCautionFadeOut();

    RigAniNode* m_guide = nullptr;
    engine::Node* m_balloon = nullptr;
    engine::Node* m_text = nullptr;
};
