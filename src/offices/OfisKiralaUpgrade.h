#pragma once
// One office slot of the office row: purchase, upgrades, milestones, the earnings cycle
// into the office bank, and the office side of hero and helper staffing. The slot at
// child position `sirasi` of "Ofisler" is office `sirasi`; every per-office key ends in it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Services.h"

namespace qm {

class Animator;
class AudioManager;
class Button;
class GameObject;
class Slider;
class Text;
struct AnimatorController;

class OfisKiralaUpgrade : public Component {
public:
    QM_COMPONENT(OfisKiralaUpgrade)

    // Set by the scene.
    int32_t sirasi = 0;
    double satisfiyati = 0;
    double ilkkazandirdigipara = 0;
    float SetKazancTimer = 0;
    std::shared_ptr<const AnimatorController> _AnimatorLoader;

    // Computed.
    double sonkazandirdigipara = 0;
    double sonkazandirdigiekleme = 0;
    int32_t tipnumarasi = 0;
    int32_t tipnumarasiChecker = 0;
    int32_t milestone = 100;
    int32_t upgradekac = 0;
    int32_t upgx = 0;
    double upgradeCash = 0;
    double oldupgradeCash = 0;
    int32_t OfisYardimcimDiscountYuzdesi = 0;
    float NowKazanTimer = 0;
    float FinalKazancTimer = 0;
    double CashOfisTotalGelir = 0;
    double CashOfisText = 0;
    int32_t Herosu = 0;
    int32_t yardimcisi = 0;
    bool alinmis = false;
    bool baslangicatla = false;
    bool started = false;
    bool btnbasildi = false;
    float btntimer = 0;
    float btntimerCheck = 0;
    SysTime _collectandstarttime{};
    double _currenttime = 0;  // seconds since _collectandstarttime
    int32_t kackerevar = 0;
    float takeonesec = 0;
    float saverlater = 0;
    int32_t old10x = 0;
    // Office power-up flag the amount per cycle was last computed with.
    int32_t shownOfficePowerUp = 0;

    // Scene references.
    GameObject* _satinalarea = nullptr;
    GameObject* _upgradearea = nullptr;
    GameObject* _CashShowArea = nullptr;
    Handle<GameObject> _HeroSecSayfasi;
    Handle<GameObject> _YardimciSecSayfasi;
    GameObject* _HeroCikartButon = nullptr;
    GameObject* _YardimciCikartButon = nullptr;
    GameObject* _HeroChooseButon = nullptr;
    GameObject* _YardimciChooseButon = nullptr;
    Handle<GameObject> _Background;
    GameObject* _Hero = nullptr;
    GameObject* _YardimciKafasi = nullptr;
    GameObject* _Herohead = nullptr;
    GameObject* _Yardimcihead = nullptr;
    Text* _upgradefiyati = nullptr;
    Text* _satinalmafiyati = nullptr;
    Text* _upgradesayisi = nullptr;
    Text* _anlikkazanc = nullptr;
    Text* _second = nullptr;
    Text* _upgxText = nullptr;
    Slider* _cashaktifSlider = nullptr;
    Slider* _milestoneslider = nullptr;
    GameObject* _star1 = nullptr;
    GameObject* _star2 = nullptr;
    GameObject* _star3 = nullptr;
    GameObject* _star4 = nullptr;
    GameObject* _star5 = nullptr;
    Animator* _animBuy = nullptr;
    Animator* _AtanacakBolge = nullptr;
    Button* _UpgBut = nullptr;
    Button* _SatinalBut = nullptr;
    GameObject* _ParaEfekti = nullptr;
    GameObject* _upgradeeffct = nullptr;
    GameObject* _MilestoneEffect = nullptr;
    Text* _helperTextSpeedEffect = nullptr;
    Text* _helperTextEarningEffect = nullptr;
    Text* _helperTextDiscountEffect = nullptr;
    Handle<AudioManager> _sesmanager;
    // Shown with the tired look while the bank is full.
    GameObject* tiredSign = nullptr;

    // Bound actions.
    void SatinAl();
    void UpgradeYap();
    void UpgradeKatla();
    void OpenUpgorRent();
    void HeroSec();
    void YardimciSec();
    void HeroyuCikart();
    void YardimciyiCikart();

    // Called by the choosers and the start-up.
    void HeroyuAyarla();
    void YardimciAyarla();
    // Computes the amount per cycle and refreshes the texts.
    void TextCek();
    // Recomputes the price of the next upgrade action and refreshes the texts.
    void UpgradeCashController();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

private:
    Routine Baslangic();
    Routine KazancSaniyeCekimi();
    Routine StartLoad();
    Routine AnimAtamasi();
    Routine HideBuyArea();
    Routine SaveUpgrade();
    void StoreUpgrade();
    Routine CheckMilestoneSave();
    Routine MilestoneSave();

    void MileStoneSet();
    void TipCheck();
    void OfisKazancCollect(float dt);
    void HeroYardimciButonUpdate();
    void HeroAreaAnimation();
    void KafaBul();
    void OnUpgradeReleased();
    void SetCycleText();
    void PlayClip(const char* which);
    std::string key(const char* base) const;
    // The store's word on the purchase, whatever the start-up has read so far.
    bool StoredBought();

    bool startupRunning_ = false;
    // Read once when the slot is created (the store is not asked every frame).
    bool storedBought_ = false;
};

}  // namespace qm
