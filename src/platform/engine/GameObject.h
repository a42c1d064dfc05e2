#pragma once
// A named node of the scene tree: active flag, ordered children, components, placement.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"

namespace qm {

class Engine;

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    Engine& engine() const { return *engine_; }

    // Active flag of this object alone, and whether it and all its ancestors are active
    // (kept up to date on every change, so asking costs nothing).
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs onEnable/onDisable of the components that change state, in tree order.
    void setActive(bool on);

    // The world rectangles of this object and its subtree are kept until changed: the
    // writable rect() drops them, so write through it rather than keeping the reference
    // across a worldRect() call.
    RectTransform& rect() {
        dropPlacement();
        return rect_;
    }
    const RectTransform& rect() const { return rect_; }
    // Rect in canvas units, y up, origin bottom-left of the canvas.
    Rect worldRect() const;
    // Pivot position in canvas units.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 p);
    // Scale including every ancestor's.
    Vec2 worldScale() const;

    // Tree.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(size_t i);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Moves this object under newParent (nullptr: becomes a root of the same scene).
    void setParent(GameObject* newParent);
    GameObject* ancestor(int n);  // n = 1 is the parent
    // First direct child with that name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    // Path of names separated by "/" below this object ("Stats/Cash").
    GameObject* findPath(std::string_view path) const;
    // Depth-first search of the whole subtree (this object included).
    GameObject* findDeep(std::string_view name, bool activeOnly = false);
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component* c);  // deferred like destroy

    // Survives scene loads (only meaningful on a root object).
    bool dontDestroyOnLoad() const { return persistent_; }
    void markDontDestroyOnLoad();
    const std::string& scene() const { return scene_; }
    bool pendingDestroy() const { return pendingDestroy_; }
    // A reference that reads nullptr once this object is gone (platform/engine/Handle.h).
    using Ref = Handle<GameObject>;
    Ref ref() { return Ref(this); }
    // This object's handle slot, opened on first use.
    uint32_t handleSlot();

    // Set by widgets: takes pointer events, clips its children to its rect (scroll views).
    bool raycastTarget = false;
    bool clipChildren = false;
    // Extra margin on each side that still takes presses (canvas units), so a small
    // drawing can have a finger-sized target.
    Vec2 hitPadding{0, 0};
    // The rect that takes presses: the world rect grown by hitPadding (scaled).
    Rect hitRect() const;
    // When set, a press inside hitRect() reaches this object only where it answers true;
    // elsewhere it falls through to what lies below (a layer with a hole).
    std::function<bool(Vec2)> takesPress;
    // Drawing order of a root canvas: higher draws later (on top).
    int sortingOrder = 0;

private:
    friend class Engine;
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool wasActive, bool nowActive);
    std::unique_ptr<GameObject> detachChild(GameObject* child);
    // Recomputes activeInHierarchy_ from the parent; on a change the subtree follows and
    // its components join or leave the engine's update list.
    void refreshHierarchy();
    void setHierarchy(bool on, Component* before);
    struct Placement {
        Rect r;
        Vec2 scale;
        // r's size over scale: what the children's anchors span, kept once asked.
        Vec2 inner{0, 0};
        bool innerKnown = false;
    };
    const Placement& placement() const;
    // The parent's rect, scale and inner size (the canvas's for a root).
    const Placement& parentPlacement() const;
    // Invariant: a placed object's ancestors are placed, so a dropped object's whole subtree
    // is dropped and the walk stops there.
    void dropPlacement() {
        if (placed_) dropPlacementTree();
    }
    void dropPlacementTree();

    Engine* engine_;
    std::string name_;
    // Chain of the engine's name table (objects whose names share a bucket).
    size_t nameHash_ = 0;
    GameObject* nameNext_ = nullptr;
    GameObject** nameLink_ = nullptr;  // the pointer that points here; nullptr: not listed
    std::string tag_;
    std::string scene_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    mutable bool placed_ = false;
    mutable Placement placement_;
    uint32_t slot_ = 0;  // handle slot, 0 until a handle is made
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    RectTransform rect_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qm
