/*
 * Implements the tree nodes: each owns its children and components, while root nodes are owned by
 * the engine. Two derived values are kept and must follow every change: activeInHierarchy_, which
 * also decides whether components sit in the engine's update list, and the canvas-space placement,
 * worked out from the parent's on demand and dropped for a whole subtree at once. Changes of
 * activity or parent settle flags and list first and run the enable and disable callbacks last, so
 * callbacks see a finished tree.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace qm {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {
    engine_->indexName(this);
}

GameObject::~GameObject() {
    // Handles go null before anything below is torn down. The explicit clears free children before
    // components; default member destruction would do the reverse.
    HandleSlots::close(slot_);
    children_.clear();
    components_.clear();
    engine_->unindexName(this);
}

void GameObject::setName(std::string n) {
    if (n == name_) return;
    // The engine's table is keyed by name, so the object leaves it under the old name and returns
    // under the new one.
    engine_->unindexName(this);
    name_ = std::move(n);
    engine_->indexName(this);
}

uint32_t GameObject::handleSlot() {
    if (!slot_) slot_ = HandleSlots::open(this);
    return slot_;
}

void GameObject::refreshHierarchy() {
    bool on = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (on == activeInHierarchy_) return;
    // Everything in the subtree is inserted ahead of the first listed component that follows it,
    // which keeps the list in tree order.
    setHierarchy(on, on ? engine_->firstListedAfter(*this) : nullptr);
}

// Runs no callbacks. Inserting each component before the same fixed one preserves order: a, b,
// then a child's c before X gives a, b, c, X.
void GameObject::setHierarchy(bool on, Component* before) {
    activeInHierarchy_ = on;
    for (auto& c : components_) {
        if (on && !c->listed_)
            engine_->listInsert(c.get(), before);
        else if (!on && c->listed_)
            engine_->listRemove(c.get());
    }
    // Children that are themselves inactive stay out either way.
    for (auto& ch : children_)
        if (ch->active_) ch->setHierarchy(on, before);
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy_;
    active_ = on;
    refreshHierarchy();
    bool now = activeInHierarchy_;
    // Under an inactive parent only the object's own flag changes, so no callback runs.
    if (was != now) propagateActive(was, now);
}

void GameObject::propagateActive(bool was, bool now) {
    // Indexed loops, because callbacks may add components or children and reallocate these
    // vectors.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            // Components made inside a build scope wait for its flush; older ones enable now.
            if (engine_->buildDepth_ > 0 && !c->awoken_) continue;
            if (!c->awoken_) engine_->awaken(c);
            // Checked after awaken(), which may have switched the component or the object off.
            if (c->enabled_ && activeInHierarchy()) engine_->enableComponent(c);
        } else {
            engine_->disableComponent(c);
        }
    }
    // Children that are themselves inactive do not change state.
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->active_) ch->propagateActive(was, now);
    }
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->engine_ = engine_;
    raw->steps_ = raw->stepsEachFrame();
    // Must precede listComponent(), which expects the component to be the last of its object.
    components_.push_back(std::move(c));
    if (activeInHierarchy_) engine_->listComponent(raw);
    engine_->componentAttached(raw);
}

void GameObject::removeComponent(Component* c) {
    if (!c || c->destroyed_) return;
    auto& pending = engine_->pendingRemove_;
    // Removing twice in one frame must not free it twice.
    if (std::find(pending.begin(), pending.end(), c) != pending.end()) return;
    // Only queued here; the component stays in components_ for now.
    pending.push_back(c);
}

void GameObject::markDontDestroyOnLoad() {
    // The flag only counts on a root, so the object leaves its parent first.
    if (parent_) setParent(nullptr);
    persistent_ = true;
}

static Rect canvasRect() {
    return Rect{0, 0, 1080, 1920};
}

void GameObject::dropPlacementTree() {
    // Cleared before descending; a child already dropped ends the walk on its branch.
    placed_ = false;
    for (auto& ch : children_) ch->dropPlacement();
}

const GameObject::Placement& GameObject::parentPlacement() const {
    static const Placement canvas{canvasRect(), Vec2{1, 1}, Vec2{1080, 1920}, true};
    if (!parent_) return canvas;
    parent_->placement();
    // placement() returns a const reference, so the mutable field is used to fill in inner. A
    // parent 200 wide at scale 2 gives 100; a zero scale gives 0 instead of a division by zero.
    Placement& p = parent_->placement_;
    if (!p.innerKnown) {
        // Every child's placement and move divides by the same scale: once per placement.
        p.inner = {p.scale.x != 0 ? p.r.w / p.scale.x : 0, p.scale.y != 0 ? p.r.h / p.scale.y : 0};
        p.innerKnown = true;
    }
    return p;
}

const GameObject::Placement& GameObject::placement() const {
    if (placed_) return placement_;
    const Placement& parent = parentPlacement();
    const RectTransform& t = rect_;
    const float lw = parent.inner.x, lh = parent.inner.y;
    float ax0 = t.anchorMin.x * lw, ax1 = t.anchorMax.x * lw;
    float ay0 = t.anchorMin.y * lh, ay1 = t.anchorMax.y * lh;
    // Anchors span a part of the parent and sizeDelta is added to it. On the 1080 canvas, anchors
    // 0 to 1 with sizeDelta -80 give a width of 1000; with pivot 0.5 and no offset, refx is 540
    // and the left edge 40.
    float w = (ax1 - ax0) + t.sizeDelta.x;
    float h = (ay1 - ay0) + t.sizeDelta.y;
    float refx = ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x;
    float refy = ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y;
    Vec2 scale{parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
    // The offset uses the parent's scale, not this object's, so localScale grows or shrinks the
    // rect around its pivot.
    float px = parent.r.x + refx * parent.scale.x;
    float py = parent.r.y + refy * parent.scale.y;
    float ww = w * scale.x, wh = h * scale.y;
    placement_ =
        Placement{Rect{px - t.pivot.x * ww, py - t.pivot.y * wh, ww, wh}, scale, {0, 0}, false};
    placed_ = true;
    return placement_;
}

Rect GameObject::hitRect() const {
    Rect r = worldRect();
    Vec2 sc = worldScale();
    // Padding 10 at scale 1.5 adds 15 on each side, so the rect becomes 30 wider.
    float px = hitPadding.x * std::fabs(sc.x), py = hitPadding.y * std::fabs(sc.y);
    return Rect{r.x - px, r.y - py, r.w + 2 * px, r.h + 2 * py};
}

Rect GameObject::worldRect() const {
    return placement().r;
}

Vec2 GameObject::worldScale() const {
    return placement().scale;
}

Vec2 GameObject::worldPosition() const {
    Rect r = worldRect();
    return {r.x + rect_.pivot.x * r.w, r.y + rect_.pivot.y * r.h};
}

void GameObject::setWorldPosition(Vec2 p) {
    const Placement& parent = parentPlacement();
    const float lw = parent.inner.x, lh = parent.inner.y;
    const RectTransform& t = rect_;
    float ax0 = t.anchorMin.x * lw, ax1 = t.anchorMax.x * lw;
    float ay0 = t.anchorMin.y * lh, ay1 = t.anchorMax.y * lh;
    float refx = ax0 + (ax1 - ax0) * t.pivot.x;
    float refy = ay0 + (ay1 - ay0) * t.pivot.y;
    // Reverses placement(): the canvas point becomes parent units, then the anchor reference is
    // subtracted. For a root anchored at 0.5, x = 700 gives 700 - 540 = 160.
    float lx = parent.scale.x != 0 ? (p.x - parent.r.x) / parent.scale.x : 0;
    float ly = parent.scale.y != 0 ? (p.y - parent.r.y) / parent.scale.y : 0;
    // Writing through rect() drops the kept placements of this subtree.
    rect().anchoredPosition = {lx - refx, ly - refy};
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(size_t i) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    // Past the end means last, which setAsLastSibling() relies on. The list can't be empty here,
    // since cur was found in it.
    if (i >= list.size()) i = list.size() - 1;
    if (static_cast<size_t>(cur) == i) return;
    // The subtree's components move with it in the update list.
    bool listed = activeInHierarchy_;
    // This also clears activeInHierarchy_, so refreshHierarchy() below sees a change and lists the
    // subtree at its new place. No callbacks run.
    if (listed) setHierarchy(false, nullptr);
    auto self = std::move(list[static_cast<size_t>(cur)]);
    // The index i refers to the list after removal: moving A to 2 in A, B, C leaves B, C, then
    // gives B, C, A.
    list.erase(list.begin() + cur);
    list.insert(list.begin() + static_cast<long>(i), std::move(self));
    if (listed) refreshHierarchy();
}

void GameObject::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    setSiblingIndex(list.size());
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    // Looks in the list that child's own parent_ names, and leaves parent_ for the caller to
    // update.
    auto& list = child->parent_ ? child->parent_->children_ : engine_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == child) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool was = activeInHierarchy_;
    auto owned = detachChild(this);
    if (!owned) return;
    // Out of the update list at the old place, back in at the new one.
    if (was) setHierarchy(false, nullptr);
    parent_ = newParent;
    if (newParent) {
        scene_ = newParent->scene_;
        newParent->children_.push_back(std::move(owned));
    } else {
        engine_->roots_.push_back(std::move(owned));
    }
    // Needs the new parent_ and position, since both decide the state and the place in the update
    // list.
    refreshHierarchy();
    // Anchors and offsets are kept, so the object may move on screen. Dropped before the
    // callbacks, so they read the new rects.
    dropPlacement();
    bool now = activeInHierarchy_;
    if (was != now) propagateActive(was, now);
}

GameObject* GameObject::ancestor(int n) {
    GameObject* o = this;
    for (int i = 0; i < n && o; ++i) o = o->parent_;
    // Zero gives the object itself; going past the root gives nullptr.
    return o;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Names win over positions: "Stats/2" takes a child of Stats named "2" if there is one,
        // otherwise its third child.
        GameObject* next = o->findChild(part);
        if (!next) {
            // A number selects a child by position.
            bool digits = !part.empty() && std::all_of(part.begin(), part.end(), [](char ch) {
                return ch >= '0' && ch <= '9';
            });
            // Longer numbers than any child count would overflow stoul.
            if (digits && part.size() <= 9)
                next = o->child(static_cast<size_t>(std::stoul(std::string(part))));
        }
        o = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    // An empty path gives this object, and a trailing slash is ignored.
    return const_cast<GameObject*>(o);
}

GameObject* GameObject::findDeep(std::string_view name, bool activeOnly) {
    // An inactive object hides its whole subtree from the search. One awaiting destruction is
    // passed over itself, but its children are still searched.
    if (activeOnly && !active_) return nullptr;
    if (name_ == name && !pendingDestroy_) return this;
    for (auto& c : children_)
        if (auto* f = c->findDeep(name, activeOnly)) return f;
    return nullptr;
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

}  // namespace qm
