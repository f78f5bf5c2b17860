// One side's HP bar at the top of the screen, with its portrait. The enemy's is the mirror of the player's.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class HealthBar : public engine::Node {
public:
    explicit HealthBar(bool enemy);

    /// The light follows the fill only where it is told to; elsewhere it keeps its whole length.
    void setRatio(float ratio, bool withLight);
    void flash();
    void shake();

    /// Null is passed over.
    void setPortrait(engine::Node* picture);
    /// The name, picture and level of a player.
    void showPlayer(const std::string& name, int level);
    /// A line under the bar.
    void setCaption(const std::string& text);
    /// Marks where the bar will end at that ratio.
    void addMark(float ratio);

private:
    /// A point measured from the bar's outer end, and an anchor that faces that end.
    engine::Vec2 fromOuterEnd(float x, float y) const;
    engine::Vec2 outerAnchor(float y) const { return {m_enemy ? 1.0f : 0.0f, y}; }

    bool m_enemy;
    engine::Sprite* m_plate;
    engine::Sprite* m_fill;
    engine::Sprite* m_light;
    engine::Sprite* m_portrait;
};
