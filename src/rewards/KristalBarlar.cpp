/*
 * Copies three Player counts into their labels each frame, assigning a text only when it differs
 * from what is shown.
 */
#include "rewards/KristalBarlar.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/Player.h"

namespace qm {

namespace {
void show(Text* t, int32_t v) {
    if (!t) return;
    std::string s = std::to_string(v);
    if (t->text != s) t->text = s;
}
}  // namespace

void KristalBarlar::update(float) {
    show(_mavi, Player::maviOz);
    show(_yesil, Player::yesilOz);
    show(_mor, Player::morOz);
}

}  // namespace qm
