#include "lab/AwayInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lab/OfflineinvestEarnings.h"
#include "offices/OfisBank.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "state/ShortScaleString.h"
#include "state/Stored.h"

namespace qm {

namespace {
constexpr double kPaidSeconds = 21600;  // the payout counts six hours at most
// The short-scale text of an amount under 1 is empty; the panel says $0.
std::string cash(double v) {
    std::string t = ShortScaleString::parseDouble(v, 3, 1000000);
    return "$" + (t.empty() ? std::string("0") : t);
}
}  // namespace

std::string AwayInfo::duration(double seconds, const Lang* lang) {
    auto english = lang ? nullptr : Lang::make(1);
    const Lang& l = lang ? *lang : *english;
    long long s = std::max(0LL, static_cast<long long>(seconds));
    if (s < 60) return l.format("away.seconds", {std::to_string(s)});
    long long h = s / 3600, m = s % 3600 / 60;
    if (h == 0) return l.format("away.minutes", {std::to_string(m)});
    return l.format("away.hoursMinutes", {std::to_string(h), std::to_string(m)});
}

void AwayInfo::awake() {
    // Read before the payout check stamps the time again and before the offices catch up
    // (the component sits on the panel's root, which exists active from the start).
    SysTime last = loadDateTime(engine(), "timesaved");
    awaySeconds = elapsedSeconds(last, engine().clock().utcNow(), 1e12);
    bankBefore = OfisBank::CollectedMoney;
}

void AwayInfo::update(float) {
    const double lab = _offline ? _offline->ToplamKazanc : 0;
    const bool awayChanged = !shown_.written || awaySeconds != shown_.away;
    const bool labChanged = !shown_.written || lab != shown_.lab;
    const bool bankChanged = !shown_.written || OfisBank::CollectedMoney != shown_.bank ||
                             OfisBank::MaxCollectMoney != shown_.limit ||
                             bankBefore != shown_.before;
    shown_ = {awaySeconds, lab, OfisBank::CollectedMoney, OfisBank::MaxCollectMoney,
              bankBefore,  true};
    if (_away && awayChanged) {
        const Lang& l = texts_.lang(engine());
        _away->text = l.format(awaySeconds > kPaidSeconds ? "away.forPaid" : "away.for",
                               {duration(awaySeconds, &l)});
    }
    if (_lab && _offline && labChanged)
        _lab->text = texts_.format(engine(), "away.labEarned", {cash(_offline->ToplamKazanc)});
    if (_bank && bankChanged) {
        // Offices pay their closed time once their clocks run again; what they paid so far
        // shows as gathered.
        double gathered = std::max(0.0, OfisBank::CollectedMoney - bankBefore);
        bool full =
            OfisBank::MaxCollectMoney > 0 && OfisBank::CollectedMoney >= OfisBank::MaxCollectMoney;
        std::string t =
            texts_.format(engine(), "away.bank",
                          {cash(OfisBank::CollectedMoney), cash(OfisBank::MaxCollectMoney)});
        if (gathered > 0) t += texts_.format(engine(), "away.bankGained", {cash(gathered)});
        if (full) t += texts_.text(engine(), "away.bankFull");
        _bank->text = t;
    }
}

}  // namespace qm
