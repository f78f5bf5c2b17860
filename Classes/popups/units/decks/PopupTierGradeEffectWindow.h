// Plays, with no button, the animation that tells the player that the siege rank has changed: the tier or, within a
// tier, the grade went up or down. It closes itself at the end and hands over to the adventure alarm.
#pragma once

#include <array>

#include "data/siege/MultiBattleRecords.h"
#include "ui/PopupBaseWindow.h"

struct WarfareTemplate;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PopupTierGradeEffectWindow : public PopupBaseWindow {
public:
    static constexpr int kMarks = 5;

    PopupTierGradeEffectWindow();
    ~PopupTierGradeEffectWindow() override;

    void update(float dt) override;
    void initWindow() override;

private:
    struct Display;

    void playEffectTierGrade(const WarfareTemplate& previous, const WarfareTemplate& current);
    void buildDisplay(const Display& display);
    void playEffectTierUp();
    void playEffectTierDown();
    void playEffectGradeUp();
    void updateEffectTierDown();
    void playEffectGradeDown();
    void updateTierGrade(void (PopupTierGradeEffectWindow::*display)(), std::vector<engine::Action> then);
    void updateOpacity();
    engine::Action tierFlash(const WarfareTemplate& rank);
    engine::Action lightMark(int grade);
    engine::Action dropMark(int grade);
    engine::Action fadeLayer(bool in);
    void onFadeIn_Grade();
    void onFadeOut_Grade();
    void removeTierGradeEffect();

    TierGradeState m_state = TierGradeState::None;
    const WarfareTemplate* m_previous = nullptr;
    const WarfareTemplate* m_current = nullptr;
    engine::Node* m_layer = nullptr;
    std::array<engine::Sprite*, kMarks> m_marks{};  // Mark k stands for grade 5 - k.
    int m_lastOpacity = -1;
};
