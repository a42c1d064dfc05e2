/*
 * Serves save copies and a score table over HTTPS, with a ServerStore holding the data. The
 * constructor registers the handlers, bind() opens the port, and run() then answers requests on a
 * pool of threads until stop(). A request first passes the rate limiter, then its handler checks
 * each parameter before touching the store, and a refusal sends a short reason and logs it. The
 * handlers share the options, the limiter, the upload counter and the log through Impl.
 */
#include "ScoreServer.h"

#include <netinet/in.h>
#include <openssl/crypto.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/net/Md5.h"
#include "platform/store/SaveStore.h"

namespace qm::server {

namespace {

// Valid UTF-8 with no control characters.
bool cleanUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // byte such as 0x80, which can only continue a sequence, matches no case and gives 0. A
        // sequence running past the end of the string is refused too.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        if (n == 1 && (c < 0x20 || c == 0x7F)) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Empty text fails, so a missing parameter is refused along with one holding other characters.
bool allOf(const std::string& s, const char* allowed) {
    return !s.empty() && s.find_first_not_of(allowed) == std::string::npos;
}

// Token bucket per client address.
class RateLimiter {
public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}
    bool allow(const std::string& who) {
        // A rate of zero or less turns limiting off.
        if (rate_ <= 0) return true;
        auto now = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> g(m_);
        // Clearing forgets every address, so each one starts again with a full bucket.
        if (buckets_.size() > 100000) buckets_.clear();  // bounded memory under a flood
        // A new address starts with the full burst, and its first request is paid from that.
        auto [it, fresh] = buckets_.try_emplace(who, Bucket{burst_, now});
        Bucket& b = it->second;
        if (!fresh) {
            double dt = std::chrono::duration<double>(now - b.last).count();
            // Refills by elapsed time, up to the burst. With a rate of 2 and a burst of 5, an
            // empty bucket holds 1 token after half a second and is full after 2.5 seconds.
            b.tokens = std::min(burst_, b.tokens + dt * rate_);
            b.last = now;
        }
        // A refused request costs no token, and the fraction gathered so far stays in the bucket.
        if (b.tokens < 1) return false;
        b.tokens -= 1;
        return true;
    }

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    double rate_, burst_;
    std::mutex m_;
    std::map<std::string, Bucket> buckets_;
};

}  // namespace

// The limit is 64 bytes, not characters, so a tag in a multi-byte script holds fewer letters.
bool validTag(const std::string& tag) {
    return !tag.empty() && tag.size() <= 64 && cleanUtf8(tag) &&
           tag.find_first_of("/\\") == std::string::npos;
}

bool validName(const std::string& name) {
    // ";" separates the table's fields, so it cannot be part of a name.
    return !name.empty() && name.size() <= 40 && cleanUtf8(name) &&
           name.find(';') == std::string::npos;
}

bool hashMatches(const std::string& name, const std::string& score, const std::string& scorestring,
                 const std::string& secret, const std::string& hash) {
    // Hashes the texts as received, not the parsed number, so "1" and "1.0" need different hashes.
    // The order of the parts must match the client's.
    std::string want = md5Hex(name + score + scorestring + secret);
    // CRYPTO_memcmp reads the same length from both sides, so sizes are compared first. Its
    // running time does not depend on where the texts differ.
    return hash.size() == want.size() && CRYPTO_memcmp(hash.data(), want.data(), want.size()) == 0;
}

struct ScoreServer::Impl {
    // Must stay declared before limiter, which is initialized from its rate and burst.
    ServerOptions opt;
    std::function<void(const std::string&)> log;
    std::unique_ptr<httplib::SSLServer> svr;
    RateLimiter limiter;
    // Makes temporary upload names unique among requests running at the same time in this process.
    std::atomic<uint64_t> uploadSeq{0};
    std::mutex logMutex;

    Impl(ServerOptions o, std::function<void(const std::string&)> l)
        : opt(std::move(o)), log(std::move(l)), limiter(opt.ratePerSecond, opt.rateBurst) {}

    // Request threads log at the same time; the mutex lets the callback run for one line at a
    // time.
    void line(const std::string& s) {
        std::lock_guard<std::mutex> g(logMutex);
        log(s);
    }
    // Sets a non-empty body, which tells the error handler that this answer is already complete
    // and logged.
    void refuse(const httplib::Request& req, httplib::Response& res, int status,
                const std::string& why) {
        res.status = status;
        res.set_content(why + "\n", "text/plain");
        line(req.remote_addr + " " + req.method + " " + req.path + " " + std::to_string(status) +
             " " + why);
    }
};

