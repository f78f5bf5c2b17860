// One row of the guild's buff shop: the buff of one guild level, locked until the guild reaches that level, with a
// bar that counts down while a bought one runs, or else its buy button. The state is fixed when the row is built.
#pragma once

#include "engine/widgets/TableView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}

class GuildBuffManageScrollViewCell : public engine::TableViewCell {
public:
    /// The row of guild level `value` + 1.
    static GuildBuffManageScrollViewCell* create(int value);

    void update(float dt) override;
    void enableMenu();
    void disableMenu();
    void refreshCell(int) {}
    void release() {}

private:
    void init(int value);
    void initLocked(int value);
    void initRunning(double endTime, float fullDuration);
    void initBuyButton(int level, int costType, int price);
    void onGuildBuff(int level);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_description = nullptr;
    engine::Label* m_remainingTime = nullptr;
    engine::Sprite* m_progressBar = nullptr;
    kit::Button* m_buyButton = nullptr;
    double m_endTime = 0;
    float m_fullDuration = 0;
};
