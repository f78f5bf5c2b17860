/*
 * Holds one shape, a filled rectangle or a line, and queues a render command for it on each draw
 * while the battle's switch is on. The init methods choose the shape; until a type is set, the
 * command paints nothing.
 */
#include "foundation/debug/DrawCollisionBoxNode.h"

#include "battle/session/GameManager.h"
#include "engine/render/Renderer.h"

using namespace engine;

void DrawCollisionBoxNode::initNodeWithRect(const Rect& rect, Color4F color) {
    setType(Type::Rect);
    setRect(rect);
    setColor(color);
}

void DrawCollisionBoxNode::initNodeWithLine(Vec2 from, Vec2 to, float width, Color4F color) {
    setType(Type::Line);
    setLine(from, to);
    setLineSize(width);
    setColor(color);
}

void DrawCollisionBoxNode::setLine(Vec2 from, Vec2 to) {
    m_from = from;
    m_to = to;
}

void DrawCollisionBoxNode::draw(Renderer& renderer) {
    constexpr float kOverTheScene = 10;
    if (!GameManager::sharedGameManager()->isDrawCollisionBox()) return;

    // The command captures the node, not a copy of the shape, so the node must still exist when
    // the renderer runs it.
    renderer.addCustomCommand(kOverTheScene, [this](Renderer& target) {
        if (m_type == Type::Rect) target.drawSolidRect(m_rect, m_shapeColor.toBytes());
        if (m_type == Type::Line) target.drawLine(m_from, m_to, m_lineWidth, m_shapeColor.toBytes());
    });
}
