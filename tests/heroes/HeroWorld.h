#pragma once
// A whole game on a simulated clock with the hero screens wired into its main scene, for
// the hero tests. Restart() keeps the data folder, as closing and opening the app does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/store/Encoding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "scenes/HeroBuilders.h"

namespace qm::test {

class HeroWorld : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<GameHost> host;
    std::ostringstream out;

    void SetUp() override {
        char tmpl[] = "/tmp/qm-heroes-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(dir);
    }

    Engine& e() { return host->engine(); }
    SaveStore& save() { return host->save(); }

    // Boots a named player into the main scene. before() runs once the shared values are
    // loaded and before the main scene is built.
    template <class Fn>
    void Boot(Fn before) {
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.lang = "en";  // the texts the tests read are the English ones
        o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        host->save().setInt("isimyazildimi", 1);
        // The boot has loaded every value by 5 s and opens the main scene at 5.3 s.
        Run(5.0);
        ASSERT_EQ(e().activeScene(), "StartScene");
        before();
        for (int i = 0; i < 60 * 3 && e().activeScene() != "Sahne"; ++i) host->frame(1.0f / 60);
        ASSERT_EQ(e().activeScene(), "Sahne");
        Frames(2);
    }
    void Boot() {
        Boot([] {});
    }
    template <class Fn>
    void Restart(Fn before) {
        host.reset();
        Boot(before);
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) host->frame(dt);
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The n-th button bound to the action, in tree order (1-based, hidden ones counted).
    Button* Bound(const std::string& act, int n = 1) {
        Button* found = nullptr;
        int seen = 0;
        e().forEach([&](GameObject& o) {
            if (found) return;
            if (auto* b = o.getComponent<Button>())
                for (auto& l : b->listeners())
                    if (l.action == act && ++seen == n) {
                        found = b;
                        break;
                    }
        });
        return found;
    }
    // Presses like a finger: false when hidden or not interactable.
    bool Tap(const std::string& act, int n = 1) {
        Button* b = Bound(act, n);
        if (!b) return false;
        GameObject& o = b->gameObject();
        if (!UiInput::press(o)) return false;
        Frames(1);
        UiInput::release(o, true);
        Frames(1);
        return true;
    }
    // The first button under a named object bound to the action.
    Button* BoundUnder(const std::string& object, const std::string& act) {
        Button* found = nullptr;
        std::function<void(GameObject*)> walk = [&](GameObject* o) {
            if (found) return;
            if (auto* b = o->getComponent<Button>())
                for (auto& l : b->listeners())
                    if (l.action == act) found = b;
            for (auto& c : o->children()) walk(c.get());
        };
        if (GameObject* root = e().find(object, false)) walk(root);
        return found;
    }
    bool TapButton(Button* b) {
        if (!b || !UiInput::press(b->gameObject())) return false;
        Frames(1);
        UiInput::release(b->gameObject(), true);
        Frames(1);
        return true;
    }
    // The hero list's own close button (the panel's, outside the list's body).
    bool CloseHeroList() {
        GameObject* c = e().findPath("HeroList/Close");
        return c && TapButton(c->getComponent<Button>());
    }
    bool Usable(const std::string& act, int n = 1) {
        Button* b = Bound(act, n);
        return b && UiInput::usable(b->gameObject());
    }
    // Runner expressions (text:, active:, key:, statics) and scripts.
    std::string Eval(const std::string& expr) {
        Runner r(*host, out);
        auto v = r.evaluate(expr);
        return v ? *v : "none";
    }
    int Script(const std::string& s) {
        Runner r(*host, out);
        return r.runScript(s);
    }
    GameObject* Find(const std::string& name) { return e().find(name, false); }
    template <class T>
    T* Comp() {
        return e().findComponent<T>();
    }
};

}  // namespace qm::test
