// The panel of a chapter boss that a victory has brought out. The HUD holds and steps it.
#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "data/modes/BigBossManager.h"
#include "engine/scene/Node.h"
#include "ui/kit/TapGate.h"

class ResultHeader;
class RigAniNode;
struct StageTemplate;
namespace engine {
class Label;
}
namespace kit {
class Button;
}

class GameUIBossAppearanceLayer : public engine::Node, public kit::TapGate {
public:
    ~GameUIBossAppearanceLayer() override;

    void initLayer(SelectedBigBossData* boss);
    void updata(float dt);
    void enableMenu();
    void disableMenu();
    void enableAttackMenu();
    void disableAttackMenu();
    bool acceptsTaps() const override { return m_enabled; }
    void refreshResource();
    void refreshPartyMenu();
    void closePopupAppeareChapterBoss();

private:
    void createEffectNode();
    void releaseEffectNode();
    bool isEndEffectNode() const;
    void createEffectLabel();
    void createInfo();
    void initMenu(const StageTemplate& stage);
    void refreshTime();
    void onAttack();

    SelectedBigBossData m_boss;  // A copy, for the manager forgets the boss once it is attacked.
    bool m_enabled = false;
    double m_timeLeft = 0;  // Milliseconds.

    RigAniNode* m_notice = nullptr;
    ResultHeader* m_header = nullptr;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_partyLabel = nullptr;
    engine::Node* m_partyButtons = nullptr;
    kit::Button* m_attack = nullptr;
    std::vector<engine::Node*> m_costLabels;
};
