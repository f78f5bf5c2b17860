// The screen that ends a battle: the outcome, the rewards, and the ways on. The HUD holds and steps it.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/results/ResultType.h"
#include "engine/scene/Node.h"

class GameUIResultLayer : public engine::Node {
public:
    void initLayer(SceneGame* scene, GameUILayer* hud, ResultType type);
    void updateLayer(float dt);
    ResultType getResultType() const { return m_resultType; }
    /// Asks the HUD to remove it.
    void setDelete(bool remove) { m_delete = remove; }
    bool isDelete() const { return m_delete; }

    void enableLayer();
    void disableLayer();
    void refreshResource();
    void onTouchBegan(engine::Vec2 point);
    /// The end of a touch.
    void onTouch(engine::Vec2 point);

    bool isEnabledBottomRestartButton() const;
    bool isEnabledBottomLeaveButton() const;
    void onRetry();
    void onLeave();

    // The roulette's share of the reply to a draw
    void setResponsePlusReward(bool arrived) { m_responsePlusReward = arrived; }
    /// All the remaining prizes have been asked for at once.
    bool isGetAllState() const;
    void responseGetAllReward();
    void enableBottomMenuExceptRewardMenu();

    void endContinueBattle();
    void retrySingleForContinueBattle();

private:
    ResultType m_resultType = ResultType::None;
    bool m_delete = false;
    bool m_responsePlusReward = false;
};
