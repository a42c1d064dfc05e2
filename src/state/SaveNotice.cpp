/*
 * Works out which message about the two stores applies and shows it, polling every frame. update
 * and Close both go through refresh, which touches the box, text and close button only when the
 * message key changes. shown_ remembers the last key and closed_ that the player dismissed the
 * repair message.
 */
#include "state/SaveNotice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "state/StateHooks.h"

namespace qm {

std::string SaveNotice::noticeKey(const SaveStore& save, const SaveStore& prefs,
                                  bool repairClosed) {
    // A store failing now matters more than a repair already done.
    SaveStore::Failure f = save.failure();
    // The save's failure wins when both stores are failing.
    if (f == SaveStore::Failure::None) f = prefs.failure();
    switch (f) {
        case SaveStore::Failure::Full:
            return "save.failing.full";
        case SaveStore::Failure::ReadOnly:
            return "save.failing.readonly";
        case SaveStore::Failure::Busy:
            return "save.failing.busy";
        case SaveStore::Failure::Other:
            return "save.failing.other";
        case SaveStore::Failure::None:
            break;
    }
    // Tested after the failures, so closing a repair message never hides a failing store.
    if (repairClosed) return "";
    switch (save.recovery()) {
        case SaveStore::Recovery::Restored:
            return "save.restored";
        case SaveStore::Recovery::NewGame:
            return "save.newgame";
        case SaveStore::Recovery::None:
            break;
    }
    return "";
}

void SaveNotice::start() {
    started_ = true;
    // Starting from "" would equal the "nothing to say" key, and the first refresh would return
    // without hiding the box.
    shown_ = "-";  // nothing shown yet: the first refresh decides
    refresh();
}

void SaveNotice::update(float) {
    refresh();
}

// closed_ is not cleared again here, so the repair message stays away even after a later failure
// has come and gone.
void SaveNotice::Close() {
    closed_ = true;
    refresh();
}

void SaveNotice::refresh() {
    if (!started_) return;
    std::string key = noticeKey(engine().save(), engine().prefs(), closed_);
    if (key == shown_) return;
    shown_ = key;
    (_box ? *_box : gameObject()).setActive(!key.empty());
    if (_text && !key.empty()) _text->text = StateHooks::all().translate(engine(), key);
    // Only a repair can be closed: a failing store stays on screen while it fails.
    if (_close) _close->setActive(key == "save.restored" || key == "save.newgame");
}

}  // namespace qm
