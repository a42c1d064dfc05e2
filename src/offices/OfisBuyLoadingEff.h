#pragma once
// Short loading cover over the buy panel each time the panel opens.
#include "platform/engine/Component.h"

namespace qm {

class OfisBuyLoadingEff : public Component {
public:
    QM_COMPONENT(OfisBuyLoadingEff)
    // Its cover, a child by this name.
    static constexpr const char* kCover = "Loading";
    void onEnable() override;

private:
    Routine HideLater();
    // The cover: the first child of the panel this component sits on.
    GameObject* Cover() const;
};

}  // namespace qm
