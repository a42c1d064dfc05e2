#pragma once
// Servers for the online tests, all on 127.0.0.1 over HTTPS with certificates made for
// the test: the real score server (in this process, on SQLite or on a PostgreSQL started
// in a temporary folder) and a misbehaving one for the faults.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ScoreServer.h"
#include "platform/net/CurlHttp.h"

namespace qm::testonline {

namespace fs = std::filesystem;

inline const char* kSecret = "8271649305817264930581726493058";  // 31 digits, tests only

inline fs::path tempDir(const char* prefix) {
    std::string t = std::string("/tmp/") + prefix + "-XXXXXX";
    return fs::path(mkdtemp(t.data()));
}

// Runs a program (no shell), quietly; true when it exits 0.
inline bool runQuiet(const std::vector<std::string>& argv) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (FILE* f = freopen("/dev/null", "w", stdout)) (void)f;
        if (FILE* f = freopen("/dev/null", "w", stderr)) (void)f;
        execvp(args[0], args.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// A self-signed certificate for 127.0.0.1: dir/name.pem and dir/name.key.
inline void makeCert(const fs::path& dir, const std::string& name) {
    ASSERT_TRUE(runQuiet({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                          (dir / (name + ".key")).string(), "-out",
                          (dir / (name + ".pem")).string(), "-days", "2", "-subj", "/CN=127.0.0.1",
                          "-addext", "subjectAltName=IP:127.0.0.1"}));
}

// Waits for a request's result (the client runs it on its worker).
inline HttpResult await(Http& h, Future<HttpResult> f) {
    h.waitIdle();
    return f.take();
}

// A PostgreSQL cluster of its own in a temporary folder, reached by its socket there.
// initdb refuses to run as root, so as root it runs as the "postgres" user.
class Postgres {
public:
    static std::unique_ptr<Postgres> start() {
        fs::path bin = "/usr/lib/postgresql/15/bin";
        if (!fs::exists(bin / "initdb")) return nullptr;
        auto pg = std::unique_ptr<Postgres>(new Postgres());
        pg->dir_ = tempDir("qm-pg");
        pg->asUser_ = getuid() == 0;
        if (pg->asUser_) {
            passwd* pw = getpwnam("postgres");
            if (!pw) return nullptr;
            if (chown(pg->dir_.c_str(), pw->pw_uid, pw->pw_gid) != 0) return nullptr;
        }
        pg->port_ = 20000 + static_cast<int>(getpid() % 20000);
        fs::path data = pg->dir_ / "data";
        if (!pg->run({(bin / "initdb").string(), "-D", data.string(), "-A", "trust", "-U",
                      "postgres", "--no-sync"}))
            return nullptr;
        std::string opts = "-k " + pg->dir_.string() + " -p " + std::to_string(pg->port_) +
                           " -c listen_addresses='' -c fsync=off";
        if (!pg->run({(bin / "pg_ctl").string(), "-D", data.string(), "-o", opts, "-w", "-l",
                      (pg->dir_ / "log").string(), "start"}))
            return nullptr;
        pg->started_ = true;
        return pg;
    }
    ~Postgres() {
        if (started_)
            run({"/usr/lib/postgresql/15/bin/pg_ctl", "-D", (dir_ / "data").string(), "-m",
                 "immediate", "-w", "stop"});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string connection() const {
        return "host=" + dir_.string() + " port=" + std::to_string(port_) +
               " user=postgres dbname=postgres";
    }
    // A fresh database for one test.
    std::string freshDatabase(const std::string& name) {
        run({"/usr/lib/postgresql/15/bin/dropdb", "-h", dir_.string(), "-p", std::to_string(port_),
             "-U", "postgres", "--if-exists", name});
        run({"/usr/lib/postgresql/15/bin/createdb", "-h", dir_.string(), "-p",
             std::to_string(port_), "-U", "postgres", name});
        return "host=" + dir_.string() + " port=" + std::to_string(port_) +
               " user=postgres dbname=" + name;
    }

private:
    Postgres() = default;
    bool run(std::vector<std::string> argv) {
        if (asUser_) argv.insert(argv.begin(), {"runuser", "-u", "postgres", "--"});
        return runQuiet(argv);
    }
    fs::path dir_;
    int port_ = 0;
    bool asUser_ = false;
    bool started_ = false;
};

// The score server, in this process, on its own thread.
class LiveServer {
public:
    LiveServer(const fs::path& dir, std::unique_ptr<server::ServerStore> store,
               server::ServerOptions o = {}) {
        o.port = 0;
        o.certFile = (dir / "server.pem").string();
        o.keyFile = (dir / "server.key").string();
        o.secret = kSecret;
        o.workDir = dir.string();
        server_ = std::make_unique<server::ScoreServer>(o, std::move(store),
                                                        [this](const std::string& l) {
                                                            std::lock_guard<std::mutex> g(m_);
                                                            log_.push_back(l);
                                                        });
        port_ = server_->bind();
        thread_ = std::thread([this] { server_->run(); });
        HttpOptions ho;
        ho.caFile = o.certFile;
        CurlHttp probe(ho);
        for (int i = 0; i < 200; ++i) {
            if (!await(probe, probe.get(url() + "/health")).error) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~LiveServer() {
        server_->stop();
        thread_.join();
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    server::ServerStore& store() { return server_->store(); }
    std::vector<std::string> log() {
        std::lock_guard<std::mutex> g(m_);
        return log_;
    }

private:
    std::unique_ptr<server::ScoreServer> server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex m_;
    std::vector<std::string> log_;
};

// A server that answers every request with one canned behaviour.
class FakeServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    FakeServer(const fs::path& dir, Handler h)
        : svr_((dir / "server.pem").c_str(), (dir / "server.key").c_str()) {
        svr_.Get(".*", h);
        svr_.Post(".*", h);
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~FakeServer() {
        svr_.stop();
        thread_.join();
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::SSLServer svr_;
    int port_ = -1;
    std::thread thread_;
};

// A valid SQLite database that is not a save (no kv table).
inline std::string foreignDatabase(const fs::path& dir) {
    fs::path p = dir / "foreign.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('hello');", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes;
    FILE* f = fopen(p.c_str(), "rb");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    fclose(f);
    return bytes;
}

}  // namespace qm::testonline
