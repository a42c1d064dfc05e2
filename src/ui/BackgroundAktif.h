#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Image;

// The dimming image behind modal panels: on while a modal panel is open.
class BackgroundAktif : public Component {
public:
    QM_COMPONENT(BackgroundAktif)
    Image* _back = nullptr;
    bool check = false;  // the image is off

    // A modal panel is open over the main view / over the e-shop.
    static inline bool Aktif = false;
    static inline bool AktifeShop = false;

    void start() override;
    void update(float dt) override;
};

}  // namespace qm
