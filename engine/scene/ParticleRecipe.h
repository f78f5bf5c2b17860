// What a particle file describes, and the particles that are made after it. Lengths are points and angles degrees.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

/// A value that changes evenly over a particle's life.
template <class T>
struct Ramp {
    T start{};
    T end{};

    T at(float t) const { return start + (end - start) * t; }
};

struct Particle {
    Vec2 birthplace;  // The emitter's place then, in the space that the particle keeps still against.
    Vec2 position;    // From the birthplace.
    float age = 0;
    float lifespan = 0;
    Ramp<glm::vec4> color;
    Ramp<float> size;
    Ramp<float> spin;

    // Of a particle that flies.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Of one that orbits.
    Ramp<float> radius;
    float angle = 0;
    float degreesPerSecond = 0;
};

struct ParticleRecipe {
    /// A mean, and how far a particle's own value may lie to either side of it.
    struct Spread {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };

    /// Nothing, and logged, when the file or its image is missing or damaged.
    static std::optional<ParticleRecipe> load(std::string_view file);

    Particle makeParticle() const;
    void move(Particle& particle, float dt) const;

    RefPtr<Texture> texture;
    BlendFunc blend;
    int maxParticles = 0;
    float particlesPerSecond = 0;
    float duration = 0;  // Negative for no end.
    bool orbits = false;
    Vec2 gravity;
    Spread x, y, lifespan, angle, speed, radialAcceleration, tangentialAcceleration, degreesPerSecond;
    Ramp<Spread> red, green, blue, alpha, spin, radius;
    Ramp<Spread> size;  // A negative mean at the end keeps the size of the start.
};

}  // namespace engine
