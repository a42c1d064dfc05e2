#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class GameObject;

// The item market's four tabs (its children 0 to 3) and their pages.
class MarketSelections : public Component {
public:
    QM_COMPONENT(MarketSelections)
    GameObject* ShopPage1 = nullptr;
    GameObject* ShopPage2 = nullptr;
    GameObject* ShopPage3 = nullptr;
    GameObject* ShopPage4 = nullptr;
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
