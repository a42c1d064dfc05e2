#pragma once
// Handles: references to an object or a component that read nullptr once it is gone.
//
// A handle holds a slot number and the slot's generation. When its target is destroyed the
// slot's generation moves on, so the handle never reaches freed memory, nor a newer object
// that was given the same address or the same slot. Hold a handle, not a raw pointer, in
// every field or routine that outlives the frame and points at something another object
// owns; re-read it after every co_await.
//
//   Handle<Animator> lab = k->_LabsAnims;
//   co_await wait(1.3);
//   if (Animator* a = lab.get()) a->setEnabled(true);
//
// The slots are shared by every engine of the process (tests run several); main thread
// only, like the object tree.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qm {

class Component;
class GameObject;

class HandleSlots {
public:
    // A new slot for target; its handles read target until close().
    static uint32_t open(void* target);
    // The target is gone: handles of this slot read nullptr from now on, and the slot is
    // given out again with a new generation.
    static void close(uint32_t slot);
    static uint32_t generation(uint32_t slot);
    static void* target(uint32_t slot, uint32_t generation);
    // Slots in use (tests check none leak).
    static size_t inUse();
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T must be complete here (the target's slot is opened on first use).
    Handle(T* target) {
        static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                      "a handle refers to a GameObject or a Component");
        if (!target) return;
        slot_ = target->handleSlot();
        generation_ = HandleSlots::generation(slot_);
    }

    T* get() const {
        void* p = slot_ ? HandleSlots::target(slot_, generation_) : nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return static_cast<GameObject*>(p);
        else
            return static_cast<T*>(static_cast<Component*>(p));
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Same target (both empty, or both made from the same live or dead target).
    bool operator==(const Handle& o) const {
        return slot_ == o.slot_ && generation_ == o.generation_;
    }
    void reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace qm
