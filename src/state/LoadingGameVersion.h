#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Text;

// The version label of the start scene.
class LoadingGameVersion : public Component {
public:
    QM_COMPONENT(LoadingGameVersion)
    Text* _version = nullptr;
    void start() override;
};

}  // namespace qm
