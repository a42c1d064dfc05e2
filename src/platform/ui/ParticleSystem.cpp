/*
 * Each update ages and moves the live particles, drops the expired ones, then spawns as many as
 * the elapsed time has earned. Steady emission and burst() both go through spawn(), so neither can
 * pass maxParticles.
 */
#include "platform/ui/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace qm {

void ParticleSystem::spawn() {
    if (particles_.size() >= maxParticles) return;
    if (!rng_) rng_ = std::make_unique<Random>(12345);
    auto u = [this] { return rng_->range(-1.0f, 1.0f); };
    Particle p;
    const RectTransform& r = gameObject().rect();
    if (fromBottom) {
        p.pos = {u() * r.sizeDelta.x / 2, -r.sizeDelta.y / 2};
        // With speed 120 a particle rises at 72 to 120 and drifts sideways by at most 24.
        p.vel = {u() * speed * 0.2f, speed * (0.6f + 0.4f * std::fabs(u()))};
    } else {
        float a = u() * 3.14159265f;
        float s = speed * (0.5f + 0.5f * std::fabs(u()));
        p.vel = {std::cos(a) * s, std::sin(a) * s};
    }
    p.maxLife = lifetime * (0.7f + 0.3f * std::fabs(u()));
    p.size = size * (0.6f + 0.4f * std::fabs(u()));
    particles_.push_back(p);
}

void ParticleSystem::burst(int n) {
    for (int i = 0; i < n; ++i) spawn();
}

void ParticleSystem::update(float dt) {
    for (auto& p : particles_) {
        p.life += dt;
        p.vel = p.vel + gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.life >= p.maxLife; });
    if (!emitting) return;
    // The fraction is carried over: rate 10 and dt 0.25 give 2.5, so two spawn and 0.5 waits.
    carry_ += rateOverTime * dt;
    while (carry_ >= 1) {
        carry_ -= 1;
        spawn();
    }
}

}  // namespace qm
