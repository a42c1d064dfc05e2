#pragma once
// Uploads the save again whenever the app is paused, resumed or quits, once the player
// has made a manual cloud transfer; at most one upload starts per 10 s.
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class AutoCloudSave : public Component {
public:
    QM_COMPONENT(AutoCloudSave)
    bool saved = false;
    // The cloud store's endpoint (a setting); empty: no server, nothing is sent.
    std::string cloudUrl;

    void onApplicationPause(bool) override { SaveCloud(); }
    void onApplicationQuit() override { SaveCloud(); }
    void SaveCloud();

private:
    Routine upload();
};

}  // namespace qm
