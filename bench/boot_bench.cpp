// CPU time of the real headless process from exec to the main scene: a fresh data folder
// (first start) and the same folder again (a returning player). The runner script names
// the player, runs the boot and quits as soon as "Sahne" is up.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Before.h"
#include "BenchGame.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path dir;
    Folder() {
        char tmpl[] = "/tmp/qm-boot-XXXXXX";
        dir = mkdtemp(tmpl);
        std::ofstream(dir / "boot.qms") << "set key:isimyazildimi 1\n"
                                           "run 5.4\n"
                                           "expect scene == Sahne\n"
                                           "quit\n";
    }
    ~Folder() { fs::remove_all(dir); }
    void wipeSave() {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != "boot.qms") fs::remove_all(e.path());
    }
};

// The program to run: QM_BIN when set, else the one built beside this benchmark.
const char* binary() {
    const char* env = std::getenv("QM_BIN");
    return env && *env ? env : QM_BINARY;
}

// CPU seconds (user + system) of one run; negative when the run failed.
double runOnce(const Folder& f) {
    const std::string data = f.dir.string();
    const std::string script = (f.dir / "boot.qms").string();
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1);
        execl(binary(), binary(), "--headless", "--data-dir", data.c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &status, 0, &ru) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto sec = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return sec(ru.ru_utime) + sec(ru.ru_stime);
}

void boot(benchmark::State& state, bool fresh) {
    Folder f;
    if (!fresh && runOnce(f) < 0) {
        state.SkipWithError("first run failed");
        return;
    }
    for (auto _ : state) {
        if (fresh) f.wipeSave();
        double cpu = runOnce(f);
        if (cpu < 0) {
            state.SkipWithError("the run did not reach the main scene");
            return;
        }
        state.SetIterationTime(cpu);
    }
}

void BM_BootFresh(benchmark::State& state) {
    boot(state, true);
    qm::bench::showBefore(state, "ms", qm::bench::Before::kBootFreshMs);
}
BENCHMARK(BM_BootFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_BootReturning(benchmark::State& state) {
    boot(state, false);
    qm::bench::showBefore(state, "ms", qm::bench::Before::kBootReturningMs);
}
BENCHMARK(BM_BootReturning)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The biggest part of a boot, in the process: loading the main scene again over itself
// (the old one is destroyed, the new one built and started), thread CPU time.
void BM_MainSceneLoad(benchmark::State& state) {
    qm::bench::BenchGame g;
    if (!g.reachMainScene()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    qm::Engine& e = g.host->engine();
    for (auto _ : state) {
        e.loadSceneNow("Sahne");
        g.host->frame(1.0f / 60);  // the first frame starts the new components
    }
    state.counters["objects"] = static_cast<double>(e.objectCount());
    qm::bench::showBefore(state, "ms", qm::bench::Before::kMainSceneLoadMs);
}
BENCHMARK(BM_MainSceneLoad)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
