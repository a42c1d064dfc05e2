#include "heroes/HeroCard.h"

#include "locale/LangSay.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace qm {

bool HeroCard::PromptOpen() const {
    return _areUsure && _areUsure->activeInHierarchy();
}

void HeroCard::Highlight(bool on) {
    if (_selectedparticle) _selectedparticle->setActive(on);
    if (_dismissbtn) _dismissbtn->setActive(on);
    if (_anim && _anim->enabled() != on) _anim->setEnabled(on);
}

void HeroCard::ShowFace(GameObject* face, std::initializer_list<GameObject*> faces) {
    for (GameObject* f : faces)
        if (f) f->setActive(f == face);
}

void HeroCard::NameAndLevel() {
    if (_isim) _isim->text = isim;
    if (_upgKac) _upgKac->text = say(engine(), "hero.Level", {std::to_string(upgradekac)});
}

}  // namespace qm
