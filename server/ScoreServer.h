#pragma once
// The cloud-save and high-score server over HTTPS.
//
//   POST /cloud?webfilename=SaveData.es2&tag=T   body: the save file's bytes -> "saved N"
//   GET  /cloud?webfilename=SaveData.es2&tag=T   -> the newest copy's bytes, 404 when none
//   GET  /ZorvaniCloud/data/addscore.php?uniqueID=&name=&score=&scorestring=&hash=
//   GET  /ZorvaniCloud/data/display.php[?uniqueID=]  -> "name;scorestring;third;" x 100
//   GET  /health -> "ok"
//
// Every refused request gets a 4xx answer with a one-line reason and one log line.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "ServerStore.h"

namespace httplib {
class SSLServer;
}

namespace qm::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8443;  // 0: any free port
    std::string certFile;
    std::string keyFile;
    std::string secret;  // the score hash secret; never logged
    size_t maxUpload = 1u << 20;
    int keepCopies = 5;
    double ratePerSecond = 20;  // per client address; 0: no limit
    double rateBurst = 40;
    int threads = 16;
    std::string workDir = "/tmp";  // where uploads are checked
};

class ScoreServer {
public:
    ScoreServer(ServerOptions o, std::unique_ptr<ServerStore> store,
                std::function<void(const std::string&)> log);
    ~ScoreServer();
    // Binds; returns the port, or -1 (with a log line) when it cannot.
    int bind();
    // Serves until stop().
    void run();
    void stop();
    ServerStore& store() { return *store_; }

private:
    void widenBacklog(int port);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<ServerStore> store_;
};

// Checks shared with the tests.
bool validTag(const std::string& tag);
bool validName(const std::string& name);
// MD5 hex of name + score + scorestring + secret, compared in constant time.
bool hashMatches(const std::string& name, const std::string& score, const std::string& scorestring,
                 const std::string& secret, const std::string& hash);

}  // namespace qm::server
