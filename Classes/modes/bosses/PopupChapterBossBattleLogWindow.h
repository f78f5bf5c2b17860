// One chapter boss as its log tells it: the boss with its HP, who fought it ranked by damage, and its three rewards
// with those the player has earned lit.
#pragma once

#include "ui/PopupBaseWindow.h"

struct BigbossLogData;
class UnitFigure;

class PopupChapterBossBattleLogWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;
    void update(float dt) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

    /// Null without a boss part.
    const UnitFigure* getBoss() const { return m_boss; }

private:
    void initFrame();
    void initRanking();
    void __CreateBattleLogItem(engine::Node* cell, int index);
    void __InitBossLayer();
    void __InitRewardLayer();
    void _onPopup(int index);
    void _onRewardInfo(int itemId);

    engine::Node* m_background = nullptr;
    UnitFigure* m_boss = nullptr;
    const BigbossLogData* m_entry = nullptr;
    engine::Vec2 m_touchPoint{};
};
