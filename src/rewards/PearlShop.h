#pragma once
// One pearl bonus card: each upgrade adds `birim` percent to its bonus for a price in
// pearls that starts at `pearl` and creeps up with the number of upgrades.
#include <cstdint>
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class AudioManager;
class Button;
class Text;

class PearlShop : public Component {
public:
    QM_COMPONENT(PearlShop)
    bool idleearnings = false, clickearnings = false, poweruptimers = false,
         reputationpuani = false;
    int32_t birim = 0;  // percent per upgrade
    int32_t pearl = 0;  // base price
    int32_t upgradekac = 0;
    int32_t toplamyuzde = 0;
    int64_t upgradefiyati = 0;
    Text* _incifiyat = nullptr;
    Text* _upgkac = nullptr;
    Text* _birimkac = nullptr;
    Text* _yuzdekac = nullptr;
    Button* _upgbtn = nullptr;
    Handle<AudioManager> _sesmanager;

    void onEnable() override;
    void update(float dt) override;
    void Upgrade();

    // The price after an upgrade: base + count × old price / 90, in 64-bit integers.
    static int64_t NextPrice(int32_t pearl, int32_t upgradekac, int64_t oldPrice);
    // Price text: dot-grouped in full up to a million, then its first 6 characters and
    // " M", " B" or " T".
    static std::string PriceText(int64_t price);

private:
    std::string base() const;       // key stem of the card's kind
    std::string globalKey() const;  // the kind's global percentage key
    int32_t& global() const;
    void Texts();
    LangOnce texts_;
};

}  // namespace qm
