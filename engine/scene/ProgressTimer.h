// Reveals a sprite like a clock's hand, clockwise from twelve. Anchored at its centre, and of the sprite's size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    /// The sprite needs no parent; its tint and opacity combine with the timer's. Null shows nothing.
    explicit ProgressTimer(Sprite* sprite, float percentage = 0);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    /// 0..100; other values are clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

protected:
    void draw(Renderer& renderer) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0;
};

}  // namespace engine
