#pragma once
// A lock in the office row: opened once with diamonds of one colour, it shows its three
// offices and the next lock.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class GameObject;
class Text;

class KilitliOfis : public Component {
public:
    QM_COMPONENT(KilitliOfis)
    // Set by the scene.
    int32_t KilitNum = 0;
    int32_t Fiyat = 0;
    bool yesilgem = false;
    bool mavigem = false;
    bool morgem = false;
    Handle<GameObject> Cocuk1;
    Handle<GameObject> Cocuk2;
    Handle<GameObject> Cocuk3;
    Handle<GameObject> SonrakiKilit;
    GameObject* _patlama = nullptr;
    Text* _kacvar = nullptr;
    Handle<AudioManager> _sesmanager;
    // The open button, off once the lock is open.
    Button* openButton = nullptr;

    bool satinalinmis = false;
    int32_t kilitnum = 0;

    void SatinAl();
    void start() override;

private:
    Routine OpenedAtStart();
    Routine OpeningEffect();
    void ShowOpened();
    bool StoredOpen();
    void SetDiamondText();
    // The player's diamonds of this lock's colour.
    int32_t& Diamonds() const;
    const char* StoreKey() const;
};

}  // namespace qm
