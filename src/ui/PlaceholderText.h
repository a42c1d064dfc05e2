#pragma once
// A hint shown in a box while the box's own text is blank (a name box before a name is
// stored): the box never shows up empty, and the hint goes as soon as there is a text.
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace qm {

class PlaceholderText : public Component {
public:
    QM_COMPONENT(PlaceholderText)
    Text* watched = nullptr;  // the box's own text
    GameObject* hint = nullptr;

    void onEnable() override { refresh(); }
    void update(float) override { refresh(); }

private:
    void refresh();
};

}  // namespace qm
