// The VIP browser (popup 138): the levels 1 to 15 one page at a time, with each level's purchases, benefits and daily
// reward, and along the bottom the player's own level and the way to the next.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupVipInfoWindow : public PopupBaseWindow {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 15;

    ~PopupVipInfoWindow() override;

    void initWindow() override;

    int getShownLevel() const { return m_level; }
    engine::ScrollView* getBenefitList() const { return m_benefits; }
    engine::Node* getDailyRewardLayer() const { return m_dailyReward; }

private:
    void initBackground();
    void initPlayerLine();
    void initArrows();
    void showLevel(int level);
    void refreshVipBenefitInfo();
    void refreshVipLevel();
    void refreshBenefitList();
    void refreshDailyReward();

    int m_level = kFirstLevel;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_bigIconBackground = nullptr;
    engine::Label* m_requirement = nullptr;
    engine::Sprite* m_dailyRewardBackground = nullptr;
    engine::Label* m_levelTitle = nullptr;
    kit::Button* m_previous = nullptr;
    kit::Button* m_next = nullptr;
    engine::Label* m_previousLabel = nullptr;
    engine::Label* m_nextLabel = nullptr;
    engine::ScrollView* m_benefits = nullptr;
    engine::Node* m_dailyReward = nullptr;
};
