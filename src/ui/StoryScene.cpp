/*
 * Loads the main scene when the story animation ends or a late skip asks for it; sendit, shared by
 * both paths, keeps it from loading twice.
 */
#include "ui/StoryScene.h"

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"

namespace qm {

void StoryScene::openMain() {
    if (SoundManager::instance) SoundManager::instance->BackgroundMusic({sahnemuzigi});
    engine().loadScene("Sahne");
}

void StoryScene::update(float dt) {
    timer += dt;
    if (!_anim) return;
    if (timer > 1) _anim->speed = 1;
    if (_anim->normalizedTime() > 1 && !sendit) {
        openMain();
        sendit = true;
    }
}

void StoryScene::Goahead() {
    if (!_anim) return;
    _anim->speed = 2.5f;
    // Restarting timer holds the faster speed for about a second, until update resets it to 1.
    timer = 0;
    if (_anim->normalizedTime() > 0.9f && !sendit) {
        openMain();
        sendit = true;
    }
}

}  // namespace qm
