// Shows a hit box or a line over the whole scene, while the battle's switch for collision boxes is on.
#pragma once

#include "engine/scene/Node.h"

class DrawCollisionBoxNode : public engine::Node {
public:
    enum class Type { None = 0, Rect = 1, Line = 2 };

    static DrawCollisionBoxNode* create() { return engine::make<DrawCollisionBoxNode>(); }

    void initNodeWithRect(const engine::Rect& rect, engine::Color4F color);
    void initNodeWithLine(engine::Vec2 from, engine::Vec2 to, float width, engine::Color4F color);

    void setType(Type type) { m_type = type; }
    void setRect(const engine::Rect& rect) { m_rect = rect; }
    void setLine(engine::Vec2 from, engine::Vec2 to);
    void setLineSize(float width) { m_lineWidth = width; }
    void setColor(engine::Color4F color) { m_shapeColor = color; }
    using Node::setColor;

protected:
    void draw(engine::Renderer& renderer) override;

private:
    Type m_type = Type::None;
    engine::Rect m_rect;
    engine::Vec2 m_from;
    engine::Vec2 m_to;
    float m_lineWidth = 1;
    engine::Color4F m_shapeColor;
};
