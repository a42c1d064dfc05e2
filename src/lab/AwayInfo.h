#pragma once
// "While you were away": beside the offline payout, how long the player was gone, what the
// lab earned (the payout's amount) and what the office bank gathered meanwhile. Read only.
#include <string>

#include "locale/LangOnce.h"
#include "platform/engine/Component.h"

namespace qm {

class OfflineinvestEarnings;
class Text;

class AwayInfo : public Component {
public:
    QM_COMPONENT(AwayInfo)
    OfflineinvestEarnings* _offline = nullptr;
    Text* _away = nullptr;
    Text* _lab = nullptr;
    Text* _bank = nullptr;
    double awaySeconds = 0;  // since the last stamp of the previous run
    double bankBefore = 0;   // the bank as the previous run left it

    void awake() override;
    void update(float dt) override;

    // "3 h 12 min", "5 min", "45 s".
    // "10 h 0 min", "5 min", "42 s" (English unless a table is given).
    static std::string duration(double seconds, const Lang* lang = nullptr);
    LangOnce texts_;

private:
    // What the lines were last written from: the panel sits on an always-active root, so
    // its lines are rewritten only when one of these changes, not on every frame.
    struct Shown {
        double away = -1, lab = -1, bank = -1, limit = -1, before = -1;
        bool written = false;
    };
    Shown shown_;
};

}  // namespace qm
