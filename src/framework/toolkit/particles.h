#pragma once

#include "engine/particles/particle_system.h"
#include "framework/prelude.h"

namespace wembleton {

/// A new system, not added to anything. Each file is read once in a run, and is known by its name up
/// to the first dot. Like the two functions below, it answers null for a missing or damaged file.
ParticleSystem* ParticleFileCache(const std::string& file);

struct ParticleOptions {
    int z = 0;
    /// It waits for its `restart`.
    bool stopped = false;
    bool removesItself = false;
};

/// Free particles, which stay where they were born.
ParticleSystem* AddParticle(Node* parent, const std::string& file, Vec2 position,
                            ParticleOptions options = {});

inline constexpr int kGroupedParticlesTag = 555;
/// Grouped particles, which move with their system. A `z` of -10 stands for the usual 10.
ParticleSystem* AddParticle(const std::string& file, Node* parent, Vec2 position, int z = 10,
                            bool removesItself = true);

/// A node of this name celebrates without asking for the praise popup.
inline constexpr const char* kNoPraiseName = "NoGreatJob";
/// Asks for the praise popup on `node`, unless a change of scene has switched input off.
void offerPraise(Node* node);

/// After `wait` seconds: praise, and a burst on `node`.
void AddParticleWithDelay(Node* node, Vec2 position, float wait, bool withSound = true);
/// After `wait` seconds: praise, and a star that bursts out at `from`, flies to `to` and there
/// turns into `tickMark`, which pops into sight.
void AddRightSignWithParticle(Node* node, float wait, Vec2 from, Vec2 to, Node* tickMark, int z);

}  // namespace wembleton
