// The choice of the numen for the coming battle, and the count of the scrolls that summon one.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// A numen that the player owns.
struct PopupStageInfoNumenData {
    int type;
    int cost;
    engine::Node* selectedFrame;
    engine::Label* costLabel;
};

class NumenRow : public engine::Node {
public:
    /// `onChanged` runs before another numen is sent to the server.
    explicit NumenRow(std::function<void()> onChanged);

    void refreshCounts();

private:
    void addChoice(engine::Node* cell, int type);
    void addScrollCounter();
    void selectNumen(int type);
    void markSelected(int type);

    std::function<void()> m_onChanged;
    std::vector<PopupStageInfoNumenData> m_owned;
    engine::Label* m_countLabel = nullptr;
};
