/*
 * Gives each test a fresh engine whose services are the fixture's own members, passed as raw
 * pointers: a simulated clock, an in-memory log, recorded audio, and one store that serves as both
 * save and prefs. The helpers frame() and run() move clock and engine together, so timing checks
 * depend on frame counts and not on the speed of the machine.
 */
#pragma once
// A bare engine with a save store, recorded audio and a sound player, for the HUD and
// navigation components.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/UiInput.h"
#include "state/StaticRegistry.h"

namespace qm::testui {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        resetAllStatics();
        char t[] = "/tmp/qm-ui-XXXXXX";
        dir = std::filesystem::path(mkdtemp(t));
        save = SaveStore::open(dir / "SaveData.es2", log);
        EngineServices s;
        s.clock = &clock;
        s.log = &log;
        s.device = &device;
        s.save = save.get();
        s.prefs = save.get();
        s.audio = &audio;
        engine = std::make_unique<Engine>(s, 5);
        engine->setInputRouter(std::make_unique<UiInput>());
    }
    ~UiFixture() override {
        // The engine goes first because it was given raw pointers to the store and the other
        // members. The directory is removed once the store in it has been released.
        engine.reset();
        save.reset();
        std::filesystem::remove_all(dir);
        resetAllStatics();
    }

    // The sound player, so clicks can be heard (recorded).
    SoundManager* addPlayer() {
        GameObject* o = engine->createObject("SoundManager");
        auto* sm = o->addComponent<SoundManager>();
        sm->efxSource = engine->createObject("efxSource", o)->addComponent<AudioSource>();
        sm->CashSource = engine->createObject("CashSource", o)->addComponent<AudioSource>();
        sm->musicSource = engine->createObject("musicSource", o)->addComponent<AudioSource>();
        return sm;
    }

    void frame(float dt = 1.0f / 60) {
        clock.advance(dt);
        engine->step(dt);
    }
    void run(double seconds, float dt = 1.0f / 60) {
        // Rounded, not cut: the float 1/60 is slightly above the true value, so 0.45 s divides to
        // just under 27 and a plain cast would run 26 frames.
        int n = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < n; ++i) frame(dt);
    }

    std::filesystem::path dir;
    MemoryLog log;
    SimulatedClock clock{*decodeDateTime("2026-01-01T12:00:00Z")};
    FakeDevice device;
    RecordingAudio audio;
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<Engine> engine;
};

}  // namespace qm::testui
