#pragma once
// Places the guided first play ("guides/GuidesAll") under its own object for a player who
// has not finished it.
#include "platform/engine/Component.h"

namespace qm {

class GuideCreator : public Component {
public:
    QM_COMPONENT(GuideCreator)
    void start() override;
};

}  // namespace qm
