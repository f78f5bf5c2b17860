// What a sweep did to the party: the units of each class, their experience gauges filling from before to after with
// the level-ups on the way, the floor's experience and the bonuses in force. It closes by itself, or at a touch once
// the gauges are full, and hands over to the sweep's roulette.
#pragma once

#include <array>

#include "data/modes/TempleManager.h"
#include "popups/stages/SweepExpCount.h"
#include "ui/PopupBaseWindow.h"

struct CharacterTemplate;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class PopupSweepResult : public PopupBaseWindow {
public:
    static constexpr int kClasses = 8;  // By unit class, from 1.

    PopupSweepResult();
    ~PopupSweepResult() override;

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override {}
    void enableWindow() override {}
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode, RefreshData*) override {}
    void refreshResource() override {}

private:
    struct Column {
        const CharacterTemplate* unit = nullptr;
        int transcendence = 0;
        float x = 0;
        engine::Label* level = nullptr;
        engine::Label* percent = nullptr;
        engine::Sprite* bar = nullptr;
        engine::Sprite* expIcon = nullptr;
        int shownLevel = 0;
        SweepExpCount exp;
    };

    void initTitle();
    void initUnitIcons();
    void initStageExp();
    int initBonusRows();
    void initGauges(bool withBonuses);
    void showGains();
    void showGauge(const Column& column, int level, int exp) const;
    void playLevelUp(const Column& column);
    void updateFilling(float dt);
    void endFilling();
    void close();

    engine::Size m_winSize;
    engine::Node* m_titleLayer = nullptr;
    engine::Node* m_iconLayer = nullptr;
    engine::Node* m_bonusLayer = nullptr;
    engine::Node* m_gaugeLayer = nullptr;
    engine::Node* m_stageExpPlate = nullptr;
    engine::Label* m_stageExpLabel = nullptr;

    SweepResultData m_result;
    std::array<Column, kClasses> m_columns{};
    SweepExpCount m_stageExp;
    bool m_counting = false;
    bool m_filling = false;
    bool m_finished = false;
    float m_closeIn = -1;  // Seconds, once the filling has ended.
};
