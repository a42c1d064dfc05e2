#pragma once
// The city map's six labels, set from the player's text table when the map starts.
#include "platform/engine/Component.h"

namespace qm {

class Text;

class MapUiLang : public Component {
public:
    QM_COMPONENT(MapUiLang)
    Text* _home = nullptr;
    Text* _shop = nullptr;
    Text* _valley = nullptr;
    Text* _invest = nullptr;
    Text* _club = nullptr;
    Text* _map = nullptr;

    void start() override;
};

}  // namespace qm
