/*
 * Runs the helper list: start loads the counts and price, then update adds the missing cards one
 * at a time until there is one per helper hired. Each card picks up its number from the static
 * AktifYardimci, so that must be set before the card is created. The price and the deleted count
 * are static because the cards change them too when a helper is deleted. Hiring stays blocked
 * until Haziriz says the stored values are in.
 */
#include "offices/YardimciCagir.h"

#include "locale/LangSay.h"

#include "heroes/HeroSound.h"
#include "heroes/ListLayout.h"
#include "offices/ChooserClose.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
// Row height of a helper card; the list's height is kept x this.
constexpr float kRow = 320;  // a helper card and the gap below it
}  // namespace

void YardimciCagir::onEnable() {
    closeready = false;
    if (_loading) _loading->setActive(true);
    // The limit follows the opened offices: with 3 open, 5 helpers may be kept.
    MaxYardimci = GameManager::AcilanToplamOfis + 2;
    if (Haziriz) TextFiyat();
}

void YardimciCagir::start() {
    AktifYardimci = 0;
    made_ = 0;
    startRoutine(Baslangic());
}

Routine YardimciCagir::Baslangic() {
    SaveStore& s = engine().save();
    KayitliYardimcicocuk = s.getInt("KayitliYardimci");
    SilinmisYardimciSayisi = s.getInt("SilinmisYardimciSayisi");
    co_await wait(0.1);
    GosterilenYardimciSayisi = KayitliYardimcicocuk - SilinmisYardimciSayisi;
    Haziriz = true;
    if (s.exists("YardimciSonParasi")) {
        yardimcifiyati = loadDouble(s, "YardimciSonParasi") + baslangicfiyati;
    } else {
        yardimcifiyati = baslangicfiyati;
        storeDouble(s, "YardimciSonParasi", yardimcifiyati);
    }
    TextFiyat();
}

void YardimciCagir::MakeCard() {
    ++made_;
    // Every list numbers its own cards; the static names the card being made.
    AktifYardimci = made_;
    if (GameObject* card = engine().instantiate("ofis/YardimciUi", &gameObject())) {
        card->rect().localScale = {1, 1};
        card->rect().anchoredPosition = {0, 0};
    }
    RectContent();
}

void YardimciCagir::RectContent() {
    GosterilenYardimciSayisi = KayitliYardimcicocuk - SilinmisYardimciSayisi;
    // Deleted helpers take no height: 5 hired and 2 deleted give 3 * 320 + 40 = 1000.
    gameObject().rect().sizeDelta.y = static_cast<float>(GosterilenYardimciSayisi) * kRow + 40;
    stackChildren(gameObject(), kRow, 10, false);
}

void YardimciCagir::TextFiyat() {
    GosterilenYardimciSayisi = KayitliYardimcicocuk - SilinmisYardimciSayisi;
    const std::vector<std::string> count = {std::to_string(GosterilenYardimciSayisi),
                                            std::to_string(MaxYardimci)};
    if (_fiyatimiz)
        _fiyatimiz->text = GosterilenYardimciSayisi == MaxYardimci
                               ? say(engine(), "office.MaxLimit", count)
                               : "$" + ShortScaleString::parseDouble(yardimcifiyati, 3, 1000000);
    if (_maxyardimcitext) _maxyardimcitext->text = say(engine(), "office.HelperCount", count);
    if (_hire)
        _hire->interactable =
            yardimcifiyati <= GameManager::_Para && GosterilenYardimciSayisi < MaxYardimci;
}

void YardimciCagir::update(float dt) {
    // Before the list has read its price, the price is not the stored one: no hire.
    if (_hire) _hire->interactable = Haziriz && yardimcifiyati <= GameManager::_Para;
    // Hidden cards of deleted helpers still count as children, so the comparison is with all
    // helpers hired, not those shown.
    if (Haziriz && !closeready && Yardimcicontentcocuk >= KayitliYardimcicocuk) {
        if (_closebtn) _closebtn->setActive(true);
        closeready = true;
        if (_loading) _loading->setActive(false);
    }
    timer += dt;
    if (timer > 0.02f) {
        timer = 0;
        // One child is left out of the count: 4 children mean 3 cards.
        Yardimcicontentcocuk = static_cast<int32_t>(gameObject().childCount()) - 1;
        RectContent();
        if (Haziriz && Yardimcicontentcocuk < KayitliYardimcicocuk) MakeCard();
    }
}

void YardimciCagir::YeniYardimciGonder() {
    const int32_t kept = KayitliYardimcicocuk - SilinmisYardimciSayisi;
    // The press tests readiness, cash and limit itself and does not rely on the button's state.
    if (!Haziriz || yardimcifiyati > GameManager::_Para || kept >= MaxYardimci) return;
    SaveStore& s = engine().save();
    SaveStore::Transaction action(s);
    GameManager::_Para -= yardimcifiyati;
    storeDouble(s, "YeniPara", GameManager::_Para);
    // Raised before MakeCard, whose RectContent sizes the list from this count.
    KayitliYardimcicocuk += 1;
    MakeCard();
    s.setInt("KayitliYardimci", KayitliYardimcicocuk);
    // Uses the count after this hire: the first one at 1000 makes the next price 2 * 1000 + 1000 *
    // 1 * 150 = 152000.
    yardimcifiyati = 2 * yardimcifiyati + baslangicfiyati * KayitliYardimcicocuk * 150;
    storeDouble(s, "YardimciSonParasi", yardimcifiyati);
    TextFiyat();
    playHeroClip(engine(), &AudioManager::SatinAl);
}

void YardimciCagir::Close() {
    if (_background) _background->setActive(false);
    // The page is the list's third ancestor (page, panel, scroll view, list).
    closeChooserPage(engine(), gameObject().ancestor(3));
}

}  // namespace qm
