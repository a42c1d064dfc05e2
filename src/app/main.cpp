// Quillmoor: the window by default, or the headless runner with --headless.
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameHost.h"
#include "app/Runner.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/SaveFiles.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"
#include "state/SaveKeyRules.h"

// Sanitizer builds free everything before the end, so a leak check sees real leaks only.
#if defined(__SANITIZE_ADDRESS__)
#define QM_FULL_TEARDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature, GCC through the macro tested first. The
// test sits in a nested #if because a preprocessor without __has_feature could not parse the call
// on the #elif line.
#define QM_FULL_TEARDOWN 1
#endif
#endif
#ifndef QM_FULL_TEARDOWN
#define QM_FULL_TEARDOWN 0
#endif

namespace {

const char* kUsage =
    "usage: quillmoor [--data-dir DIR] [--set name=value]...\n"
    "       quillmoor --headless [--data-dir DIR] [--clock ISO8601] [--fps N] [--seed N]\n"
    "                 [--lang en|ru|tr|es] [--net on|off] [--set name=value]... --script FILE|-\n"
    "       quillmoor [--data-dir DIR] --export-save FOLDER | --import-save FILE\n";

// Returns 2 so that a caller can print the reason and leave main in one statement. The text goes
// to stderr and stays out of a script's output.
int usage(const std::string& why) {
    std::cerr << "quillmoor: " << why << "\n" << kUsage;
    return 2;
}

// Export or import without starting the game; the game must not be running.
int saveFileCommand(const qm::GameOptions& opt, const std::string& exportDir,
                    const std::string& importFile) {
    // main refuses an empty --data-dir, so empty here means the option was not given.
    std::filesystem::path dataDir =
        opt.dataDir.empty() ? qm::DesktopDevice::defaultDataDir() : opt.dataDir;
    qm::MemoryLog log(true);
    std::string why;
    std::error_code ec;
    // The error_code overload does not throw. ec is not looked at, so the message a user gets
    // comes from the open below.
    std::filesystem::create_directories(dataDir, ec);
    auto store = qm::SaveStore::open(dataDir / "SaveData.es2", log, &why);
    if (!store) {
        std::cerr << "quillmoor: cannot open the save: " << why << "\n";
        return 1;
    }
    // main lets exactly one of the two paths through, so an empty exportDir means an import.
    if (!exportDir.empty()) {
        // The YeniPara key serves as the sign that a game was ever saved. Without this test, a
        // mistyped folder would go on to export a store with no game in it.
        if (!store->exists("YeniPara")) {
            std::cerr << "quillmoor: no game is saved in " << dataDir.string() << "\n";
            return 1;
        }
        auto written =
            qm::SaveFiles::exportSave(*store, exportDir, std::chrono::system_clock::now(), &why);
        // An empty path is the failure signal, with the reason in why.
        if (written.empty()) {
            std::cerr << "quillmoor: not exported: " << why << "\n";
            return 1;
        }
        std::cout << written.string() << "\n";
        return 0;
    }
    if (!qm::SaveFiles::importSave(*store, importFile, qm::SaveKeyRules::rules(), &why)) {
        std::cerr << "quillmoor: not imported: " << why << "\n";
        return 1;
    }
    std::cout << "imported " << importFile << " (the old save is kept as "
              << (store->path().string() + ".before-import") << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qm::GameOptions opt;
    bool headless = false;
    std::string script;
    bool haveScript = false;
    bool streaming = false;
    int fps = 60;
    bool clockSet = false;
    std::string exportDir, importFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it: "--seed --fps" makes
        // "--fps" the seed text, which the number check then refuses. False means the command line
        // has ended.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        // Options without a value must be tested before value(v), which consumes an argument.
        // Every branch after it can rely on v being filled. An unknown option at the very end is
        // therefore reported as missing its value.
        if (a == "--headless")
            headless = true;
        else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (!value(v))
            return usage("missing value for " + a);
        else if ((a == "--data-dir" || a == "--config-dir" || a == "--content-dir" ||
                  a == "--export-save" || a == "--import-save") &&
                 v.empty())
            // An empty folder would silently mean the user's real one.
            return usage(a + " needs a folder, not empty text");
        else if (a == "--data-dir")
            opt.dataDir = v;
        else if (a == "--config-dir")
            opt.configDir = v;
        else if (a == "--content-dir")
            opt.contentDir = v;
        else if (a == "--clock") {
            auto t = qm::decodeDateTime(v);
            if (!t) return usage("bad --clock value " + v);
            opt.clock = *t;
            // Remembered apart from opt.clock so that the fixed headless date does not replace one
            // the user gave.
            clockSet = true;
        } else if (a == "--fps") {
            // from_chars stops at the first character it cannot use, so the end pointer is
            // compared too: "30x" parses as 30 but stops at the x and is refused. Empty text fails
            // with an error code.
            auto r = std::from_chars(v.data(), v.data() + v.size(), fps);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || fps < 1 || fps > 1000)
                return usage("bad --fps value " + v);
        } else if (a == "--seed") {
            auto r = std::from_chars(v.data(), v.data() + v.size(), opt.seed);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || v.empty())
                return usage("bad --seed value " + v + " (a whole number from 0)");
        } else if (a == "--lang") {
            if (v != "en" && v != "ru" && v != "tr" && v != "es" && v.size() != 2)
                return usage("bad --lang value " + v);
            opt.lang = v;
        } else if (a == "--net") {
            if (v != "on" && v != "off") return usage("--net takes on or off");
            // The check above leaves just two spellings, so anything but "on" is "off" here.
            opt.net = v == "on";
        } else if (a == "--set")
            opt.sets.push_back(v);
        else if (a == "--export-save")
            exportDir = v;
        else if (a == "--import-save")
            importFile = v;
        else if (a == "--script") {
            // Kept apart from the text because an empty script file is still a script that was
            // given.
            haveScript = true;
            // "-" streams: each line runs as it arrives.
            streaming = v == "-";
            if (!streaming) {
                std::error_code ec;
                // Opening a folder as a stream can succeed on some systems and would then read as
                // an empty script.
                if (!std::filesystem::is_regular_file(v, ec))
                    return usage("the script " + v + " is not a readable file");
                std::ifstream f(v);
                if (!f) return usage("cannot read script " + v);
                script.assign(std::istreambuf_iterator<char>(f), {});
            }
        } else
            return usage("unknown option " + a);
    }

    // Handled before any host or front-end is created, so the save is opened by one owner. Of the
    // options, saveFileCommand reads just the data folder.
    if (!exportDir.empty() || !importFile.empty()) {
        if (headless || (!exportDir.empty() && !importFile.empty()))
            return usage("--export-save and --import-save each run alone");
        return saveFileCommand(opt, exportDir, importFile);
    }

    std::string error;
    if (headless) {
        if (!haveScript) return usage("--headless needs --script");
        // A fixed start date keeps headless runs repeatable.
        if (!clockSet) opt.clock = *qm::decodeDateTime("2026-01-01T12:00:00Z");
        // host is declared before runner, which keeps a bare pointer to it, so on a normal return
        // the runner is destroyed first.
        auto host = qm::GameHost::create(opt, &error);
        if (!host) {
            std::cerr << "quillmoor: " << error;
            if (!error.empty() && error.back() != '\n') std::cerr << "\n";
            return 2;
        }
        qm::Runner runner(*host, std::cout, fps);
        // The drawing libraries load at the first screenshot, not before.
        runner.setScreenshot([](qm::Engine& e, const std::string& path, std::string* why) {
            const qm::FrontEnd* fe = qm::loadFrontEnd(why);
            // When the front-end fails to load, the && stops there and the screenshot counts as
            // failed, with why passed to the loader for the reason.
            return fe && fe->screenshot(e, path, 540, 960, why);
        });
        // Captures host, opt and error by reference, so it may be called only while main's block
        // is alive. Ownership stays with host; the runner gets a bare pointer.
        runner.setRestart([&]() -> qm::GameHost* {
            // The next start goes on from the time the last one stopped at.
            if (auto* sim = host->simulatedClock()) opt.clock = sim->utcNow();
            // The old host is ended and freed before the new one is created, because both use the
            // same data folder. Pointers into the old host die at the reset, so the clock is read
            // before it.
            host->quit();
            host.reset();
            host = qm::GameHost::create(opt, &error);
            if (!host) std::cerr << "quillmoor: " << error << "\n";
            return host.get();
        });
        // Has to outlive the run, as the runner stores just its address.
        qm::FrontEndTextMetrics metrics;  // loads the font at the first layout check
        runner.setTextMetrics(&metrics);
        // With a bad third line, runScript returns 2 before running anything, while runStream has
        // already run the first two.
        int rc = streaming ? runner.runStream(std::cin) : runner.runScript(script);
#if QM_FULL_TEARDOWN
        // Returning normally runs the destructors of runner, metrics and host, which is what the
        // leak check needs.
        host->quit();
        return rc;
#else
        // The stores are closed and every component has had its last calls; the memory
        // goes back with the process.
        host->closeForExit();
        // _Exit runs no destructors or exit handlers and need not flush streams, so output still
        // buffered here could be lost.
        std::cout.flush();
        std::_Exit(rc);
#endif
    }

    // The window needs the drawing libraries at once, so a load failure ends the program here with
    // 1.
    const qm::FrontEnd* fe = qm::loadFrontEnd(&error);
    if (!fe) {
        std::cerr << "quillmoor: cannot load the window front-end: " << error << "\n";
        return 1;
    }
    // Only opt is handed over; the script and fps values have no effect on the windowed game.
    return fe->play(opt);
}
