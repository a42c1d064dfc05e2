#pragma once
// The guided first play inside a lab shop: buy the first item, upgrade it, close the shop.
// DenekShopGuide (test subjects) and ElementShopGuide (elements) behave alike; closing
// moves the guide to its next step.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"

namespace qm {

class Button;
class GameObject;

class LabShopGuide : public Component {
public:
    int32_t guideyapilmis = 0;
    GameObject* FullGuide = nullptr;
    GameObject* Guide1 = nullptr;
    GameObject* Guide2 = nullptr;
    GameObject* Guide3 = nullptr;
    GameObject* Guide4 = nullptr;
    GameObject* Kapat = nullptr;
    Button* satinalbtn = nullptr;
    Button* upgradebtn = nullptr;
    Button* kapadimbtn = nullptr;
    bool kapadim = false;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update(float dt) override;

protected:
    // The guide step the close button sets, and the steps buy and upgrade set.
    virtual int32_t closedStep() const = 0;
    virtual int32_t boughtStep() const = 0;
    virtual const char* prefix() const = 0;

private:
    void Bought();
    void Upgraded();
    void Closed();
    bool upgraded_ = false;
    bool closeBound_ = false;
    std::function<void()> closeHandler_;
};

}  // namespace qm
