// quillmoor-server: the cloud-save and high-score server.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "ScoreServer.h"

namespace {

const char* kUsage =
    "usage: quillmoor-server --cert FILE --key FILE [--host 127.0.0.1] [--port 8443|0]\n"
    "                        [--db FILE.sqlite | --pg CONNECTION] [--secret-file FILE]\n"
    "                        [--max-upload BYTES] [--keep N] [--rate PER_SECOND] [--burst N]\n"
    "                        [--threads N] [--work-dir DIR]\n"
    "The score hash secret comes from --secret-file or the QM_HASH_SECRET environment\n"
    "variable, never from the command line (where other users could read it).\n";

// Lets the signal handler reach the server, as a handler takes no argument of its own. Null except
// while main is serving.
qm::server::ScoreServer* running = nullptr;

void onSignal(int) {
    if (running) running->stop();
}

}  // namespace

int main(int argc, char** argv) {
    qm::server::ServerOptions o;
    std::string db = "quillmoor-server.sqlite";
    std::string pg;
    std::string secretFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // Every option other than help takes a value, so a name in last place is an error.
        if (i + 1 >= argc) {
            std::cerr << "quillmoor-server: missing value for " << a << "\n" << kUsage;
            return 2;
        }
        std::string v = argv[++i];
        if (a == "--cert")
            o.certFile = v;
        else if (a == "--key")
            o.keyFile = v;
        else if (a == "--host")
            o.host = v;
        else if (a == "--port")
            o.port = std::atoi(v.c_str());
        else if (a == "--db")
            db = v;
        else if (a == "--pg")
            pg = v;
        else if (a == "--secret-file")
            secretFile = v;
        else if (a == "--max-upload")
            o.maxUpload = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--keep")
            o.keepCopies = std::atoi(v.c_str());
        else if (a == "--rate")
            o.ratePerSecond = std::atof(v.c_str());
        else if (a == "--burst")
            o.rateBurst = std::atof(v.c_str());
        else if (a == "--threads")
            o.threads = std::atoi(v.c_str());
        else if (a == "--work-dir")
            o.workDir = v;
        else {
            std::cerr << "quillmoor-server: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Certificate and key are mandatory. At least one copy must be kept, or putSave would prune
    // the one it just stored.
    if (o.certFile.empty() || o.keyFile.empty() || o.keepCopies < 1 || o.threads < 1) {
        std::cerr << kUsage;
        return 2;
    }
    // The file wins over the environment variable, and only its first line is used.
    if (!secretFile.empty()) {
        std::ifstream f(secretFile);
        std::getline(f, o.secret);
        // A last line without a newline still reads successfully. Only a file that cannot be
        // opened or holds nothing at all ends here; a blank first line passes and leads to the
        // warning below.
        if (!f && o.secret.empty()) {
            std::cerr << "quillmoor-server: cannot read " << secretFile << "\n";
            return 2;
        }
    } else if (const char* s = std::getenv("QM_HASH_SECRET")) {
        o.secret = s;
    }
    if (o.secret.empty()) std::cerr << "quillmoor-server: warning: no score hash secret set\n";

    std::unique_ptr<qm::server::ServerStore> store;
    try {
        // One connection per worker thread: the pool of readers for SQLite, or all connections for
        // PostgreSQL.
        store = pg.empty() ? qm::server::openSqliteStore(db, o.threads)
                           : qm::server::openPostgresStore(pg, o.threads);
    } catch (const std::exception& e) {
        std::cerr << "quillmoor-server: " << e.what() << "\n";
        return 1;
    }
    // For PostgreSQL only the kind of store is shown, since a connection string can contain a
    // password.
    std::string where = pg.empty() ? "sqlite " + db : std::string("postgresql");
    qm::server::ScoreServer server(o, std::move(store),
                                   [](const std::string& line) { std::cerr << line << "\n"; });
    int port = server.bind();
    if (port < 0) return 1;
    // Set before the handlers are installed, so the first signal they catch already finds the
    // server.
    running = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // A client that hangs up during a write then causes a write error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Printed after bind, so port is the real one even when 0 was asked for. std::endl flushes at
    // once, which the load test needs: it reads this line through a pipe and takes the URL up to
    // the space.
    std::cout << "listening on https://" << o.host << ":" << port << " (" << where << ")"
              << std::endl;
    server.run();
    // server is a local about to be destroyed, so a late signal must not find it.
    running = nullptr;
    return 0;
}
