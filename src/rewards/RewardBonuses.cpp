/*
 * Runs the three ten-fold bonuses through static multipliers that other code reads. A grant goes
 * through begin, which sets a multiplier to 10 and stores the start time; update then has tick
 * show the seconds left and put the multiplier back to 1 after 60 s. The manager fills in the
 * handles used here and is told through SaveTime when a bonus ends.
 */
#include "rewards/RewardBonuses.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "rewards/VideoRewardManager.h"

namespace qm {

void RewardBonuses::start() {
    Click10xBonus = 1;
    idle10xBonus = 1;
    Ofis10xBonus = 1;
    if (_manager) _manager->VerileriYerlestir();
}

void RewardBonuses::begin(int32_t& multiplier, bool& running, SysTime& since, int icon) {
    multiplier = 10;
    running = true;
    // A grant during a running bonus moves the start, so it lasts 60 s from then; the times do not
    // add up.
    since = engine().clock().utcNow();
    if (_bonustimer) {
        _bonustimer->setActive(true);
        if (GameObject* i = _bonustimer->child(static_cast<size_t>(icon))) i->setActive(true);
    }
}

void RewardBonuses::ClickBonusAlindi() {
    begin(Click10xBonus, clickbonusaldim, _clickbonustimer, 0);
}

void RewardBonuses::idleBonusAlindi() {
    begin(idle10xBonus, idlebonusaldim, _idlebonustimer, 1);
}

void RewardBonuses::OfisBonusAlindi() {
    begin(Ofis10xBonus, ofisbonusaldim, _ofisbonustimer, 2);
    if (_ofisler) _ofisler->setActive(true);
    if (_sahne) _sahne->setActive(false);
}

std::string RewardBonuses::TimerText(std::chrono::duration<double> elapsed) {
    // The seconds component of the elapsed span, as a clock's seconds field.
    const long long whole = static_cast<long long>(elapsed.count());
    // For 12.7 s elapsed, whole is 12 and the text reads 00:48; the first second reads 00:60.
    const long long seconds = whole % 60;
    return "00:" + std::to_string(60 - seconds);
}

void RewardBonuses::tick(int32_t& multiplier, bool& running, SysTime& since,
                         std::chrono::duration<double>& kalan) {
    if (!running) return;
    const SysTime now = engine().clock().utcNow();
    // A clock set back would stretch the bonus by the same amount: count from now instead.
    if (now < since) since = now;
    kalan = now - since;
    if (_timer) _timer->text = TimerText(kalan);
    if (kalan.count() > 60) {
        multiplier = 1;
        running = false;
        // Restarts the manager's count, so the next offer waits its full time from the end of this
        // bonus.
        if (_manager) _manager->SaveTime();
        if (_bonustimer) {
            for (size_t i = 0; i < 3; ++i)
                if (GameObject* c = _bonustimer->child(i)) c->setActive(false);
            _bonustimer->setActive(false);
        }
    }
}

void RewardBonuses::update(float) {
    tick(Click10xBonus, clickbonusaldim, _clickbonustimer, _clickkalan);
    tick(idle10xBonus, idlebonusaldim, _idlebonustimer, _idlekalan);
    tick(Ofis10xBonus, ofisbonusaldim, _ofisbonustimer, _ofiskalan);
}

}  // namespace qm
