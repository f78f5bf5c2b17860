/*
 * Emits, moves and draws particles after a recipe. Each update moves the living, drops the dead
 * and then emits into the room left. A birthplace is stored in the space chosen by the position
 * type, and drawing maps it back through that space's current inverse, so particles under way need
 * not follow the emitter.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

ParticleSystem* ParticleSystem::create(std::string_view file) {
    const std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    return recipe ? make<ParticleSystem>(*recipe) : nullptr;
}

ParticleSystem::ParticleSystem(const ParticleRecipe& recipe) : m_recipe(std::make_unique<ParticleRecipe>(recipe)) {
    scheduleUpdate();
}

// Defined here because deleting the recipe needs its complete type, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_particlesDue = 0;
    m_emitting = true;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(m_particles.size());
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) m_recipe->move(particle, dt);
    // Comes before emitting, so the dead free their room in the same frame, and before drawing, so
    // age stays below lifespan there.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (m_emitting) emit(dt);
    // Must stay last: leaving the parent may destroy this node.
    if (m_removesItself && !m_emitting && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const auto room = static_cast<float>(m_recipe->maxParticles - getParticleCount());
    // The fraction carries over: 50 a second at 60 frames adds 0.83 a frame, so the first emits
    // none and the second one. The cap keeps a full system from saving up a burst.
    m_particlesDue = std::min(m_particlesDue + m_recipe->particlesPerSecond * dt, room);
    const Vec2 birthplace = getNodeToRestingSpace().origin;
    for (; m_particlesDue >= 1; --m_particlesDue) {
        m_particles.push_back(m_recipe->makeParticle());
        m_particles.back().birthplace = birthplace;
    }
    m_elapsed += dt;
    if (m_recipe->duration >= 0 && m_elapsed > m_recipe->duration) stop();
}

Transform ParticleSystem::getNodeToRestingSpace() const {
    switch (m_positionType) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        case PositionType::Grouped: break;
    }
    return {};
}

void ParticleSystem::draw(Renderer& renderer) {
    // Only birthplaces pass through this; a particle's offset from its birthplace is added in the
    // node's own space.
    const Transform fromRestingSpace = getNodeToRestingSpace().inverse();
    const Color3 tint = getDisplayedColor();
    const int opacity = getDisplayedOpacity();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.lifespan;
        // A variance may take a size below zero, which would turn the quad inside out.
        const float size = std::max(particle.size.at(t), 0.f);
        const glm::vec4 mixed = particle.color.at(t);
        const Color4 color = Color4F{mixed.r, mixed.g, mixed.b, mixed.a}.toBytes();

        Transform placement = Transform::rotation(particle.spin.at(t));
        placement.origin = fromRestingSpace.apply(particle.birthplace) + particle.position;
        renderer.pushTransform(placement);
        renderer.drawQuad({m_recipe->texture, m_recipe->blend},
                          Quad::of({-size / 2, -size / 2, size, size}, {0, 0, 1, 1},
                                   Color4(color.rgb() * tint, modulate(color.a, opacity)).premultiplied()));
        renderer.popTransform();
    }
}

}  // namespace engine
