#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class GameObject;

// The item market's four tabs (its children 0 to 3) and their pages.
class MarketSelections : public Component {
public:
    QM_COMPONENT(MarketSelections)
    Handle<GameObject> ShopPage1;
    Handle<GameObject> ShopPage2;
    Handle<GameObject> ShopPage3;
    Handle<GameObject> ShopPage4;
    int32_t sayfa = 1;
    AudioClip _click{"Click"};

    void start() override;
    void Menu1();
    void Menu2();
    void Menu3();
    void Menu4();

private:
    void open(int page, bool sound);
};

}  // namespace qm
