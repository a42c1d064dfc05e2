#include "ui/CoinCollectEffect.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "ui/TopCanvas.h"

namespace qm {

void CoinCollectEffect::start() {
    // Every tap makes a coin: the landing point is looked up once, not per coin.
    _positionToGo = engine().findKept("CashEffectTo");
    // The coin's builder wires its animator; a coin put together by hand finds it here.
    if (!_anim) _anim = gameObject().getComponent<Animator>();
    startRoutine(Readymi());
}

Routine CoinCollectEffect::Readymi() {
    co_await wait(0.4);
    if (_anim) _anim->setEnabled(false);
    co_await wait(0.1);
    ready = true;
}

void CoinCollectEffect::update(float dt) {
    GameObject& o = gameObject();
    Vec2 p = o.worldPosition();
    if (!ready) {
        o.setWorldPosition(lerp(p, Vec2{0, 1}, dt * 0.3f));
        return;
    }
    // Read once it flies. The target may have gone with its scene (the handle reads
    // nullptr then) or be going.
    GameObject* to = _positionToGo.get();
    if (to && to->pendingDestroy()) {
        _positionToGo = nullptr;
        to = nullptr;
    }
    if (to) {
        Vec2 target = to->worldPosition();
        o.setWorldPosition(lerp(p, target, dt * 2));
        float y = o.worldPosition().y;
        if (target.y <= y + 1 && !ok) {
            TopCanvas::ClickCoinCollected = 1;
            ok = true;
        } else if (_anim) {
            _anim->speed = target.y <= y + 3 ? 2.0f : 0.7f;
        }
    } else {
        o.setWorldPosition(lerp(p, Vec2{25, 500}, dt * 2));
    }
}

}  // namespace qm
