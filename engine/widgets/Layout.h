// A box that holds other nodes over a background which stretches with it. It is anchored at its lower-left corner, and
// takes no touches until it is enabled.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    /// The background is a node that fills its content size: a nine-slice or a colour layer.
    explicit Layout(Size size, Node* background = nullptr);

    void setBackground(Node* background);
    Node* getBackground() const { return m_background; }

    void setContentSize(Size size) override;

private:
    Node* m_background = nullptr;
};

}  // namespace engine
