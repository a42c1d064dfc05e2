/*
 * Builds the one shared hook set on first use, then reuses it.
 */
#include "state/StateHooks.h"

namespace qm {

void registerGameHooks(StateHooks& h);

StateHooks& StateHooks::all() {
    static StateHooks h = [] {
        StateHooks made;
        registerGameHooks(made);
        return made;
    }();
    return h;
}

}  // namespace qm
