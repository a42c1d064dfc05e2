#include "platform/ui/UiInput.h"

#include <cmath>

#include "platform/ui/BackTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace qm {

namespace {
bool isControl(const GameObject& o) {
    return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<InputField>() ||
           o.getComponent<Dropdown>() || o.getComponent<PointerTrigger>() ||
           (o.getComponent<Slider>() && o.getComponent<Slider>()->interactable);
}

void unfocusAll(Engine& e, InputField* keep) {
    e.forEach([&](GameObject& o) {
        if (auto* f = o.getComponent<InputField>())
            if (f != keep && f->focused) {
                f->focused = false;
                if (f->onEndEdit) f->onEndEdit(f->text());
            }
    });
}
// The object held since pointer-down may have been destroyed in a later frame.
bool inTree(const Engine& e, const GameObject* o) {
    bool found = false;
    if (o) e.forEach([&](GameObject& x) { found = found || &x == o; });
    return found;
}
}  // namespace

GameObject* UiInput::controlOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (isControl(*o)) return o;
    return nullptr;
}

bool UiInput::usable(GameObject& t) {
    if (!t.activeInHierarchy() || t.pendingDestroy()) return false;
    if (auto* b = t.getComponent<Button>()) return b->interactable && b->isActiveAndEnabled();
    if (auto* g = t.getComponent<Toggle>()) return g->interactable;
    if (auto* d = t.getComponent<Dropdown>()) return d->interactable;
    if (auto* f = t.getComponent<InputField>()) return !f->readOnly;
    return true;
}

bool UiInput::press(GameObject& t) {
    if (!usable(t)) return false;
    if (auto* b = t.getComponent<Button>()) b->pressed = true;
    for (auto& c : t.components())
        if (auto* p = dynamic_cast<PointerTrigger*>(c.get()))
            if (p->isActiveAndEnabled()) p->down();
    return true;
}

void UiInput::release(GameObject& t, bool click) {
    if (auto* b = t.getComponent<Button>()) b->pressed = false;
    for (auto& c : t.components())
        if (auto* p = dynamic_cast<PointerTrigger*>(c.get()))
            if (p->isActiveAndEnabled()) p->up();
    if (!click || !usable(t)) return;
    if (auto* b = t.getComponent<Button>()) b->click();
    if (auto* g = t.getComponent<Toggle>()) g->setIsOn(!g->isOn());
    if (auto* d = t.getComponent<Dropdown>()) d->expanded = !d->expanded;
    if (auto* f = t.getComponent<InputField>()) {
        unfocusAll(t.engine(), f);
        f->focused = true;
    }
}

void UiInput::deliver(Engine& e, const Engine::PointerEvent& ev) {
    if (pressed_ && !inTree(e, pressed_)) pressed_ = nullptr;
    if (scroll_ && !inTree(e, scroll_)) scroll_ = nullptr;
    switch (ev.kind) {
        case Engine::PointerKind::Down: {
            // An open drop-down list takes the press: an option is chosen, or it closes.
            bool consumed = false;
            e.forEach([&](GameObject& o) {
                auto* d = o.getComponent<Dropdown>();
                if (!d || !d->expanded || consumed) return;
                int i = d->optionAt(ev.pos);
                d->expanded = false;
                if (i >= 0) {
                    d->setValue(i);
                    consumed = true;
                }
            });
            if (consumed) break;
            down_ = true;
            dragging_ = false;
            downPos_ = lastPos_ = ev.pos;
            GameObject* hit = e.hitTest(ev.pos);
            pressed_ = controlOf(hit);
            scroll_ = nullptr;
            for (GameObject* o = hit; o; o = o->parent())
                if (o->getComponent<ScrollView>()) {
                    scroll_ = o;
                    break;
                }
            if (!pressed_) unfocusAll(e, nullptr);
            if (pressed_ && !press(*pressed_)) pressed_ = nullptr;
            if (pressed_)
                if (auto* s = pressed_->getComponent<Slider>()) {
                    Rect r = pressed_->worldRect();
                    if (r.w > 0)
                        s->setValue(s->minValue() +
                                    (ev.pos.x - r.x) / r.w * (s->maxValue() - s->minValue()));
                }
            break;
        }
        case Engine::PointerKind::Move: {
            if (!down_) break;
            Vec2 d = ev.pos - lastPos_;
            lastPos_ = ev.pos;
            if (pressed_)
                if (auto* s = pressed_->getComponent<Slider>()) {
                    Rect r = pressed_->worldRect();
                    if (r.w > 0)
                        s->setValue(s->minValue() +
                                    (ev.pos.x - r.x) / r.w * (s->maxValue() - s->minValue()));
                    break;
                }
            Vec2 total = ev.pos - downPos_;
            if (scroll_ && !dragging_ && std::hypot(total.x, total.y) > 24) {
                dragging_ = true;
                if (pressed_) release(*pressed_, false);  // a drag is not a click
                pressed_ = nullptr;
            }
            if (dragging_ && scroll_)
                if (auto* sv = scroll_->getComponent<ScrollView>()) sv->scrollBy(-d.x, d.y);
            break;
        }
        case Engine::PointerKind::Up: {
            down_ = false;
            if (pressed_) {
                GameObject* hit = controlOf(e.hitTest(ev.pos));
                release(*pressed_, hit == pressed_);
            }
            pressed_ = nullptr;
            scroll_ = nullptr;
            dragging_ = false;
            break;
        }
        case Engine::PointerKind::Wheel: {
            for (GameObject* o = e.hitTest(ev.pos); o; o = o->parent())
                if (auto* sv = o->getComponent<ScrollView>()) {
                    if (sv->vertical)
                        sv->scrollBy(0, -ev.wheel * 120);
                    else
                        sv->scrollBy(-ev.wheel * 120, 0);
                    break;
                }
            break;
        }
    }
}

void UiInput::text(Engine& e, const std::string& text, const std::vector<int>& keys) {
    for (int k : keys)
        if (k == 27) BackTarget::pressBack(e);
    InputField* focus = nullptr;
    e.forEach([&](GameObject& o) {
        if (auto* f = o.getComponent<InputField>())
            if (f->focused && f->isActiveAndEnabled()) focus = f;
    });
    if (!focus) return;
    if (!text.empty()) focus->type(text);
    for (int k : keys) {
        if (k == 8) focus->backspace();
        if (k == 13) {
            focus->focused = false;
            if (focus->onEndEdit) focus->onEndEdit(focus->text());
        }
    }
}

}  // namespace qm
