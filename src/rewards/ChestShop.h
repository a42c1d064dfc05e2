/*
 * Declares a shop component that keeps a price, a button, a purchase object and an animator for
 * each of two chests.
 */
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Animator;
class AudioManager;
class Button;
class GameObject;

// Sells basic and legend chests for crystals.
class ChestShop : public Component {
public:
    QM_COMPONENT(ChestShop)
    int32_t fiyatNormal = 0;
    int32_t fiyatLegend = 0;
    Button* bsc = nullptr;
    Button* lgnd = nullptr;
    GameObject* _basicpurchased = nullptr;
    GameObject* _legendpurchased = nullptr;
    Animator* _basicpurchasedAnim = nullptr;
    Animator* _legendpurchasedAnim = nullptr;
    Handle<AudioManager> _sesmanager;

    void onEnable() override;
    void update(float dt) override;
    void BuyNormal();
    void BuyLegend();

private:
    // count is a reference, so buy can change the caller's own counter; price, key, object and
    // animator arrive as arguments, which lets one routine serve either chest.
    void buy(int32_t price, int32_t& count, const char* key, GameObject* done, Animator* anim);
};

}  // namespace qm
