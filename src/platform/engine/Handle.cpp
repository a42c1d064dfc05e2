/*
 * Keeps one process-wide table of slots, through which handles reach their targets. Closing a slot
 * advances its generation, so older handles stop matching even after the slot is reused.
 */
#include "platform/engine/Handle.h"

#include <vector>

namespace qm {

namespace {
struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
};
struct Slots {
    std::vector<Slot> all{Slot{}};  // slot 0 is the empty handle's
    std::vector<uint32_t> free;
    size_t open = 0;
};
Slots& slots() {
    static Slots s;
    return s;
}
}  // namespace

uint32_t HandleSlots::open(void* target) {
    Slots& s = slots();
    ++s.open;
    if (!s.free.empty()) {
        uint32_t i = s.free.back();
        s.free.pop_back();
        // The generation stays as close() left it, so handles to the earlier target still fail to
        // match.
        s.all[i].target = target;
        return i;
    }
    s.all.push_back(Slot{target, 1});
    return uint32_t(s.all.size() - 1);
}

void HandleSlots::close(uint32_t slot) {
    Slots& s = slots();
    // Slot 0, an unknown slot or one already closed is ignored, so no slot enters the free list
    // twice.
    if (slot == 0 || slot >= s.all.size() || !s.all[slot].target) return;
    s.all[slot].target = nullptr;
    // Generation 0 is never given, so a default handle never matches a slot.
    if (++s.all[slot].generation == 0) s.all[slot].generation = 1;
    s.free.push_back(slot);
    --s.open;
}

uint32_t HandleSlots::generation(uint32_t slot) {
    Slots& s = slots();
    return slot < s.all.size() ? s.all[slot].generation : 0;
}

void* HandleSlots::target(uint32_t slot, uint32_t generation) {
    Slots& s = slots();
    if (slot >= s.all.size()) return nullptr;
    const Slot& x = s.all[slot];
    return x.generation == generation ? x.target : nullptr;
}

size_t HandleSlots::inUse() {
    return slots().open;
}

}  // namespace qm
