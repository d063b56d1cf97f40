#pragma once

#include <vector>

#include "engine/particles/particle_definition.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits particles from its position, starting with its first step on stage. Its scale, rotation,
/// opacity and tint apply to all of them.
class ParticleSystem : public Node {
public:
    /// A particle as it shows now, in the system's own space.
    struct Look {
        Vec2 position;
        /// Width and height as multiples of the picture's shape at a width of 1.
        Vec2 size;
        float rotation = 0;
        Color color;
        int shape = 0;
    };

    /// Without a definition it never emits.
    ParticleSystem();
    explicit ParticleSystem(ParticleDefinition definition);

    /// Ends the emission; the living particles play out.
    void stop();
    /// Drops the living particles and emits from the beginning.
    void restart();
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::vector<Look> looks() const;

    /// Leaves its parent when the emission is over and the last particle has died. A system that
    /// was stopped before it emitted anything waits for its `restart`.
    void setRemovesItself(bool removes) { removesItself_ = removes; }
    /// Grouped particles move with the system. Free ones, the default, stay where they were born.
    void setGrouped(bool grouped) { grouped_ = grouped; }

    /// This system's own copy, free to change (all but texture and shapes): `definition().life.value = 0.8f`.
    /// Life, angle, speed, sizes and colours are read when a particle is born.
    ParticleDefinition& definition() { return definition_; }
    const ParticleDefinition& definition() const { return definition_; }
    /// Sets the start and the end colour.
    void setColor(Color color);

    void draw(Renderer& renderer, const Affine& toTarget) override;
    std::string caption() const override { return definition_.texture; }

protected:
    void update(float seconds) override;

private:
    struct Particle {
        /// Where the system was, in the world, at its birth.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        /// Radians, and a factor near 1: they keep sway, tumble and twinkle out of step with the others'.
        float phase = 0;
        float tempo = 1;
        Color startColor;
        Color endColor;
        int shape = 0;
    };

    void advance(float seconds, const Affine& toWorld);
    void emit(float seconds, Vec2 birthplace);
    Particle newParticle(Vec2 birthplace) const;
    Look lookOf(const Particle& particle) const;

    ParticleDefinition definition_;
    std::vector<Picture> shapes_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// The fraction of a particle that earlier steps left over.
    float owed_ = 0;
    bool emitting_ = false;
    bool started_ = false;
    bool removesItself_ = false;
    bool grouped_ = false;
};

}  // namespace engine
