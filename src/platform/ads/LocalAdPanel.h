#pragma once
#include "platform/ads/LocalAdClient.h"
#include "platform/engine/Component.h"

namespace qm {

// Marks the local client's video panel; tells the client when the panel is gone, so a
// panel destroyed by anyone else never leaves the client holding a dead object.
class LocalAdPanel : public Component {
public:
    QM_COMPONENT(LocalAdPanel)
    LocalAdClient* client = nullptr;
    void onDestroy() override {
        if (client) client->panelGone();
    }
};

}  // namespace qm
