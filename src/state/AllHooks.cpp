#include "state/StateHooks.h"

namespace qm {

// Each subsystem sets its part of the shared rules in its <Subsystem>Hooks.cpp.
void registerLabHooks(StateHooks& h);
void registerHeroHooks(StateHooks& h);
void registerUiHooks(StateHooks& h);
void registerRewardHooks(StateHooks& h);
void registerLocaleHooks(StateHooks& h);

void registerGameHooks(StateHooks& h) {
    registerLabHooks(h);
    registerHeroHooks(h);
    registerUiHooks(h);
    registerRewardHooks(h);
    registerLocaleHooks(h);
}

}  // namespace qm
