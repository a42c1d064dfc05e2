/*
 * Turns the pointer stream into widget actions. Down finds the control and the scroll view under
 * the finger, Move either drives a slider or becomes a scroll, and Up clicks if the finger is
 * still on the same control. That gesture state lives in handles and flags between calls to
 * deliver(). The static press() and release() do the widget work without it, so they can be used
 * directly. Keyboard input goes a separate way, to the focused input field.
 */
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
// A slider that only displays a value is not a control, so a press on it passes on to its
// ancestors.
bool isControl(const GameObject& o) {
    return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<InputField>() ||
           o.getComponent<Dropdown>() || o.getComponent<PointerTrigger>() ||
           (o.getComponent<Slider>() && o.getComponent<Slider>()->interactable);
}

// Ends editing in every field but keep. The flag is cleared before onEndEdit, so the listener sees
// a field that is no longer focused.
void unfocusAll(Engine& e, InputField* keep) {
    e.forEach([&](GameObject& o) {
        if (auto* f = o.getComponent<InputField>())
            if (f != keep && f->focused) {
                f->focused = false;
                if (f->onEndEdit) f->onEndEdit(f->text());
            }
    });
}
}  // namespace

GameObject* UiInput::controlOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (isControl(*o)) return o;
    return nullptr;
}

// The first of these components found decides alone. An object with only a PointerTrigger or a
// Slider is usable whenever it is active and not about to be destroyed.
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
    // Walks all components, since getComponent would give one trigger and an object may carry
    // several.
    for (auto& c : t.components())
        if (auto* p = dynamic_cast<PointerTrigger*>(c.get()))
            if (p->isActiveAndEnabled()) p->down();
    return true;
}

// Triggers get their up() even when the object has become unusable or the click was cancelled, so
// a hold always has its end. usable() is asked after them because a listener may have just
// disabled the control.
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
    // The objects held since pointer-down read nullptr if they were destroyed since.
    GameObject* pressed = pressed_.get();
    GameObject* scroll = scroll_.get();
    switch (ev.kind) {
        case Engine::PointerKind::Down: {
            // An open drop-down list takes the press: an option is chosen, or it closes.
            bool consumed = false;
            e.forEach([&](GameObject& o) {
                auto* d = o.getComponent<Dropdown>();
                if (!d || !d->expanded || consumed) return;
                int i = d->optionAt(ev.pos);
                // Closed whether or not an option was hit. On a miss consumed stays false, and the
                // press goes on to the hit test below.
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
            pressed = controlOf(hit);
            scroll = nullptr;
            // Searched from the hit object and apart from the control, so a drag can scroll
            // whether it starts on a button or between controls.
            for (GameObject* o = hit; o; o = o->parent())
                if (o->getComponent<ScrollView>()) {
                    scroll = o;
                    break;
                }
            // Only a press outside all controls ends editing here; a click on another input field
            // moves the focus in release().
            if (!pressed) unfocusAll(e, nullptr);
            if (pressed && !press(*pressed)) pressed = nullptr;
            if (pressed)
                if (auto* s = pressed->getComponent<Slider>()) {
                    // The position along the bar maps linearly to the range: a bar at x 100, 200
                    // wide, with range 0 to 10, gives 2.5 for a press at 150. Positions off the
                    // bar are clamped by setValue, and a zero width is skipped to avoid dividing
                    // by it.
                    Rect r = pressed->worldRect();
                    if (r.w > 0)
                        s->setValue(s->minValue() +
                                    (ev.pos.x - r.x) / r.w * (s->maxValue() - s->minValue()));
                }
            pressed_ = pressed;
            scroll_ = scroll;
            break;
        }
        case Engine::PointerKind::Move: {
            if (!down_) break;
            Vec2 d = ev.pos - lastPos_;
            lastPos_ = ev.pos;
            if (pressed)
                if (auto* s = pressed->getComponent<Slider>()) {
                    Rect r = pressed->worldRect();
                    if (r.w > 0)
                        s->setValue(s->minValue() +
                                    (ev.pos.x - r.x) / r.w * (s->maxValue() - s->minValue()));
                    // A held slider keeps the whole gesture, so moving it never scrolls the view
                    // around it.
                    break;
                }
            Vec2 total = ev.pos - downPos_;
            // Measured from the pointer-down position, not from the last step, so slow movement
            // adds up: an offset of (15, 20) is 25 and starts the drag.
            if (scroll && !dragging_ && std::hypot(total.x, total.y) > 24) {
                dragging_ = true;
                if (pressed) release(*pressed, false);  // a drag is not a click
                // Without this, Up would release the same control a second time.
                pressed_.reset();
            }
            // Only the latest step is applied. A step of 10 to the left scrolls by +10 and reveals
            // content on the right.
            if (dragging_ && scroll)
                if (auto* sv = scroll->getComponent<ScrollView>()) sv->scrollBy(-d.x, d.y);
            break;
        }
        case Engine::PointerKind::Up: {
            down_ = false;
            // Cleared before release() runs listeners, so they find the gesture over; the local
            // pointers still hold what is needed.
            pressed_.reset();
            scroll_.reset();
            dragging_ = false;
            if (pressed) {
                // Sliding off the control before letting go still releases it, but without a
                // click.
                GameObject* hit = controlOf(e.hitTest(ev.pos));
                release(*pressed, hit == pressed);
            }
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
    // Back runs before the focused field is looked up, so a field it disables or unfocuses gets
    // none of this input.
    for (int k : keys)
        if (k == 27) BackTarget::pressBack(e);
    InputField* focus = nullptr;
    e.forEach([&](GameObject& o) {
        if (auto* f = o.getComponent<InputField>())
            if (f->focused && f->isActiveAndEnabled()) focus = f;
    });
    if (!focus) return;
    // Typed text goes in before the keys of the same call, so a backspace acts on the text just
    // added.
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