ScoreServer::ScoreServer(ServerOptions o, std::unique_ptr<ServerStore> store,
                         std::function<void(const std::string&)> log)
    : impl_(std::make_unique<Impl>(std::move(o), std::move(log))), store_(std::move(store)) {
    // The handlers below keep references to this Impl and a bare pointer to the store, so both
    // must outlive the running server.
    Impl& im = *impl_;
    im.svr = std::make_unique<httplib::SSLServer>(im.opt.certFile.c_str(), im.opt.keyFile.c_str());
    httplib::SSLServer& s = *im.svr;
    int threads = im.opt.threads;
    // The library takes ownership of the pool it gets from this factory.
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    s.set_payload_max_length(im.opt.maxUpload);
    // A stalled client holds a pool thread, so reads and writes give up after 10 seconds.
    s.set_read_timeout(10, 0);
    s.set_write_timeout(10, 0);
    ServerStore* st = store_.get();

    // Runs before routing: Unhandled passes the request on to its route, while Handled ends it
    // with the 429 already set.
    s.set_pre_routing_handler([&im](const httplib::Request& req, httplib::Response& res) {
        if (im.limiter.allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        im.refuse(req, res, 429, "too many requests");
        return httplib::Server::HandlerResponse::Handled;
    });
    // Catches what a handler throws, such as a database error. The client sees only "server
    // error"; the detail goes to the log.
    s.set_exception_handler(
        [&im](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            res.status = 500;
            res.set_content("server error\n", "text/plain");
            im.line(req.remote_addr + " " + req.method + " " + req.path + " 500 " + what);
        });
    s.set_error_handler([&im](const httplib::Request& req, httplib::Response& res) {
        // Answers the library made itself (413 too large, 404 no route, ...).
        if (res.body.empty()) {
            res.set_content(std::to_string(res.status) + "\n", "text/plain");
            im.line(req.remote_addr + " " + req.method + " " + req.path + " " +
                    std::to_string(res.status));
        }
    });
    s.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok\n", "text/plain");
    });

    // Shared by both /cloud routes. On false the refusal has already been written, so the caller
    // must just return.
    auto cloudTag = [&im](const httplib::Request& req, httplib::Response& res, std::string& tag) {
        if (req.get_param_value("webfilename") != "SaveData.es2") {
            im.refuse(req, res, 400, "webfilename must be SaveData.es2");
            return false;
        }
        tag = req.get_param_value("tag");
        if (!validTag(tag)) {
            im.refuse(req, res, 400, "bad tag");
            return false;
        }
        return true;
    };
    s.Post("/cloud", [&im, st, cloudTag](const httplib::Request& req, httplib::Response& res) {
        std::string tag;
        if (!cloudTag(req, res, tag)) return;
        if (req.body.empty()) return im.refuse(req, res, 400, "empty upload");
        // Only a sound save is kept: checked as a file of its own, beside nothing else.
        std::filesystem::path tmp = std::filesystem::path(im.opt.workDir) /
                                    ("qm-upload-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(im.uploadSeq.fetch_add(1)));
        std::string why;
        bool ok = false;
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(req.body.data(), static_cast<std::streamsize>(req.body.size()));
            // Failing to open or write the file leaves ok false, and validate is then skipped.
            ok = static_cast<bool>(out);
        }
        ok = ok && SaveStore::validate(tmp, &why);
        std::error_code ec;
        // Removes the upload and the side files SQLite may leave next to it, whether validation
        // passed or not. Errors go into ec, so a side file that does not exist is no problem.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(tmp.string() + suffix, ec);
        if (!ok) return im.refuse(req, res, 400, "not a save file");
        // Stores the bytes from the request, not the temporary file, which is gone by now.
        int64_t n = st->putSave(tag, req.body, im.opt.keepCopies);
        res.set_content("saved " + std::to_string(n) + "\n", "text/plain");
    });
    s.Get("/cloud", [&im, st, cloudTag](const httplib::Request& req, httplib::Response& res) {
        std::string tag;
        if (!cloudTag(req, res, tag)) return;
        auto data = st->getSave(tag);
        if (!data) return im.refuse(req, res, 404, "no copy for this tag");
        res.set_content(*data, "application/octet-stream");
    });

    s.Get("/ZorvaniCloud/data/addscore.php",
          [&im, st](const httplib::Request& req, httplib::Response& res) {
              const std::string uid = req.get_param_value("uniqueID");
              const std::string name = req.get_param_value("name");
              const std::string score = req.get_param_value("score");
              const std::string scorestring = req.get_param_value("scorestring");
              const std::string hash = req.get_param_value("hash");
              // At most nine digits, so strtoll cannot overflow.
              if (!allOf(uid, "0123456789") || uid.size() > 9)
                  return im.refuse(req, res, 400, "bad uniqueID");
              int64_t id = std::strtoll(uid.c_str(), nullptr, 10);
              // Zero and 999999999 fit in nine digits but are refused here.
              if (id < 1 || id > 999999998) return im.refuse(req, res, 400, "bad uniqueID");
              if (!validName(name)) return im.refuse(req, res, 400, "bad name");
              char* end = nullptr;
              // The whole text must be a number: for "12abc" strtod stops after "12" and end falls
              // short. Empty text is tested separately, because there end equals the end of the
              // text.
              double value = std::strtod(score.c_str(), &end);
              if (score.empty() || score.size() > 32 || end != score.c_str() + score.size() ||
                  !std::isfinite(value) || value < 0)
                  return im.refuse(req, res, 400, "bad score");
              // This character set has no ";", so the field cannot break the table that
              // display.php sends.
              if (!allOf(scorestring, "0123456789.MBT") || scorestring.size() > 16)
                  return im.refuse(req, res, 400, "bad scorestring");
              if (!allOf(hash, "0123456789abcdef") || hash.size() != 32)
                  return im.refuse(req, res, 400, "bad hash");
              // Checked last, after each field has passed its own test, and the score is stored
              // only on a match.
              if (!hashMatches(name, score, scorestring, im.opt.secret, hash))
                  return im.refuse(req, res, 403, "hash does not match");
              st->putScore({id, name, value, scorestring});
              res.set_content("ok\n", "text/plain");
          });
    s.Get("/ZorvaniCloud/data/display.php",
          [st](const httplib::Request& req, httplib::Response& res) {
              // The third field: "9999" on the asking player's own row, else the row's full score.
              int64_t me = std::strtoll(req.get_param_value("uniqueID").c_str(), nullptr, 10);
              std::string out;
              for (const ScoreRow& r : st->topScores(100)) {
                  char full[32];
                  // Prints the score without decimals or exponent, so a row may read
                  // "Ann;1.5M;1500000;".
                  std::snprintf(full, sizeof full, "%.0f", r.score);
                  out += r.name + ";" + r.scorestring + ";" + (r.uid == me ? "9999" : full) + ";";
              }
              res.set_content(out, "text/plain; charset=utf-8");
          });
}

