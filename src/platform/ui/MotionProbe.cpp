/*
 * Tells whether the picture is moving and whether it has changed since the last look. Each look
 * hashes the objects in draw order into two sums, one for position, fill, image colour and slider
 * value, one for the rest, and compares them with those kept from the look before. Running
 * one-shot animations and particles dying out count as movement even when the sums stay equal.
 */
#include "platform/ui/MotionProbe.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qm {

namespace {
// FNV-1a over raw bytes. The order of the adds matters, so values must be fed in the same sequence
// on every look.
struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void add(float f) { add(&f, sizeof f); }
    void add(uint64_t v) { add(&v, sizeof v); }
    // Includes the closing zero, so "ab" then "c" differs from "a" then "bc".
    void add(const std::string& s) { add(s.data(), s.size() + 1); }
    void add(Color c) {
        add((uint64_t{c.r} << 24) | (uint64_t{c.g} << 16) | (uint64_t{c.b} << 8) | c.a);
    }
};
}  // namespace

void MotionProbe::look(const Engine& e) {
    Hash motion, picture;
    bool playing = false;
    std::vector<GameObject*> order;
    e.drawOrder(order);
    for (GameObject* o : order) {
        Rect r = o->worldRect();
        motion.add(r.x), motion.add(r.y), motion.add(r.w), motion.add(r.h);
        motion.add(o->rect().rotation);
        // The address stands for the object's identity, so a swap of two look-alikes still changes
        // the picture.
        picture.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(o)));
        if (auto* img = o->getComponent<Image>(); img && img->enabled()) {
            motion.add(img->fillAmount);
            motion.add(img->color);
            picture.add(img->gradientTo);
            picture.add(img->sprite);
        }
        if (auto* s = o->getComponent<Slider>(); s && s->enabled()) motion.add(s->value());
        if (auto* t = o->getComponent<Text>(); t && t->enabled()) {
            picture.add(t->text);
            picture.add(t->color);
            picture.add(t->fontSize);
        }
        if (auto* b = o->getComponent<Button>(); b && b->enabled())
            picture.add(uint64_t{b->interactable} * 2 + b->pressed);
        if (auto* g = o->getComponent<Toggle>(); g && g->enabled())
            picture.add(uint64_t{g->isOn()});
        if (auto* f = o->getComponent<InputField>(); f && f->enabled())
            picture.add(f->text() + (f->focused ? "|" : ""));
        if (auto* d = o->getComponent<Dropdown>(); d && d->enabled())
            picture.add(static_cast<uint64_t>(d->value()) * 2 + d->expanded);
        if (auto* a = o->getComponent<Animator>(); a && a->isActiveAndEnabled()) {
            const AnimState* st = a->currentState();
            // Loops are left out, as they would keep the frame playing for ever.
            if (st && !st->loop && st->effect != AnimEffect::None && a->normalizedTime() < 1)
                playing = true;
            picture.add(a->state());
        }
        if (auto* p = o->getComponent<ParticleSystem>(); p && p->isActiveAndEnabled())
            if (p->rendererEnabled && !p->emitting && !p->particles().empty()) playing = true;
    }
    // Folded in so that any motion also changes the picture.
    picture.add(motion.h);
    // The first look has no earlier sum, so only playing can make it moving, though it always
    // counts as changed.
    moving_ = playing || (!first_ && motion.h != motion_);
    changed_ = first_ || moving_ || picture.h != picture_;
    first_ = false;
    motion_ = motion.h;
    picture_ = picture.h;
}

}  // namespace qm
