// A ribbon that trails a moving touch: widest at the newest point, and eaten from the tail when the finger rests.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

class Blade : public engine::Node {
public:
    /// The fewest points that make a ribbon.
    static constexpr int kPointLimitMin = 3;

    /// `stroke` is the half-width at the newest point.
    static Blade* create(std::string_view textureFile, float stroke, int pointLimit);
    Blade(engine::Texture* texture, float stroke, int pointLimit);

    void push(engine::Vec2 point);
    /// Takes points off the old end.
    void pop(int count);
    /// Lets the ribbon drain, then removes the node.
    void autoCleanup();

    /// Seconds between two removals of the oldest point; 0 stops the draining.
    void setDrainInterval(float seconds);
    float getDrainInterval() const { return m_drainInterval; }
    void setStroke(float stroke) { m_stroke = stroke; }
    float getStroke() const { return m_stroke; }
    void setTexture(engine::Texture* texture);
    engine::Texture* getTexture() const { return m_texture; }
    void setBlendFunc(engine::BlendFunc blend) { m_blend = blend; }

    /// Newest first.
    const std::deque<engine::Vec2>& getPath() const { return m_path; }
    const std::vector<engine::Vertex>& getStrip() const { return m_strip; }

protected:
    void draw(engine::Renderer& renderer) override;

private:
    void popLastOne();
    void populateVertices();

    engine::RefPtr<engine::Texture> m_texture;
    engine::BlendFunc m_blend;
    float m_stroke;
    int m_pointLimit;
    float m_drainInterval = 0;
    bool m_cleansUp = false;
    std::deque<engine::Vec2> m_path;
    std::vector<engine::Vertex> m_strip;
};
