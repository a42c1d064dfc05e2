/*
 * Shows and hides the quit panel with a click sound, which is skipped if no clips are found. Quit
 * passes the request straight to the engine, without a sound.
 */
#include "ui/QuitPrompt.h"

#include "locale/AudioManager.h"
#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"

namespace qm {

namespace {
void click(Engine& e) {
    if (AudioManager* clips = SoundManager::clips(e)) SoundManager::play(e, clips->Click);
}
}  // namespace

void QuitPrompt::Open() {
    if (_panel) _panel->setActive(true);
    click(engine());
}

void QuitPrompt::Stay() {
    if (_panel) _panel->setActive(false);
    click(engine());
}

void QuitPrompt::Quit() {
    engine().requestQuit();
}

}  // namespace qm
