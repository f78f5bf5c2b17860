// Where the war machine's shot will fly: the dots of its arc, the mark where it lands, and the two landing points by
// which the cannon aims itself. A child of the war machine, at its origin.
#pragma once

#include <array>

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class TankAim : public engine::Node {
public:
    /// A high arc is flown only at this angle or a steeper one, and comes down among the flyers no nearer than this.
    static constexpr float kHighArcAngle = -11;
    static constexpr float kHighArcMinX = 600;

    struct Shot {
        engine::Vec2 origin;  // The war machine's position.
        float baseHeight;
        float angle;
        engine::Vec2 muzzle;  // This and the next count from the origin.
        engine::Vec2 offset;
        engine::Vec2 velocity;
        float scope;
    };

    void initDotLine();
    void initScope(engine::Node* layer);
    void releaseScope();

    void refreshDotLine(const Shot& shot);
    void addScopePos(float dx);
    void setVisible(bool visible) override;

    float getLandingX() const { return m_landingX; }
    /// Where a high shot falls through the height of flying units.
    float getHighArcLandingX() const { return m_highArcLandingX; }

private:
    static constexpr int kDotCount = 40;

    void landAt(engine::Vec2 point, float scope);

    std::array<engine::Sprite*, kDotCount> m_dots{};
    engine::RefPtr<engine::Node> m_scopeMark;
    float m_landingX = 0;
    float m_highArcLandingX = 0;
};
