#pragma once
// A label whose text comes from the language table when it starts: a text on screen keeps
// its language until its component starts again (a new scene, a new copy).
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class LangText : public Component {
public:
    QM_COMPONENT(LangText)
    std::string key;
    std::vector<std::string> args;  // for "{0}", "{1}", ... in the text

    void start() override;
};

}  // namespace qm
