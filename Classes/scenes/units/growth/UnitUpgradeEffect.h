// The show with which a hero leaves for its promoted or transcended form: it rides into a whirl of light, a circle
// closes on it, a white flash covers the screen, and it stands again in the light in its new form. The times come
// from the whirl's own clock, so the show keeps step with the animation whatever the frame rate.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

class RigAniNode;
class UnitFigure;

namespace engine {
class Node;
}

class UnitUpgradeEffect {
public:
    struct Layers {
        int upgrade = 103;
        int figure = 104;
        int circle = 105;
        int white = 104;
        int light = 11;
    };
    struct Hooks {
        /// The old form has joined the whirl.
        std::function<void()> onFigureJoined;
        /// The flash is over and the light begins: time to show the new form.
        std::function<void()> onFlashEnded;
        /// The light has died down; runs once.
        std::function<void()> onLightEnded;
    };

    // The marks on the whirl's clock.
    static constexpr float kFigureJoins = 4.6662f;
    static constexpr float kCircleStarts = 5.79942f;
    static constexpr float kFlashStarts = 6.29937f;

    /// Plays on `stage`, centred on `centre`, with the old form riding along.
    void start(engine::Node* stage, engine::Vec2 centre, int oldCharacterId, const Layers& layers, Hooks hooks);
    void update(float dt);
    /// Puts the new form where the old one rode, cheering.
    void showNewForm(int characterId);
    /// Where the figure's middle is, in the stage's space.
    engine::Vec2 figureCentre() const;

    bool isPlaying() const { return m_stage != nullptr; }

private:
    void addFigure(int characterId);
    RigAniNode* addSkeleton(const char* name, const char* animation, engine::Vec2 at, int z);

    engine::Node* m_stage = nullptr;
    engine::Vec2 m_centre;
    Layers m_layers;
    Hooks m_hooks;
    int m_oldCharacterId = 0;

    RigAniNode* m_upgrade = nullptr;
    UnitFigure* m_figure = nullptr;
    RigAniNode* m_circle = nullptr;
    RigAniNode* m_white = nullptr;
    RigAniNode* m_light = nullptr;
    bool m_lightEnded = false;
};
