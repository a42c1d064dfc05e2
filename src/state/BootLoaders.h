#pragma once
// How the shared values load at start. The boot (StartSceneLoading) runs its steps in order
// with its waits between them; at each step every subsystem's loaders for it run, in the
// order they were registered, inside one store transaction. Each subsystem registers its
// own in its <Subsystem>Boot.cpp, as it registers its statics, so the boot knows none of
// their values.
#include <functional>
#include <vector>

namespace qm {

class Engine;

enum class BootStep {
    FirstStart,   // a new game: its first values were just written
    GameManager,  // the shared counters and amounts
    Player,       // the player's own values; what must not survive a restart is cleared
    Shop,         // shop bonuses and lab decorations
    PowerUps,
    Pearls,
};

class BootLoaders {
public:
    using Loader = std::function<void(Engine&)>;
    // The loaders of the whole game.
    static BootLoaders& all();
    void add(BootStep step, Loader fn) { loaders_.push_back({step, std::move(fn)}); }
    void run(BootStep step, Engine& e) const;

private:
    struct Entry {
        BootStep step;
        Loader fn;
    };
    std::vector<Entry> loaders_;
};

}  // namespace qm
