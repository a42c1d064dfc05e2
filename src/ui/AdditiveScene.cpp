/*
 * Binds two buttons, one that loads a fixed list of scenes additively and one that makes "Sahne"
 * the active scene, which works only after the first.
 */
#include "ui/AdditiveScene.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace qm {

void AdditiveScene::awake() {
    engine().log().write("Active Scene : " + engine().activeScene());
    // The buttons may be anywhere and outlive this loader.
    Handle<AdditiveScene> self(this);
    if (_loadButton)
        _loadButton->bind("AdditiveScene.LoadScenes", [self] {
            if (AdditiveScene* a = self.get()) a->LoadScenes();
        });
    if (_activeButton)
        _activeButton->bind("AdditiveScene.SetActive", [self] {
            if (AdditiveScene* a = self.get()) a->SetActive();
        });
}

void AdditiveScene::LoadScenes() {
    // The flag is set before the loading starts, so a second press cannot add the same scenes
    // again.
    if (m_SceneLoaded) return;
    m_SceneLoaded = true;
    for (const char* s :
         {"Ofislernew", "CharacterRent", "eShop", "Gorevler", "PearlShop", "Shop", "Sahne"})
        engine().loadSceneAdditive(s);
    engine().log().write("Active Scene : " + engine().activeScene());
}

void AdditiveScene::SetActive() {
    // Before LoadScenes has run, this loader has not added "Sahne", so the press is ignored.
    if (!m_SceneLoaded) return;
    engine().setActiveScene("Sahne");
    engine().log().write("Active Scene : " + engine().activeScene());
}

}  // namespace qm
