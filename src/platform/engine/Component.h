#pragma once
// Base of every game component.
//
// Lifecycle, in this order (the game's timing depends on it):
// 1. awake()     once, when the object first exists active in the hierarchy. Objects built
//                by a scene or resource builder get it after the builder returns, so the
//                builder's wiring is complete; a component added at run time to an active
//                object gets it at once. An object created inactive gets it when first
//                activated.
// 2. onEnable()  right after awake(), and each time the component becomes active and enabled
//                in the hierarchy again.
// 3. start()     once, before the component's first frame step: at the start of the next
//                frame's step phase after it was first enabled.
// 4. update(dt)  every frame while active and enabled, in tree order (parents before
//                children, siblings in order, components in the order they were added).
// 5. onDisable() when it stops being active and enabled; every routine it owns ends there
//                without resuming.
// 6. onDestroy() when its object is destroyed; destruction takes effect at the end of the
//                frame in which destroy() was called.
// An exception escaping any of these, a routine or a listener run through guarded() is
// logged with the component's class and path; the game goes on.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Routine.h"

namespace qm {

class Engine;
class GameObject;
struct RoutineEntry;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // App lifecycle notifications, sent to every active component.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    // Class name for dumps and logs.
    virtual const char* typeName() const = 0;
    // False when the class keeps the empty update(): the frame loop then skips it.
    virtual bool stepsEachFrame() const { return true; }

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const { return *engine_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; runs it to its first co_await.
    void startRoutine(Routine r);
    void stopAllRoutines();

    // This component's handle slot (platform/engine/Handle.h), opened on first use.
    uint32_t handleSlot();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Runs fn (a listener, a lifecycle call); an exception is logged as
    // "<what> of <Class> on <path> failed: <reason>" and goes no further. False when it threw.
    template <class F>
    bool guarded(std::string_view what, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& ex) {
            logFailure(what, ex.what());
        } catch (...) {
            logFailure(what, nullptr);
        }
        return false;
    }
    void logFailure(std::string_view what, const char* reason) const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    Engine* engine_ = nullptr;
    uint32_t slot_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool startQueued_ = false;
    bool destroyed_ = false;
    // In the engine's update list (its object is active in the hierarchy), in tree order.
    bool listed_ = false;
    bool steps_ = true;  // stepsEachFrame(), asked once when attached
    Component* listPrev_ = nullptr;
    Component* listNext_ = nullptr;
    // The live routines this component owns.
    std::vector<RoutineEntry*> routines_;
};

#define QM_COMPONENT(Name)                                                                 \
    const char* typeName() const override {                                                \
        return #Name;                                                                      \
    }                                                                                      \
    bool stepsEachFrame() const override {                                                 \
        return !std::is_same_v<decltype(&Name::update), void (::qm::Component::*)(float)>; \
    }

}  // namespace qm
