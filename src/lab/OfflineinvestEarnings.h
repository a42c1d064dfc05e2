#pragma once
// The payout for the time the game was closed: a tenth of the lab's income per second
// for each second away, at most six hours, offered once per run on a panel.
#include <chrono>

#include "platform/engine/Component.h"
#include "platform/engine/Services.h"

namespace qm {

class Button;
class GameObject;
class Text;

class OfflineinvestEarnings : public Component {
public:
    QM_COMPONENT(OfflineinvestEarnings)
    static inline double TotalidleEarnings = 0;
    static inline double OfflineidleEarnings = 0;
    static inline bool acildi = false;
    static inline bool collectedCash2 = false;

    SysTime startTime{};
    std::chrono::duration<double> currentTime{0};
    float TimeSeconds = 0;
    double ToplamKazanc = 0;
    bool paraalindi2x = false;
    GameObject* _collectarea = nullptr;
    Text* _parasi = nullptr;
    Button* _Collectbtn = nullptr;

    void Collectit();
    void Collectit2x();

    void awake() override;

private:
    Routine Check();
};

}  // namespace qm
