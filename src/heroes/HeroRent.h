#pragma once
// One card of the hero list: buys its hero for cash (the creation then runs in the lab),
// upgrades it once created (tap or hold), and stays locked until the previous hero exists.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "heroes/HeroCard.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Color.h"

namespace qm {

class Image;

class HeroRent : public HeroCard {
public:
    QM_COMPONENT(HeroRent)
    // The parts of its card it looks up, by path from the card, and the scroll view's
    // visibility area.
    enum Part { kFrame, kPicture, kName, kEarnings, kLock };
    static constexpr const char* kParts[] = {"Cerceve", "Resim", "Isim", "Kazanc/Deger/Yazi",
                                             "ClosedNow"};
    static constexpr const char* kViewport = "icerikler";
    static const HeroCardRules kRules;
    HeroRent() : HeroCard(kRules) {}
    double fiyat = 0;
    GameObject* SatinAlPanel = nullptr;
    GameObject* WaitingPanel = nullptr;
    Text* _upgradeText = nullptr;
    Text* _hizText = nullptr;
    Button* satinAlbtn = nullptr;
    bool yaratildimi = false;
    GameObject* ClosedNow = nullptr;
    Handle<HeroRent> _Onceki;
    Handle<HeroRent> sonrakiHero;
    bool birincimi = false;
    bool kapaliyiz = false;
    bool btnbasildi = false;
    float btntimerCheck = 0;
    float btntimer = 0;
    bool siyahlandim = false;

    void SatinAlThis() { Buy(); }
    void UpgradeThis() { Upgrade(); }
    void OnPointerDown();
    void OnPointerUp();

    // Office earnings in percent of a hero at a level (hero 1 gives 1 % a step, hero n 4n %).
    static double activeEarnings(int32_t heroNo, int32_t level);
    // Cost of the next upgrade at a level.
    static double upgradeCost(double price, int32_t level);

    void awake() override;
    void start() override;
    void onEnable() override;
    void update(float dt) override;

protected:
    double price() const override { return fiyat; }
    double officeEarnings(bool) const override { return activeEarnings(KarakterNo, upgradekac); }
    void bought(SaveStore& s) override;
    void Texts() override;

private:
    Routine StartLoad();
    Routine Refresh();
    Routine LockCheck(bool restoreCreated);
    Routine Released();
    void LoadState();
    void PriceText();
    void Blacken();
    void Whiten();
    void ViewportCheck();
    std::vector<std::pair<Image*, Color>> tinted_;
    Handle<GameObject> viewport_;
    int inView_ = -1;  // -1 unknown, 0 out, 1 in
    double shownPrice_ = -1;
};

}  // namespace qm
