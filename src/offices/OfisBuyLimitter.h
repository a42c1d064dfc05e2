#pragma once
// Pointers of the guided first play on the office screen, and the office screen's close
// button kept hidden until the first office is bought and staffed.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class OfisBuyLimitter : public Component {
public:
    QM_COMPONENT(OfisBuyLimitter)
    Handle<GameObject> _close;
    Handle<GameObject> _closeOfisKarakterAta;
    Handle<GameObject> _closeOfisManagerAta;
    GameObject* _ofisbuytiklamaEli = nullptr;
    GameObject* _ofisherotiklamaEli = nullptr;
    Handle<GameObject> _ofisheroatamatiklamaEli;
    Handle<GameObject> _ofisheroatamamCikisEli;
    GameObject* _ofisManagerAtaEli = nullptr;
    Handle<GameObject> _ofisManagerBuyEli;
    Handle<GameObject> _ofisManagerAsignTiklamaEli;
    Handle<GameObject> _ofisManagerCikisEli;
    GameObject* _ofisParaToplaEli = nullptr;
    GameObject* _closetiklatmaEli = nullptr;
    GameObject* _ofisupgbutonfaker = nullptr;
    bool cikis1 = false;
    bool cikis2 = false;

    void OfisSatinAldim();
    void OfisKarakterAtayiActim();
    void OfisKarakterAtadim();
    void OfisKarakterAtayiKapadim();
    void OfisManagerAtayiActim();
    void OfisManagerSatinAldim();
    void OfisManagerAtadim();
    void OfisManagerKapadim();
    void OfisParaTopladim();
    void Close();

    void onEnable() override;
    void update(float dt) override;

private:
    Routine NextStepLater(int step);
    // Binds each shown pointer's step action onto the control it points at (a bottom-bar
    // copy replaces the close button's actions when the screen first opens).
    void bindShownSteps();
    void bindStep(GameObject* pointer, const char* action, void (OfisBuyLimitter::*step)());
};

}  // namespace qm
