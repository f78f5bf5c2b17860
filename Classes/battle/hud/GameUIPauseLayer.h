// The panel of a paused battle: resume, give up, the options and the summon order. It only reserves the resumption,
// which the scene carries out before its next step.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"
#include "ui/kit/TapGate.h"

class GameUIPauseLayer : public engine::Node, public kit::TapGate {
public:
    explicit GameUIPauseLayer(GameUILayer& hud);

    /// It has been answered, and waits for the HUD to remove it.
    bool isDelete() const { return m_delete; }
    void enableLayer() { m_enabled = true; }
    void disableLayer() { m_enabled = false; }
    bool acceptsTaps() const override { return m_enabled && !m_delete && !m_options; }
    /// Closes the options, or else resumes.
    void onBackKey();

    bool isOptionUI() const { return m_options != nullptr; }
    void removeOptionUI();

private:
    void initLowerRow();
    void initBtnAdviceAlways();
    /// Only single and temple stages shake the phone.
    static bool isVisibleVibration();

    void onOption();
    void createOptionUI();
    void onOptionOk();
    void onResume();
    void onGiveUp();
    void close();

    GameUILayer& m_hud;
    engine::Node* m_options = nullptr;
    bool m_enabled;
    bool m_delete = false;
};
