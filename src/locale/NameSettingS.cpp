/*
 * Enables the name button once the field holds at least three characters. SetName then stores the
 * name, hides the parent panel and raises the flag for the guide.
 */
#include "locale/NameSettingS.h"

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace qm {

namespace {
// Counts characters, not bytes, by skipping UTF-8 continuation bytes: "Üç" has 4 bytes but counts
// as 2.
size_t letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

void NameSettingS::update(float) {
    if (_setname && _field) _setname->interactable = letters(_field->text()) > 2;
}

void NameSettingS::SetName() {
    if (!_field) return;
    nameM = _field->text();
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    s.setString("PlayerName", nameM);
    if (GameObject* p = gameObject().parent()) p->setActive(false);
    s.setInt("isimyazildimi", 1);
    NameYazildiForGuide = true;
}

}  // namespace qm
