/*
 * Owns the tree of game objects and drives their components through each frame. step() delivers
 * input, runs queued start() calls and updates, resumes routines, then frees what was destroyed
 * and loads requested scenes, in that order. Destruction has two halves: destroy() marks and
 * queues, and reap() later runs the callbacks and frees the objects. New components are awakened
 * by componentAttached(), or by the closing BuildScope when a builder is running. Two structures
 * shadow the tree and must change with it: the name index behind the lookups and the linked list
 * that gives the update order.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

namespace qm {

// Moves current toward target like a critically damped spring, with the speed carried between
// calls in velocity. exp approximates e^-x. From 0 to 10 at rest, with smoothTime 1 and dt 0.5,
// omega is 2, x is 1 and exp about 0.368, so the result is about 2.63 and velocity about 7.37.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Past the target, the result is pinned there and velocity becomes zero. The dt test covers a
    // zero step taken when current already equals target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

Engine::Engine(EngineServices services, uint64_t seed) : services_(services), random_(seed) {}

Engine::~Engine() {
    shutdown();
    roots_.clear();
}

// Callbacks run first, while the objects still exist. A second call, such as the destructor's,
// finds the components marked destroyed and the routine lists empty.
void Engine::shutdown() {
    // Tear-down is a last destroy of everything, so singletons unregister themselves.
    for (auto& r : roots_) destroyComponents(*r);
    for (auto& r : routines_)
        if (r->h) r->h.destroy();
    for (auto& r : newRoutines_)
        if (r->h) r->h.destroy();
    routines_.clear();
    newRoutines_.clear();
}

Engine::BuildScope::~BuildScope() {
    // Only the outermost scope flushes. The depth is already zero here, so an awake() that
    // instantiates something closes a scope of its own: that one runs the queue, skips the awoken
    // and clears it, and this loop then ends because it rereads the size.
    if (--e_.buildDepth_ > 0) return;
    // Flush in creation order; awake() may create further objects, which join the queue.
    for (size_t i = 0; i < e_.pendingAwake_.size(); ++i) {
        Component* c = e_.pendingAwake_[i];
        if (c->destroyed_ || c->awoken_ || !c->object_->activeInHierarchy()) continue;
        e_.awaken(c);
        if (c->enabled_ && c->object_->activeInHierarchy()) e_.enableComponent(c);
    }
    e_.pendingAwake_.clear();
}

void Engine::componentAttached(Component* c) {
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (!c->object_->activeInHierarchy()) return;
    awaken(c);
    if (c->enabled_ && c->object_->activeInHierarchy() && !c->destroyed_) enableComponent(c);
}

void Engine::awaken(Component* c) {
    // Set before the call, so an awake() that toggles its own component is not entered again and
    // one that throws is not retried.
    c->awoken_ = true;
    c->guarded("awake", [c] { c->awake(); });
}

void Engine::enableComponent(Component* c) {
    if (c->enabledCalled_ || c->destroyed_) return;
    c->enabledCalled_ = true;
    c->guarded("onEnable", [c] { c->onEnable(); });
    // startQueued_ prevents a double entry when a component goes off and on before its start. If
    // it is off when its turn comes, step() drops it and the next onEnable() queues it again.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.push_back(c);
    }
}

void Engine::disableComponent(Component* c) {
    if (!c->enabledCalled_) return;
    // Cleared first, so a re-entrant call returns at once.
    c->enabledCalled_ = false;
    stopRoutines(*c);
    c->guarded("onDisable", [c] { c->onDisable(); });
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        raw->scene_ = buildingScene_.empty() ? activeScene_ : buildingScene_;
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void Engine::destroy(GameObject* obj) {
    // Marking the whole subtree right away makes a repeated call harmless and lets named() skip
    // it, while the objects live on until reap().
    if (!obj || obj->pendingDestroy_) return;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.pendingDestroy_ = true;
        for (auto& c : o.children_) mark(*c);
    };
    mark(*obj);
    pendingDestroy_.push_back(obj);
}

void Engine::destroyComponents(GameObject& o) {
    for (auto& c : o.components_) {
        if (c->destroyed_) continue;
        disableComponent(c.get());
        // Needed again: a component that was never enabled passes through disableComponent()
        // untouched, yet may own routines started in awake().
        stopRoutines(*c);
        if (c->awoken_) c->guarded("onDestroy", [&c] { c->onDestroy(); });
        c->destroyed_ = true;
    }
    for (auto& ch : o.children_) destroyComponents(*ch);
}

// Frees a detached subtree and makes no lifecycle calls itself, so destroyComponents() has to come
// first.
void Engine::destroyNow(std::unique_ptr<GameObject> obj) {
    // Routine frames and queues must not outlive the components they point at.
    std::unordered_set<Component*> dead;
    std::function<void(GameObject&)> gather = [&](GameObject& o) {
        for (auto& c : o.components_) {
            dead.insert(c.get());
            if (c->listed_) listRemove(c.get());
            while (!c->routines_.empty()) killRoutine(*c->routines_.back());
        }
        for (auto& ch : o.children_) gather(*ch);
    };
    gather(*obj);
    auto isDead = [&](Component* c) { return dead.count(c) > 0; };
    if (!startQueue_.empty()) std::erase_if(startQueue_, isDead);
    if (!pendingAwake_.empty()) std::erase_if(pendingAwake_, isDead);
    if (!pendingRemove_.empty()) std::erase_if(pendingRemove_, isDead);
    obj.reset();
}

// All callbacks for removed components run before the first of them is freed, so they can still
// reach each other. The index loop also picks up removals queued by those callbacks.
void Engine::reap() {
    // Removed components first.
    for (size_t i = 0; i < pendingRemove_.size(); ++i) {
        Component* c = pendingRemove_[i];
        if (c->destroyed_) continue;
        disableComponent(c);
        stopRoutines(*c);
        if (c->awoken_) c->guarded("onDestroy", [c] { c->onDestroy(); });
        c->destroyed_ = true;
    }
    for (Component* c : pendingRemove_) {
        GameObject* o = c->object_;
        std::erase(startQueue_, c);
        while (!c->routines_.empty()) killRoutine(*c->routines_.back());
        if (c->listed_) listRemove(c);
        auto it = std::find_if(o->components_.begin(), o->components_.end(),
                               [&](auto& p) { return p.get() == c; });
        if (it != o->components_.end()) o->components_.erase(it);
    }
    pendingRemove_.clear();

    // Repeats because an onDestroy() may destroy further objects, which then go in this same call.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> list;
        list.swap(pendingDestroy_);
        // Only the top-most marked objects; their subtrees go with them. Any marked
        // ancestor counts, not just the parent: a marked object may have been moved under
        // a child of another marked one.
        auto underMarked = [](const GameObject* o) {
            for (const GameObject* p = o->parent_; p; p = p->parent_)
                if (p->pendingDestroy_) return true;
            return false;
        };
        // The tops are chosen before anything is freed, since underMarked() follows parent
        // pointers. If a child was queued first and its parent after it, only the parent is kept
        // here and the child goes with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : list)
            if (!underMarked(o)) tops.push_back(o);
        for (GameObject* o : tops) destroyComponents(*o);
        for (GameObject* o : tops) {
            auto owned = o->detachChild(o);
            if (owned) destroyNow(std::move(owned));
        }
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->dead; });
}

void Engine::indexName(GameObject* o) {
    // The table starts at 8192 buckets and doubles, so its size stays a power of two, as the mask
    // in chainName() requires. Objects are gathered before the table is overwritten because the
    // chains begin in it.
    if (namedObjects_ + 1 > nameBuckets_.size()) {
        // Grow and re-chain: at most one object per bucket on average. The main scene alone
        // has over 5 000 objects, so the table starts large enough for it.
        std::vector<GameObject*> all;
        all.reserve(namedObjects_);
        for (GameObject* head : nameBuckets_)
            for (GameObject* x = head; x; x = x->nameNext_) all.push_back(x);
        nameBuckets_.assign(std::max<size_t>(8192, nameBuckets_.size() * 2), nullptr);
        namedObjects_ = 0;
        // Each keeps the hash of its name.
        for (GameObject* x : all) chainName(x);
    }
    o->nameHash_ = std::hash<std::string_view>{}(o->name_);
    chainName(o);
}

// nameLink_ holds the address of the pointer that leads to the object: the bucket head or the
// previous object's nameNext_. With 8192 buckets, hash 8195 masks to bucket 3.
void Engine::chainName(GameObject* o) {
    GameObject*& head = nameBuckets_[o->nameHash_ & (nameBuckets_.size() - 1)];
    o->nameNext_ = head;
    if (head) head->nameLink_ = &o->nameNext_;
    head = o;
    o->nameLink_ = &head;
    ++namedObjects_;
}

// Writing through nameLink_ unlinks without the hash or a walk along the chain. A null nameLink_
// means the object is not indexed.
void Engine::unindexName(GameObject* o) {
    if (!o->nameLink_) return;
    *o->nameLink_ = o->nameNext_;
    if (o->nameNext_) o->nameNext_->nameLink_ = o->nameLink_;
    o->nameNext_ = nullptr;
    o->nameLink_ = nullptr;
    --namedObjects_;
}

namespace {

// Where an object stands in a depth-first walk from the roots: its root's index, then each
// ancestor's sibling index down to its own. Ordering by it is the walk's order.
std::vector<size_t> treeKey(const std::vector<std::unique_ptr<GameObject>>& roots, GameObject* o) {
    // The third child of the second root gets {1, 2}. Its parent's key {1} is a prefix and sorts
    // ahead, which puts parents before children.
    std::vector<size_t> key;
    for (; o; o = o->parent()) {
        const auto& siblings = o->parent() ? o->parent()->children() : roots;
        size_t i = 0;
        while (i < siblings.size() && siblings[i].get() != o) ++i;
        key.push_back(i);
    }
    std::reverse(key.begin(), key.end());
    return key;
}

// Past this many objects of one name, walking the tree is as quick as ordering them.
constexpr size_t kNamedLimit = 24;

}  // namespace

// Fills out in tree order. False means too many objects share the name: out is empty and the
// caller must walk the tree itself. True with an empty out means there is no match. Inactive and
// pending objects count toward the limit too, so the 25th of a name makes it give up.
bool Engine::named(std::string_view name, bool activeOnly, std::vector<GameObject*>& out) const {
    out.clear();
    if (nameBuckets_.empty()) return true;
    const size_t h = std::hash<std::string_view>{}(name);
    size_t same = 0;
    for (GameObject* o = nameBuckets_[h & (nameBuckets_.size() - 1)]; o; o = o->nameNext_) {
        if (o->nameHash_ != h || o->name_ != name) continue;
        if (++same > kNamedLimit) {
            out.clear();
            return false;
        }
        if (!o->pendingDestroy_ && (!activeOnly || o->activeInHierarchy_)) out.push_back(o);
    }
    if (out.size() > 1) {
        std::vector<std::pair<std::vector<size_t>, GameObject*>> keyed;
        for (GameObject* o : out) keyed.emplace_back(treeKey(roots_, o), o);
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    }
    return true;
}

GameObject* Engine::find(std::string_view name, bool activeOnly) const {
    std::vector<GameObject*> hits;
    if (named(name, activeOnly, hits)) return hits.empty() ? nullptr : hits.front();
    for (auto& r : roots_)
        if (auto* f = r->findDeep(name, activeOnly)) return f;
    return nullptr;
}

GameObject* Engine::findKept(const std::string& name) {
    auto it = kept_.find(name);
    if (it != kept_.end()) {
        // A kept object is returned while it still fits, even if another of that name now stands
        // ahead of it in the tree. A rename, deactivation or destroy() sends the lookup back to
        // find().
        GameObject* o = it->second.get();
        if (o && o->name_ == name && o->activeInHierarchy_ && !o->pendingDestroy_) return o;
    }
    GameObject* o = find(name);
    if (o)
        kept_[name] = o->ref();
    else if (it != kept_.end())
        kept_.erase(it);
    return o;
}

// The first segment may match at any depth, not just among the roots. For "a/b", objects named a
// are tried in tree order until one has b beneath it; without a slash, head is the whole path.
GameObject* Engine::findPath(std::string_view path, bool activeOnly) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::vector<GameObject*> candidates;
    if (!named(head, activeOnly, candidates))
        forEach([&](GameObject& o) {
            if (o.name() == head && !o.pendingDestroy() && (!activeOnly || o.activeInHierarchy()))
                candidates.push_back(&o);
        });
    for (GameObject* c : candidates) {
        if (slash == std::string_view::npos) return c;
        if (auto* f = c->findPath(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEach([&](GameObject& o) {
        if (o.tag() == tag && !o.pendingDestroy()) out.push_back(&o);
    });
    return out;
}

namespace {

void walkTree(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    // By index: fn may add children.
    for (size_t i = 0; i < o.children().size(); ++i) walkTree(*o.children()[i], fn);
}

}  // namespace

void Engine::forEach(const std::function<void(GameObject&)>& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) walkTree(*roots_[i], fn);
}

void Engine::notifyPause(bool paused) {
    // A copy, since a handler may change the list; each component is tested again because an
    // earlier handler may have switched it off.
    std::vector<Component*> list;
    listed(list);
    for (Component* c : list)
        if (c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Engine::notifyQuit() {
    std::vector<Component*> list;
    listed(list);
    for (Component* c : list)
        if (c->isActiveAndEnabled()) c->onApplicationQuit();
}

size_t Engine::objectCount() const {
    size_t n = 0;
    forEach([&](GameObject&) { ++n; });
    return n;
}

void Engine::registerResource(const std::string& path, ResourceBuilder b) {
    resources_[path] = std::move(b);
}

bool Engine::hasResource(const std::string& path) const {
    return resources_.count(path) > 0;
}

GameObject* Engine::instantiate(const std::string& path, GameObject* parent) {
    auto it = resources_.find(path);
    if (it == resources_.end()) {
        log().write("resource not found: " + path);
        return nullptr;
    }
    // The scope closes after the builder's result is taken but before the caller gets it, so an
    // outermost call runs the queued awake() and onEnable() first.
    BuildScope scope(*this);
    return it->second(*this, parent);
}

void Engine::registerScene(const std::string& name, SceneBuilder b) {
    scenes_[name] = std::move(b);
}

bool Engine::hasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

void Engine::loadScene(const std::string& name) {
    sceneRequests_.push_back({name, false, 0});
}

void Engine::loadSceneAsync(const std::string& name) {
    // The last field is a delay in frames. Requested during frame 10's updates, loadScene() loads
    // at the end of frame 10 and this at the end of frame 11.
    sceneRequests_.push_back({name, false, 1});
}

void Engine::loadSceneAdditive(const std::string& name) {
    sceneRequests_.push_back({name, true, 0});
}

bool Engine::setActiveScene(const std::string& name) {
    if (std::find(loadedScenes_.begin(), loadedScenes_.end(), name) == loadedScenes_.end())
        return false;
    activeScene_ = name;
    return true;
}

void Engine::loadSceneNow(const std::string& name, bool additive) {
    doSceneLoad(name, additive);
}

void Engine::doSceneLoad(const std::string& name, bool additive) {
    auto it = scenes_.find(name);
    // Tested before anything is destroyed, so an unknown name leaves the current scene standing.
    if (it == scenes_.end()) {
        log().write("scene not found: " + name);
        return;
    }
    if (!additive) {
        std::vector<GameObject*> doomed;
        for (auto& r : roots_)
            if (!r->persistent_) doomed.push_back(r.get());
        for (GameObject* o : doomed) destroy(o);
        // Reaping now gives the old scene its onDestroy() calls before the new builder runs.
        reap();
        loadedScenes_.clear();
        activeScene_ = name;
    }
    loadedScenes_.push_back(name);
    std::string prev = buildingScene_;
    buildingScene_ = name;
    {
        // The inner block closes the scope while buildingScene_ is still set, so roots created by
        // awake() calls it flushes join this scene too.
        BuildScope scope(*this);
        it->second(*this);
    }
    buildingScene_ = prev;
}

void Engine::startRoutine(Component& owner, Routine r) {
    // The coroutine frame is owned here from now on; each later exit must destroy it or store it
    // in a list.
    Routine::Handle h = r.release();
    if (!h) return;
    if (!owner.enabled_ || owner.destroyed_ || !owner.object_->activeInHierarchy()) {
        log().write(std::string("routine not started: ") + owner.typeName() + " on " +
                    owner.object_->path() + " is inactive");
        h.destroy();
        return;
    }
    RoutineEntry e{&owner, h, frame_, 0, false};
    // The body may switch its owner off before its first co_await; stopRoutines must see it.
    starting_.push_back(&e);
    resumeRoutine(e);
    starting_.pop_back();
    // Either the body finished and resumeRoutine() emptied the handle, or it was stopped midway
    // and its suspended frame is freed here.
    if (e.dead) {
        if (e.h) e.h.destroy();
        return;
    }
    auto entry = std::make_unique<RoutineEntry>(e);
    owner.routines_.push_back(entry.get());
    (inRoutinePhase_ ? newRoutines_ : routines_).push_back(std::move(entry));
}

void Engine::resumeRoutine(RoutineEntry& e) {
    auto& p = e.h.promise();
    p.kind = WaitKind::None;
    p.until = nullptr;
    e.h.resume();
    if (e.dead) return;  // stopped while it ran; the handle is destroyed by the stopper
    if (e.h.done()) {
        // The exception is stored in the promise, so it must be logged before destroy() frees the
        // frame.
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                log().write(std::string("routine of ") + e.owner->typeName() + " on " +
                            e.owner->object_->path() + " failed: " + ex.what());
            } catch (...) {
                log().write(std::string("routine of ") + e.owner->typeName() + " on " +
                            e.owner->object_->path() + " failed");
            }
        }
        e.h.destroy();
        e.h = {};
        dropRoutine(e);
        return;
    }
    // step() skips entries suspended in the current frame, so a routine started by an update() in
    // frame 5 resumes in frame 6 at the earliest. A 0.5 second wait begun at time 10 gets resumeAt
    // 10.5.
    e.frameSuspended = frame_;
    e.kind = p.kind;
    e.resumeAt = p.kind == WaitKind::Seconds ? time_ + p.seconds : time_;
}

// Counts any live routine waiting on a condition, whatever the condition is, including those
// started in the current routine phase and still set aside.
size_t Engine::routinesAwaitingTransfer() const {
    size_t n = 0;
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& r : *list)
            if (r && !r->dead && r->h && r->h.promise().kind == WaitKind::Until) ++n;
    return n;
}

void Engine::stopRoutines(Component& owner) {
    // Frames still running their first part are destroyed by startRoutine.
    for (RoutineEntry* r : starting_)
        if (r->owner == &owner) r->dead = true;
    while (!owner.routines_.empty()) killRoutine(*owner.routines_.back());
}

// Outside the routine phase, an entry in its owner's list is suspended, since a body in its first
// part is only in starting_, so its frame can go at once. During the phase it may be the one
// running, and step() frees it afterwards.
void Engine::killRoutine(RoutineEntry& r) {
    dropRoutine(r);
    // A routine never destroys its own running frame; the phase loop does it.
    if (r.h && !inRoutinePhase_) {
        r.h.destroy();
        r.h = {};
    }
}

void Engine::dropRoutine(RoutineEntry& r) {
    if (r.dead) return;
    r.dead = true;
    // Callers loop until the owner's list is empty, and this erase is what lets them finish.
    std::erase(r.owner->routines_, &r);
}

void Engine::listInsert(Component* c, Component* before) {
    c->listed_ = true;
    c->listNext_ = before;
    c->listPrev_ = before ? before->listPrev_ : listTail_;
    (c->listPrev_ ? c->listPrev_->listNext_ : listHead_) = c;
    (before ? before->listPrev_ : listTail_) = c;
    listChanged_ = true;
}

// c must be linked. With both neighbours null, an unlisted component would pass for the sole entry
// and empty the list, hence the listed_ checks in the callers.
void Engine::listRemove(Component* c) {
    (c->listPrev_ ? c->listPrev_->listNext_ : listHead_) = c->listNext_;
    (c->listNext_ ? c->listNext_->listPrev_ : listTail_) = c->listPrev_;
    c->listPrev_ = c->listNext_ = nullptr;
    c->listed_ = false;
    listChanged_ = true;
}

void Engine::listComponent(Component* c) {
    // Right after the last listed component ahead of it in tree order. That is found by
    // looking back: a new object is its parent's last child, so the one ahead of it sits on
    // its own object or its elder sibling, while the one after it may be far up the tree.
    const GameObject& o = *c->object_;
    Component* ahead = nullptr;
    // Takes the last listed component wherever it stands relative to c, so an object's components
    // must be listed in their own order.
    for (size_t i = o.components_.size(); i > 0 && !ahead; --i) {
        Component* x = o.components_[i - 1].get();
        if (x != c && x->listed_) ahead = x;
    }
    if (!ahead) ahead = lastListedBefore(o);
    listInsert(c, ahead ? ahead->listNext_ : listHead_);
}

// Searches in reverse tree order: children from the last, then the object's own components.
Component* Engine::lastListedIn(const GameObject& o) const {
    if (!o.activeInHierarchy_) return nullptr;
    for (size_t i = o.children_.size(); i > 0; --i)
        if (Component* f = lastListedIn(*o.children_[i - 1])) return f;
    for (size_t i = o.components_.size(); i > 0; --i)
        if (o.components_[i - 1]->listed_) return o.components_[i - 1].get();
    return nullptr;
}

Component* Engine::lastListedBefore(const GameObject& o) const {
    for (const GameObject* x = &o; x; x = x->parent_) {
        const auto& siblings = x->parent_ ? x->parent_->children_ : roots_;
        // If x is the third sibling, the scan stops at i = 3 and the next loop tries siblings 1
        // and 0. Failing those, the parent's components come next, then the same search one level
        // up.
        size_t i = siblings.size();
        while (i > 0 && siblings[i - 1].get() != x) --i;
        // siblings[i - 1] is x; the elder ones come before it.
        for (; i > 1; --i)
            if (Component* f = lastListedIn(*siblings[i - 2])) return f;
        if (const GameObject* p = x->parent_)
            for (size_t k = p->components_.size(); k > 0; --k)
                if (p->components_[k - 1]->listed_) return p->components_[k - 1].get();
    }
    return nullptr;
}

Component* Engine::firstListedIn(const GameObject& o) const {
    if (!o.activeInHierarchy_) return nullptr;
    for (auto& c : o.components_)
        if (c->listed_) return c.get();
    for (auto& ch : o.children_)
        if (Component* f = firstListedIn(*ch)) return f;
    return nullptr;
}

// Skips the subtree of o and tries younger siblings, then those of each ancestor. Ancestors' own
// components stand earlier in tree order, so they are not considered.
Component* Engine::firstListedAfter(const GameObject& o) const {
    for (const GameObject* x = &o; x; x = x->parent_) {
        const auto& siblings = x->parent_ ? x->parent_->children_ : roots_;
        // New objects are last, so look from the back.
        size_t i = siblings.size();
        while (i > 0 && siblings[i - 1].get() != x) --i;
        if (i == 0) continue;  // not in the tree (being moved)
        for (; i < siblings.size(); ++i)
            if (Component* f = firstListedIn(*siblings[i])) return f;
    }
    return nullptr;
}

void Engine::listed(std::vector<Component*>& out) const {
    out.clear();
    for (Component* c = listHead_; c; c = c->listNext_) out.push_back(c);
}

void Engine::step(float dt) {
    ++frame_;
    dt_ = dt;
    time_ += dt;

    // 1. Input.
    if (router_) {
        // Swapped out before delivery, so events queued by a handler wait for the next frame.
        std::vector<PointerEvent> events;
        events.swap(input_);
        for (auto& ev : events) {
            if (ev.kind != PointerKind::Wheel) pointer_ = ev.pos;
            router_->deliver(*this, ev);
        }
        if (!textInput_.empty() || !keys_.empty()) {
            std::string text;
            text.swap(textInput_);
            std::vector<int> keys;
            keys.swap(keys_);
            router_->text(*this, text, keys);
        }
    } else {
        input_.clear();
        textInput_.clear();
        keys_.clear();
    }

    // 2. Start.
    std::vector<Component*> starting;
    // Components enabled by a start() join the emptied queue and start next frame. startQueued_ is
    // cleared before the test so that a skipped one can be queued again.
    starting.swap(startQueue_);
    for (Component* c : starting) {
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->guarded("start", [c] { c->start(); });
    }

    // 3. Frame steps, over a snapshot: objects made during the frame step next frame.
    if (listChanged_) {
        updateList_.clear();
        for (Component* c = listHead_; c; c = c->listNext_)
            if (c->steps_) updateList_.push_back(c);
        listChanged_ = false;
    }
    lastUpdates_ = 0;
    for (Component* c : updateList_) {
        // State is read at each turn, because an earlier update() may have switched this component
        // off or destroyed its object's components.
        if (!c->started_ || !c->enabled_ || c->destroyed_ || !c->object_->activeInHierarchy_)
            continue;
        ++lastUpdates_;
        c->guarded("update", [c, dt] { c->update(dt); });
    }

    // 4. Routines.
    inRoutinePhase_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.frameSuspended >= frame_) continue;
        // Frame times are floats: their rounding adds up over a wait, so allow a few
        // microseconds, far less than any frame.
        if (e.kind == WaitKind::Seconds && time_ + 1e-5 < e.resumeAt) continue;
        auto& p = e.h.promise();
        bool ready = false;
        switch (p.kind) {
            case WaitKind::Seconds:
                // With resumeAt 10.5, a frame at 10.499995 is let through and one at 10.49 is not.
                ready = time_ + 1e-5 >= e.resumeAt;
                break;
            case WaitKind::NextFrame:
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::Until:
                ready = !p.until || p.until();
                break;
        }
        if (!ready) continue;
        // Entries live on the heap and new routines go aside, so e stays valid.
        resumeRoutine(e);
        // Stopped while running: destroy the frame once it is suspended.
        if (e.dead && e.h) {
            e.h.destroy();
            e.h = {};
        }
    }
    inRoutinePhase_ = false;
    for (auto& e : routines_)
        if (e->dead && e->h) {
            // These were stopped by another routine after their turn or passed over as dead, and
            // still hold a frame.
            e->h.destroy();
            e->h = {};
        }
    for (auto& e : newRoutines_) {
        if (e->dead) {
            if (e->h) e->h.destroy();
            continue;
        }
        routines_.push_back(std::move(e));
    }
    newRoutines_.clear();

    // 5. Destroys.
    reap();

    // 6. Scene loads.
    if (!sceneRequests_.empty()) {
        std::vector<SceneRequest> due;
        std::vector<SceneRequest> later;
        for (auto& r : sceneRequests_) {
            if (r.framesLeft > 0) {
                --r.framesLeft;
                later.push_back(r);
            } else {
                due.push_back(r);
            }
        }
        // Stored before loading, so requests made by a builder or an awake() are kept for the next
        // frame.
        sceneRequests_ = later;
        for (auto& r : due) doSceneLoad(r.name, r.additive);
    }
}

// Goes through the draw order backwards, so the object drawn last wins. A point outside any
// clipping ancestor's rectangle misses the object even if its own hit area contains it, and the
// search goes on below.
GameObject* Engine::hitTest(Vec2 p) const {
    std::vector<GameObject*> order;
    drawOrder(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        if (!o->raycastTarget) continue;
        if (!o->hitRect().contains(p)) continue;
        if (o->takesPress && !o->takesPress(p)) continue;
        bool clipped = false;
        for (GameObject* a = o->parent(); a; a = a->parent())
            if (a->clipChildren && !a->worldRect().contains(p)) {
                clipped = true;
                break;
            }
        if (!clipped) return o;
    }
    return nullptr;
}

void Engine::drawOrder(std::vector<GameObject*>& out) const {
    out.clear();
    std::vector<GameObject*> roots;
    for (auto& r : roots_)
        if (r->active_ && !r->pendingDestroy_) roots.push_back(r.get());
    // sortingOrder is compared between roots only, and ties keep their tree order: roots A, B, C
    // with orders 0, 5, 0 are walked as A, C, B.
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        out.push_back(o);
        for (auto& c : o->children_)
            if (c->active_ && !c->pendingDestroy_) walk(c.get());
    };
    for (GameObject* r : roots) walk(r);
}

}  // namespace qm
