#pragma once
// The helper list: hires helpers for cash, keeps one card per helper ever hired, and serves
// as an office's helper chooser.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class Text;

class YardimciCagir : public Component {
public:
    QM_COMPONENT(YardimciCagir)
    static inline int32_t AktifYardimci = 0;
    static inline int32_t MaxYardimci = 0;
    static inline int32_t SilinmisYardimciSayisi = 0;
    static inline double yardimcifiyati = 0;

    int32_t KayitliYardimcicocuk = 0;
    int32_t Yardimcicontentcocuk = 0;
    int32_t GosterilenYardimciSayisi = 0;
    bool Haziriz = false;
    float timer = 0;
    double baslangicfiyati = 1000;
    bool closeready = false;
    Handle<GameObject> _background;
    Handle<GameObject> _closebtn;
    Handle<GameObject> _loading;
    Handle<Button> _hire;
    Handle<Text> _fiyatimiz;
    Handle<Text> _maxyardimcitext;
    Handle<AudioManager> _sesmanager;

    void YeniYardimciGonder();
    void Close();
    void RectContent();
    void TextFiyat();

    void onEnable() override;
    void start() override;
    void update(float dt) override;

private:
    Routine Baslangic();
    void MakeCard();
    // Cards made by this list; a new card takes the next number.
    int32_t made_ = 0;
};

}  // namespace qm
