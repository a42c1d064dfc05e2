#pragma once
// One helper card: rolls the helper the first time (kind and class by chance), shows it,
// puts it into the last pressed office, or deletes it.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class SaveStore;
class Text;

class YardimciSelectUi : public Component {
public:
    QM_COMPONENT(YardimciSelectUi)
    // The parts of its card it looks up, by path from the card.
    enum Part { kJunior, kSenior, kExecutive, kIsim, kSinif, kBonus, kKafa, kSec };
    static constexpr const char* kParts[] = {"Rozetler/Junior",
                                             "Rozetler/Senior",
                                             "Rozetler/Executive",
                                             "Isim",
                                             "Sinif",
                                             "Bonus",
                                             "Kafa",
                                             "Sec"};
    int32_t YardimciNo = 0;
    int32_t Yaradilis = 0;
    bool silindi = false;
    bool kullaniliyormu = false;
    bool buton = false;
    bool Earnings = false, UpgDiscount = false, FasterCollect = false;
    std::string YardimTuru;
    int32_t EskiGirisTur = 0;
    bool yesil = false, mavi = false, sari = false;
    int32_t YardimYuzdesi = 0;
    int32_t RandomNum = 0, YuzdeNum = 0, ClassNum = 0;
    int32_t kafanum = 0;
    bool ayarlandi1 = false, ayarlandi2 = false;
    GameObject* _yesil = nullptr;
    GameObject* _mavi = nullptr;
    GameObject* _sari = nullptr;
    Text* _isim = nullptr;
    Text* _Class = nullptr;
    Text* _Yuzdesi = nullptr;
    GameObject* _YardimciKafasi = nullptr;
    Button* _choose = nullptr;
    Button* _cikarmabtn = nullptr;
    Handle<AudioManager> _sesmanager;

    void Choose();
    void DeleteHelper();
    // The store allows this helper into office: shown, free, not deleted, and the office
    // bought and without a helper.
    bool CanChoose(SaveStore& s, int32_t office) const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void update(float dt) override;

    // Name, class text and bonus line of a helper, by class (1..3) and kind code (1..3).
    struct Row {
        const char* name;
        const char* bonus;
        int head;
    };
    static const Row& table(int classCode, int kindCode);

private:
    Routine Baslat();
    Routine ReEnable();
    void YeniGiris();
    void EskiGiris();
    void KafaBul();
    void Wire();
    void Hide();
    void UpdateButtons();
};

}  // namespace qm
