/*
 * Shows the hint while the watched text is missing or holds nothing but spaces, tabs and line
 * breaks.
 */
#include "ui/PlaceholderText.h"

#include "platform/engine/GameObject.h"

namespace qm {

void PlaceholderText::refresh() {
    if (!hint) return;
    const bool blank = !watched || watched->text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (hint->activeSelf() != blank) hint->setActive(blank);
}

}  // namespace qm
