/*
 * Runs the tap loop on top of the shared game values. A tap raises a capped counter, pays cash and
 * experience, and shows a coin labelled with the amount paid. Each frame update lets the counter
 * fall again once taps stop, and at zero it ends the lab's click animation. The amounts are
 * statics, while the timers and scene references belong to the component.
 */
#include "state/GameManager.h"

#include <bit>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "state/ShortScaleString.h"
#include "state/StateHooks.h"

namespace qm {

namespace {
constexpr int32_t kMaxClickCount = 18;
constexpr float kDecayDelay = 0.7f;
constexpr float kDecayStep = 0.02f;

// The amount's text, formatted again only when the amount changes: a burst of taps pays
// the same amount every time.
const std::string& tapAmountText(double amount) {
    static uint64_t shownBits = 0;
    static std::string shown;
    const auto bits = std::bit_cast<uint64_t>(amount);
    // The empty check covers the first call: an amount of 0.0 has all bits zero, which equals the
    // initial shownBits.
    if (shown.empty() || bits != shownBits) {
        shown = "$" + ShortScaleString::parseDouble(amount, 3, 1000000);
        shownBits = bits;
    }
    return shown;
}

// Resource paths, made once: each is too long for a string's own buffer, and every tap
// passes one.
const std::string kCoinEffect = "Effect/CoinEffect";
const std::string kCoinEffectKahraman = "Effect/CoinEffectKahraman";

// The coin effects carry their amount on the text of their first child.
void labelEffect(GameObject* fx) {
    GameObject* first = fx ? fx->child(0) : nullptr;
    if (auto* t = first ? first->getComponent<Text>() : nullptr)
        t->text = tapAmountText(GameManager::ClickEarningTek);
}
}  // namespace

void GameManager::start() {
    engine().device().keepScreenAwake(true);
    _ClickCount = 0;
    // The hooks run before the save is checked for a name, so what they store is already visible
    // to that check.
    StateHooks::run(StateHooks::all().gameStarts, engine());
    SaveStore& s = engine().save();
    // Until the isimyazildimi key exists, each start draws and stores a new id and shows the name
    // panel.
    const bool nameless = !s.exists("isimyazildimi");
    if (nameless) {
        Uniqueid = engine().random().range(1, 999999999);
        s.setInt("PlayerUniqueid", Uniqueid);
    }
    if (_SetNameUi) _SetNameUi->setActive(nameless);
    started = true;
}

void GameManager::TouchScreen() {
    if (_ClickCount <= kMaxClickCount - 1) ++_ClickCount;
    // Restarts the decay delay, so steady tapping keeps the counter from falling.
    ClickDusmeDeger = 0;
    // With no earnings the tap still counts, but pays neither cash nor experience.
    if (!(ClickerEarnings > 0)) return;
    const StateHooks& h = StateHooks::all();
    const double e = ClickerEarnings;
    // Both percentages apply to the base amount and are added, not compounded. With e = 200,
    // percentages 10 and 5, a bonus of 1 and a power-up of 1, the tap pays (200 + 20 + 10) * 1 * 2
    // = 460.
    ClickEarningTek = (e + e / 100 * h.tapPearlPercent() + e / 100 * ClickShopKazancYuzdesi) *
                      h.tapBonus() * (h.tapPowerUp() + 1);
    _Para += ClickEarningTek;
    // Experience wraps like the 32-bit counter it is.
    const auto exp32 = static_cast<uint32_t>(static_cast<int32_t>(_ClickExp));
    const auto gain = exp32 * static_cast<uint32_t>(h.expPowerUp() + 1);
    _Exp = static_cast<int32_t>(static_cast<uint32_t>(_Exp) + gain);
    // While this flag is set the tap has already paid, but it shows no coin and starts no
    // animation.
    if (KahramanYaratiliyor) return;
    CreateTouchEffect();
    if (!idleClick) {
        if (_LabAnims) _LabAnims->setBool("idleClickEarning", true);
        idleClick = true;
    }
}

void GameManager::update(float dt) {
    // Stops growing once it reaches 2, which is well past the decay delay.
    if (ClickDusmeDeger < 2) ClickDusmeDeger += dt;
    if (_ClickCount >= 1 && ClickDusmeDeger > kDecayDelay) {
        clicktimer += dt;
        // At most one count is removed per frame. At 60 frames a second a step takes two frames,
        // so a full counter of 18 empties in about 0.6 s after the delay.
        if (clicktimer >= kDecayStep) {
            --_ClickCount;
            clicktimer = 0;
        }
    }
    // The flag makes the animator change once per burst of taps instead of every frame.
    if (idleClick && _ClickCount == 0) {
        idleClick = false;
        if (_LabAnims) _LabAnims->setBool("idleClickEarning", false);
    }
}

void GameManager::CreateTouchEffect() {
    GameObject* parent = EffectsParent ? EffectsParent : &gameObject();
    GameObject* fx = engine().instantiate(kCoinEffect, parent);
    if (!fx) return;
    fx->rect().localScale = {1, 1};
    fx->rect().rotation = 0;
    // Without a touchposition the coin stays where its parent places it.
    if (touchposition) fx->setWorldPosition(touchposition->worldPosition());
    labelEffect(fx);
}

void GameManager::CreateTouchEffectKahraman() {
    GameObject* parent = EffectsParent ? EffectsParent : &gameObject();
    GameObject* fx = engine().instantiate(kCoinEffectKahraman, parent);
    if (!fx) return;
    fx->rect().localScale = {1, 1};
    fx->rect().rotation = 0;
    Vec2 p = touchposition ? touchposition->worldPosition() : gameObject().worldPosition();
    // The scene's offsets (-0.3, +1.16) were in world units of about 100 design units.
    fx->setWorldPosition({p.x - 30, p.y + 116});
    labelEffect(fx);
}

void GameManager::CreateEffect() {
    // Parented to this object, even when EffectsParent is set.
    GameObject* fx = engine().instantiate("Effect/CashYagmur", &gameObject());
    Effect = fx;
    if (!fx) return;
    fx->rect().localScale = {1, 1};
    fx->rect().rotation = 0;
    fx->rect().anchoredPosition = {0, 0};
}

}  // namespace qm
