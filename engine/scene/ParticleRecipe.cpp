/*
 * Turns a particle property list into a recipe, then makes and moves particles after it. Loading
 * bounds the particle count, finds the image and blend factors, and reads the particles' own
 * values as means with variances. Making a particle draws from these once; after that it changes
 * only by its drawn values, the gravity and the time passed. Making and moving leave the recipe
 * unchanged, so one recipe serves many particles.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <filesystem>
#include <glm/common.hpp>

#include "engine/core/Documents.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10000;
// Ages are divided by lifespans, so a lifespan must not reach zero.
constexpr float kShortestLife = 0.001f;
constexpr float kOrbitingEmitter = 1;

using Spread = ParticleRecipe::Spread;

// The range is checked before the cast, so that a number outside it never becomes a factor. A
// missing key reads as -1 and ends in the fallback.
BlendFactor readFactor(const Json::Value& root, std::string_view key, BlendFactor fallback) {
    const float value = numberOf(root, key, -1);
    const auto isBetween = [value](BlendFactor low, BlendFactor high) {
        return value >= static_cast<float>(low) && value <= static_cast<float>(high);
    };
    const bool isKnown = isBetween(BlendFactor::Zero, BlendFactor::One) ||
                         isBetween(BlendFactor::SrcColor, BlendFactor::OneMinusDstColor);
    return isKnown ? static_cast<BlendFactor>(value) : fallback;
}

BlendFunc readBlend(const Json::Value& root) {
    // SrcAlpha would multiply by alpha a second time: full red at alpha 0.5 is already held as 0.5
    // and would come out as 0.25.
    const BlendFactor source = readFactor(root, "blendFuncSource", blend::kNormal.source);
    // Our colours are premultiplied already.
    return {source == BlendFactor::SrcAlpha ? BlendFactor::One : source,
            readFactor(root, "blendFuncDestination", blend::kNormal.destination)};
}

/// The image lies beside the file, or else wherever its name is found.
Texture* loadImage(std::filesystem::path file, const Json::Value& root) {
    const std::string name = textOf(root, "textureFileName");
    const std::string beside = file.replace_filename(name);
    return TextureCache::get().load(files::exists(beside) ? beside : name);
}

void readSpreads(const Json::Value& root, ParticleRecipe& recipe) {
    // The variance's key is the mean's with "Variance" added, as in speedVariance, unless a second
    // name is given.
    const auto spread = [&](const std::string& mean, const std::string& variance = {}) {
        return Spread{numberOf(root, mean), numberOf(root, variance.empty() ? mean + "Variance" : variance)};
    };
    const auto channel = [&](const std::string& name) {
        return Ramp<Spread>{spread("startColor" + name, "startColorVariance" + name),
                            spread("finishColor" + name, "finishColorVariance" + name)};
    };
    // The mean is 0 because a particle's position counts from its birthplace, which the emitter
    // sets.
    recipe.x = {0, numberOf(root, "sourcePositionVariancex")};
    recipe.y = {0, numberOf(root, "sourcePositionVariancey")};
    recipe.lifespan = spread("particleLifespan");
    recipe.angle = spread("angle");
    recipe.speed = spread("speed");
    recipe.radialAcceleration = spread("radialAcceleration", "radialAccelVariance");
    recipe.tangentialAcceleration = spread("tangentialAcceleration", "tangentialAccelVariance");
    recipe.degreesPerSecond = spread("rotatePerSecond");
    recipe.red = channel("Red");
    recipe.green = channel("Green");
    recipe.blue = channel("Blue");
    recipe.alpha = channel("Alpha");
    recipe.spin = {spread("rotationStart"), spread("rotationEnd")};
    recipe.radius = {spread("maxRadius"), spread("minRadius")};
    recipe.size = {spread("startParticleSize"), spread("finishParticleSize")};
}

Ramp<float> draw(const Ramp<Spread>& ramp) {
    return {ramp.start.draw(), ramp.end.draw()};
}

// A unit vector, counter-clockwise from the right: 0 gives (1, 0) and 90 gives (0, 1).
Vec2 towards(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

// A mean of 10 with a variance of 3 gives 7 to 13.
float ParticleRecipe::Spread::draw() const {
    return mean + variance * randomFloat(-1, 1);
}

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    const Json::Value root = parsePropertyList(files::read(file));
    const float capacity = std::min(numberOf(root, "maxParticles"), kMostParticles);
    // A count below 1 would be cut to 0 by the cast below, so the file is refused as unreadable.
    if (capacity < 1) {
        files::logUnreadable("particle file", file);
        return std::nullopt;
    }
    ParticleRecipe recipe{.texture = loadImage(file, root),
                          .blend = readBlend(root),
                          .maxParticles = static_cast<int>(capacity),
                          .duration = numberOf(root, "duration", -1),
                          .orbits = numberOf(root, "emitterType") == kOrbitingEmitter,
                          .gravity = {numberOf(root, "gravityx"), numberOf(root, "gravityy")}};
    if (!recipe.texture) return std::nullopt;
    readSpreads(root, recipe);
    // Needs the lifespan that readSpreads has just set. Without a rate in the file, 100 particles
    // with a mean life of 2 seconds come at 50 a second, about as fast as they die.
    recipe.particlesPerSecond =
        numberOf(root, "emissionRate", capacity / std::max(recipe.lifespan.mean, kShortestLife));
    return recipe;
}

Particle ParticleRecipe::makeParticle() const {
    // The member pointer picks the same end of all four ramps. A variance can carry a channel out
    // of range, say 0.9 + 0.3, hence the clamp.
    const auto drawColor = [this](Spread Ramp<Spread>::*end) {
        return glm::clamp(glm::vec4{(red.*end).draw(), (green.*end).draw(), (blue.*end).draw(), (alpha.*end).draw()},
                          0.f, 1.f);
    };
    Particle particle{.position = {x.draw(), y.draw()},
                      .lifespan = std::max(lifespan.draw(), kShortestLife),
                      .color = {drawColor(&Ramp<Spread>::start), drawColor(&Ramp<Spread>::end)},
                      .size = draw(size),
                      .spin = draw(spin),
                      .radialAcceleration = radialAcceleration.draw(),
                      .tangentialAcceleration = tangentialAcceleration.draw(),
                      .radius = draw(radius),
                      .angle = angle.draw(),
                      .degreesPerSecond = degreesPerSecond.draw()};
    // Tests the recipe's mean, not the drawn size, which a variance alone could push below zero.
    // The drawn start is copied so that the size stays constant.
    if (size.end.mean < 0) particle.size.end = particle.size.start;
    particle.velocity = towards(particle.angle) * speed.draw();
    // A step of no time puts an orbiting particle on its circle at once, in place of the position
    // drawn above.
    move(particle, 0);
    return particle;
}

void ParticleRecipe::move(Particle& particle, float dt) const {
    particle.age += dt;
    if (orbits) {
        particle.angle += particle.degreesPerSecond * dt;
        // Worked out afresh from angle and age, not added up: a radius going from 100 to 0 over 2
        // seconds is 50 at age 1.
        particle.position = towards(particle.angle) * particle.radius.at(particle.age / particle.lifespan);
        return;
    }
    const Vec2 outward = particle.position.normalized();
    const Vec2 sideways{-outward.y, outward.x};
    // The velocity changes first, so the position below already moves by the new one.
    particle.velocity +=
        (gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * dt;
    particle.position += particle.velocity * dt;
}

}  // namespace engine
