// quillmoor-loadtest: starts quillmoor-server on loopback and runs N clients for S seconds,
// each posting scores and uploading and downloading its save. Prints throughput and
// latencies, then checks that every acknowledged upload comes back byte for byte and that
// no acknowledged score was lost. Exit status 0 only when everything checked out.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CurlHttp.h"
#include "platform/net/Md5.h"
#include "platform/store/SaveStore.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Handed to the server in its environment and appended to every client's hash input. Both sides
// must use the same value or each score is refused.
const std::string kSecret = "5550123456789012345678901234567";

// Runs a command found on PATH with its stderr discarded. True only for a normal exit with status
// 0, so death by a signal counts as failure.
bool runQuiet(const std::vector<std::string>& argv) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> a;
        for (auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        if (FILE* f = freopen("/dev/null", "w", stderr)) (void)f;
        execvp(a[0], a.data());
        // Reached only if execvp fails. _exit leaves without running the parent's exit handlers or
        // flushing its copied buffers.
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shared by all client threads. m guards the map and both counters while they run; main reads them
// without it after the joins.
struct Stats {
    std::mutex m;
    std::map<std::string, std::vector<double>> ms;  // by operation
    long errors = 0;
    long mismatches = 0;
    void add(const std::string& op, double v) {
        std::lock_guard<std::mutex> g(m);
        ms[op].push_back(v);
    }
};

// Takes its own copy because it sorts. The rank is rounded to the nearest index: for 4 values and
// p = 0.5, 0.5 * 3 + 0.5 = 2, so the third smallest is returned. An empty list gives 0.
double pct(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    std::string serverBin, pg;
    int clients = 50;
    double seconds = 30;
    // Arguments are read as name and value pairs, so i moves by two.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--server")
            serverBin = v;
        else if (a == "--clients")
            clients = std::atoi(v.c_str());
        else if (a == "--seconds")
            seconds = std::atof(v.c_str());
        else if (a == "--pg")
            pg = v;
    }
    if (serverBin.empty() || clients < 1 || seconds <= 0) {
        std::cerr << "usage: quillmoor-loadtest --server PATH [--clients 50] [--seconds 30] "
                     "[--pg CONNECTION]\n";
        return 2;
    }
    std::string t = "/tmp/qm-load-XXXXXX";
    // mkdtemp replaces the X's in place, which is why it gets t's writable buffer.
    fs::path dir = mkdtemp(t.data());
    // The certificate is self-signed and names the loopback address in subjectAltName, which is
    // what a client checks when the URL holds an IP. -nodes leaves the key without a passphrase,
    // so the server can start unattended.
    if (!runQuiet({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                   (dir / "key.pem").string(), "-out", (dir / "cert.pem").string(), "-days", "2",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"})) {
        std::cerr << "cannot make a certificate\n";
        return 1;
    }

    // The server, with no rate limit: every client shares 127.0.0.1.
    int out[2];
    if (pipe(out) != 0) return 1;
    pid_t server = fork();
    if (server == 0) {
        // The server's stdout becomes the pipe, from which the parent learns the address.
        dup2(out[1], 1);
        close(out[0]);
        // Passed by environment, as the server takes no secret on its command line.
        setenv("QM_HASH_SECRET", kSecret.c_str(), 1);
        std::vector<std::string> args = {serverBin,
                                         "--cert",
                                         (dir / "cert.pem").string(),
                                         "--key",
                                         (dir / "key.pem").string(),
                                         "--port",
                                         "0",
                                         "--rate",
                                         "0",
                                         "--threads",
                                         "32",
                                         "--work-dir",
                                         dir.string()};
        if (pg.empty()) {
            args.push_back("--db");
            args.push_back((dir / "server.sqlite").string());
        } else {
            args.push_back("--pg");
            args.push_back(pg);
        }
        std::vector<char*> a;
        for (auto& s : args) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        execv(a[0], a.data());
        _exit(127);
    }
    // With the parent's write end closed, the read below sees end of file if the server dies
    // before printing a line.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    auto at = line.find("https://");
    if (at == std::string::npos) {
        std::cerr << "server did not start: " << line << "\n";
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        return 1;
    }
    std::string base = line.substr(at, line.find(' ', at) - at);
    std::cout << "server " << base << (pg.empty() ? " (sqlite)" : " (postgresql)") << ", "
              << clients << " clients, " << seconds << " s\n";

    // Three different real saves per client.
    std::vector<std::vector<std::string>> saves(static_cast<size_t>(clients));
    {
        qm::MemoryLog log;
        for (int i = 0; i < clients; ++i)
            for (int k = 0; k < 3; ++k) {
                fs::path sub = dir / ("c" + std::to_string(i) + "-" + std::to_string(k));
                fs::create_directories(sub);
                auto s = qm::SaveStore::open(sub / "SaveData.es2", log);
                s->setInt("client", i);
                // The padding makes the three copies differ in length as well as content: 1, 501
                // and 1001 characters for k = 0, 1 and 2. A stale copy therefore cannot pass for
                // the current one.
                s->setString("copy", std::to_string(k) + std::string(k * 500, 'x'));
                s->exportTo(sub / "copy.es2");
                saves[static_cast<size_t>(i)].push_back(readFile(sub / "copy.es2"));
            }
    }

    qm::HttpOptions ho;
    // The self-signed certificate serves as its own authority, so verification stays on during the
    // test.
    ho.caFile = (dir / "cert.pem").string();
    ho.workers = 1;
    Stats stats;
    // Each client writes only its own slot, and the vectors are never resized while threads run,
    // so no lock is needed. -1 means nothing was acknowledged yet.
    std::vector<int64_t> lastScore(static_cast<size_t>(clients), -1);
    std::vector<int> lastSave(static_cast<size_t>(clients), -1);
    auto start = Clock::now();
    auto deadline = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            qm::CurlHttp http(ho);
            // The final check rebuilds this same tag, so the two must be changed together.
            std::string tag = "load" + std::to_string(i) + "pin1";
            std::string cloud = base + "/cloud?webfilename=SaveData.es2&tag=" + tag;
            // Waits for the request to finish, files its latency under op and counts an error.
            // Failed requests are included in the latencies too.
            auto timed = [&](const std::string& op, qm::Future<qm::HttpResult> f) {
                auto t0 = Clock::now();
                http.waitIdle();
                qm::HttpResult r = f.take();
                stats.add(op, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                if (r.error) {
                    // stats.add has already released the mutex here; it is not recursive, so the
                    // two locks must not nest.
                    std::lock_guard<std::mutex> g(stats.m);
                    ++stats.errors;
                }
                return r;
            };
            // The deadline is tested only between rounds, so a round that has begun still makes
            // all three requests.
            for (int64_t n = 1; Clock::now() < deadline; ++n) {
                std::string name = "load" + std::to_string(i);
                // Rises by 10 each round: client 7 posts 17, 27, 37. Each post differs from the
                // last, so an old row cannot satisfy the final check.
                std::string score = std::to_string(n * 10 + i);
                // Name, score, scorestring and secret, in the order the server hashes them. The
                // score appears twice because it is also sent as the scorestring.
                std::string hash = qm::md5Hex(name + score + score + kSecret);
                auto r =
                    timed("score", http.get(base + "/ZorvaniCloud/data/addscore.php?uniqueID=" +
                                            std::to_string(1000 + i) + "&name=" + name + "&score=" +
                                            score + "&scorestring=" + score + "&hash=" + hash));
                if (!r.error) lastScore[static_cast<size_t>(i)] = n * 10 + i;
                // Rounds cycle through copies 1, 2, 0, so consecutive uploads differ.
                int k = static_cast<int>(n % 3);
                const std::string& bytes = saves[static_cast<size_t>(i)][static_cast<size_t>(k)];
                r = timed("upload", http.post(cloud, bytes, "application/octet-stream"));
                if (!r.error) lastSave[static_cast<size_t>(i)] = k;
                r = timed("download", http.get(cloud));
                // Compares with the last acknowledged upload, which may be from an earlier round
                // if this one failed. Before the first acknowledged upload there is nothing to
                // compare.
                if (!r.error && lastSave[static_cast<size_t>(i)] >= 0 &&
                    r.text != saves[static_cast<size_t>(i)]
                                   [static_cast<size_t>(lastSave[static_cast<size_t>(i)])]) {
                    std::lock_guard<std::mutex> g(stats.m);
                    ++stats.mismatches;
                }
            }
        });
    // Joining makes every slot and counter visible to this thread, so the code below reads them
    // without locks.
    for (auto& th : threads) th.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    // Afterwards: every acknowledged upload and score is there.
    qm::CurlHttp http(ho);
    long lostSaves = 0, lostScores = 0;
    for (int i = 0; i < clients; ++i) {
        // A client with no acknowledged upload has nothing to lose and is skipped.
        if (lastSave[static_cast<size_t>(i)] < 0) continue;
        auto f = http.get(base + "/cloud?webfilename=SaveData.es2&tag=load" + std::to_string(i) +
                          "pin1");
        http.waitIdle();
        auto r = f.take();
        if (r.error || r.text != saves[static_cast<size_t>(i)]
                                      [static_cast<size_t>(lastSave[static_cast<size_t>(i)])])
            ++lostSaves;
    }
    auto f = http.get(base + "/ZorvaniCloud/data/display.php");
    http.waitIdle();
    std::string table = f.take().text;
    for (int i = 0; i < clients; ++i) {
        if (lastScore[static_cast<size_t>(i)] < 0) continue;
        std::string s = std::to_string(lastScore[static_cast<size_t>(i)]);
        // Rebuilds the row as the table prints it, for example "load7;37;37;". The semicolon after
        // the name keeps load1 from matching load10.
        std::string row = "load" + std::to_string(i) + ";" + s + ";" + s + ";";
        if (table.find(row) == std::string::npos) ++lostScores;
    }
    kill(server, SIGTERM);
    // The server must be gone before its database and work directory are deleted.
    waitpid(server, nullptr, 0);
    fs::remove_all(dir);

    long total = 0;
    std::vector<double> all;
    for (auto& [op, v] : stats.ms) {
        total += static_cast<long>(v.size());
        all.insert(all.end(), v.begin(), v.end());
        std::printf("%-9s %7zu requests  p50 %7.1f ms  p99 %7.1f ms  max %7.1f ms\n", op.c_str(),
                    v.size(), pct(v, 0.5), pct(v, 0.99), pct(v, 1.0));
    }
    std::printf("all       %7ld requests in %.1f s: %.0f requests/s, p99 %.1f ms\n", total, elapsed,
                static_cast<double>(total) / elapsed, pct(all, 0.99));
    std::printf("errors %ld, download mismatches %ld, lost uploads %ld, lost scores %ld\n",
                stats.errors, stats.mismatches, lostSaves, lostScores);
    // One failed request is enough for status 1, even if nothing was lost.
    return stats.errors == 0 && stats.mismatches == 0 && lostSaves == 0 && lostScores == 0 ? 0 : 1;
}
