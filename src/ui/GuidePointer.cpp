/*
 * Keeps a shared list of enabled pointers, and current picks the newest one in the given engine
 * whose target is on screen. A target comes from the find function, which the static resolvers
 * build, and is cached by reference while it stays visible.
 */
#include "ui/GuidePointer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace qm {

namespace {

bool onScreen(const GameObject* o) {
    return o && o->activeInHierarchy() && !o->pendingDestroy();
}

bool boundTo(const GameObject& o, const std::string& action) {
    auto* b = o.getComponent<Button>();
    if (!b || !b->isActiveAndEnabled()) return false;
    for (auto& l : b->listeners())
        if (l.action == action) return true;
    return false;
}

GameObject* firstBound(GameObject& root, const std::string& action) {
    if (!root.activeInHierarchy()) return nullptr;
    if (boundTo(root, action)) return &root;
    for (auto& c : root.children())
        if (GameObject* f = firstBound(*c, action)) return f;
    return nullptr;
}

}  // namespace

GameObject* GuidePointer::target() {
    GameObject* t = cached_.get();
    // A cached control is kept while on screen, even if its listeners change; find runs only when
    // it is missing, hidden or being destroyed.
    if (onScreen(t)) return t;
    t = find ? find(engine()) : nullptr;
    if (!onScreen(t)) return nullptr;
    cached_ = t->ref();
    return t;
}

GuidePointer* GuidePointer::current(Engine& e) {
    // Walks from newest to oldest, so an older pointer takes over while the newer one has no
    // visible target.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (&(*it)->engine() == &e && (*it)->target()) return *it;
    return nullptr;
}

std::function<GameObject*(Engine&)> GuidePointer::object(GameObject* o) {
    return [ref = o ? o->ref() : GameObject::Ref()](Engine&) { return ref.get(); };
}

std::function<GameObject*(Engine&)> GuidePointer::action(std::string name) {
    return [name = std::move(name)](Engine& e) {
        GameObject* found = nullptr;
        for (auto& r : e.roots()) {
            if (found) break;
            found = firstBound(*r, name);
        }
        return found;
    };
}

// The root is dereferenced here, so it must not be null, unlike in object().
std::function<GameObject*(Engine&)> GuidePointer::actionBelow(GameObject* root, std::string name) {
    return [ref = root->ref(), name = std::move(name)](Engine&) -> GameObject* {
        GameObject* r = ref.get();
        return r ? firstBound(*r, name) : nullptr;
    };
}

void GuidePointer::onEnable() {
    // The newest shown pointer is the one the hand follows.
    std::erase(shown_, this);
    // Erasing first keeps one entry per pointer and moves it to the newest place.
    shown_.push_back(this);
}

void GuidePointer::onDisable() {
    std::erase(shown_, this);
}

// The list holds raw pointers, so an entry left behind would dangle.
void GuidePointer::onDestroy() {
    std::erase(shown_, this);
}

}  // namespace qm
