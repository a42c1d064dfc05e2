/*
 * Keeps a tab's animator in step with the market: a click sets "start", and update swaps it for
 * "out" once the parent's sayfa names another page.
 */
#include "ui/ShopTopMenuitem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "ui/MarketSelections.h"

namespace qm {

void ShopTopMenuitem::start() {
    if (GameObject* p = gameObject().parent()) _market = p->getComponent<MarketSelections>();
    // Counted from 1 like sayfa: sibling index 2 stands for page 3.
    sirasi = gameObject().siblingIndex() + 1;
    _button = gameObject().getComponent<Button>();
    _anim = gameObject().getComponent<Animator>();
    if (_button) _button->bind("ShopTopMenuitem.OnClick", [this] { OnClick(); });
    // The market opens on page 1, so the first tab begins selected without a click.
    if (sirasi == 1 && _anim) _anim->setBool("start", true);
}

void ShopTopMenuitem::OnClick() {
    if (!_anim) return;
    _anim->setBool("out", false);
    _anim->setBool("start", true);
}

void ShopTopMenuitem::update(float) {
    if (!_anim) return;
    if (_market && sirasi != _market->sayfa) {
        _anim->setBool("start", false);
        _anim->setBool("out", true);
    }
    bool on = _anim->getBool("start");
    if (_selected && _selected->activeSelf() != on) _selected->setActive(on);
}

}  // namespace qm
