/*
 * Shows the stored value plus one, so 2 reads "3x"; outside 0 to 3 the text stays.
 */
#include "ui/GunXText.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"

namespace qm {

void GunXText::start() {
    int v = engine().save().getInt("ZmnXulpa");
    if (gunx && v >= 0 && v <= 3) gunx->text = std::to_string(v + 1) + "x";
}

}  // namespace qm
