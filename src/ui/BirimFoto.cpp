/*
 * Each frame places the marker by the fill amount: 0.5 gives x 175 at y 50.
 */
#include "ui/BirimFoto.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace qm {

void BirimFoto::update(float) {
    if (!_fill) _fill = gameObject().getComponent<Image>();
    if (!_fill || !birimfotosu) return;
    birimfotosu->rect().anchoredPosition = {_fill->fillAmount * 350, 50};
}

}  // namespace qm
