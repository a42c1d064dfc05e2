#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Services.h"
#include "platform/ui/Color.h"

namespace qm {

// Simple 2D particles in the object's rect. It has its own seeded generator so that
// drawing effects never change the game's random sequence.
class ParticleSystem : public Component {
public:
    QM_COMPONENT(ParticleSystem)
    struct Particle {
        Vec2 pos;  // relative to the object's centre, design units
        Vec2 vel;
        float life = 0, maxLife = 1;
        float size = 10;
    };
    bool emitting = true;
    bool rendererEnabled = true;
    float rateOverTime = 10;  // particles per second
    float lifetime = 2;
    float speed = 120;
    float size = 14;
    Vec2 gravity{0, 0};
    Color color{255, 240, 160, 200};
    bool fromBottom = false;  // spawn along the bottom edge and rise (background layers)
    size_t maxParticles = 200;

    void burst(int n);
    const std::vector<Particle>& particles() const { return particles_; }
    void update(float dt) override;

private:
    void spawn();
    std::vector<Particle> particles_;
    float carry_ = 0;
    // Made at the first particle: most systems sit in closed screens and never emit, and
    // the generator's state is 2.5 KB to fill.
    std::unique_ptr<Random> rng_;
};

}  // namespace qm