ScoreServer::~ScoreServer() = default;

namespace {
// The HTTP library listens with a queue of 5 pending connections, so a burst of clients
// has its connection attempts dropped and retried a second later. Listening again on the
// same socket widens the queue (Linux keeps the socket and takes the new length).
void widenBacklogOf(int port) {
    // Descriptors 0 to 2 are normally the standard streams, so the search starts at 3. Those from
    // 1024 up are not searched.
    for (int fd = 3; fd < 1024; ++fd) {
        int listening = 0;
        socklen_t len = sizeof listening;
        // Skips closed descriptors, files and connected sockets, leaving only sockets that already
        // listen.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &len) != 0 || !listening)
            continue;
        sockaddr_storage addr{};
        socklen_t alen = sizeof addr;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &alen) != 0) continue;
        // The port sits in a different structure for IPv4 and IPv6, in network byte order; any
        // other family gives -1, which matches no port.
        int p = addr.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port)
                : addr.ss_family == AF_INET6
                    ? ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port)
                    : -1;
        if (p == port) ::listen(fd, 1024);
    }
}
}  // namespace

void ScoreServer::widenBacklog(int port) {
    widenBacklogOf(port);
}

// Returns the port in use, or a negative number after logging the reason. Call it before run().
int ScoreServer::bind() {
    if (!impl_->svr->is_valid()) {
        impl_->line("cannot load the certificate or key");
        return -1;
    }
    int port = impl_->opt.port;
    // Port 0 lets the system pick a free port, and the return value is how the caller learns
    // which.
    if (port == 0) {
        port = impl_->svr->bind_to_any_port(impl_->opt.host);
    } else if (!impl_->svr->bind_to_port(impl_->opt.host, port)) {
        port = -1;
    }
    if (port < 0) {
        impl_->line("cannot listen on " + impl_->opt.host);
        return port;
    }
    // Must follow a successful bind, since the search looks for a socket already listening on this
    // port.
    widenBacklog(port);
    return port;
}

// Blocks the calling thread until the server stops, so stop() has to come from another thread.
void ScoreServer::run() {
    impl_->svr->listen_after_bind();
}

void ScoreServer::stop() {
    impl_->svr->stop();
}

}  // namespace qm::server
