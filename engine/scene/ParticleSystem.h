// An emitter of particles, described by a plist file. It steps itself while it is in the running scene.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

struct Particle;
struct ParticleRecipe;

class ParticleSystem : public Node {
public:
    /// What the particles under way keep still against.
    enum class PositionType {
        Free,      // The window.
        Relative,  // The parent: they move with it, but not with the emitter.
        Grouped,   // The emitter.
    };

    /// Null, and logged, when the file or its image is missing or damaged.
    static ParticleSystem* create(std::string_view file);

    explicit ParticleSystem(const ParticleRecipe& recipe);
    ~ParticleSystem() override;

    void setPositionType(PositionType type) { m_positionType = type; }
    /// Leaves its parent once it has stopped emitting and the last particle has died.
    void setAutoRemoveOnFinish(bool removes) { m_removesItself = removes; }

    /// Emits no more; the particles under way live on.
    void stop() { m_emitting = false; }
    void restart();
    bool isEmitting() const { return m_emitting; }
    int getParticleCount() const;

    void update(float dt) override;

protected:
    void draw(Renderer& renderer) override;

private:
    void emit(float dt);
    Transform getNodeToRestingSpace() const;

    std::unique_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    bool m_emitting = true;
    bool m_removesItself = false;
};

}  // namespace engine
