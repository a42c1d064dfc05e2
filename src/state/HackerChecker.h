#pragma once
#include "platform/engine/Component.h"

namespace qm {

// Marks a profile whose values are implausible for its progress. Only writes the mark
// ("HackerSuspect" = 1); no game behaviour depends on it.
class HackerChecker : public Component {
public:
    QM_COMPONENT(HackerChecker)
    void start() override;
    // Reference records of a new save: the starting cash and the first level.
    static void WriteReference(Engine& e);
    // True when the shared values look edited by hand.
    static bool Suspicious(Engine& e);
};

}  // namespace qm
