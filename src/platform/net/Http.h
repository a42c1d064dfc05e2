#pragma once
// The game's HTTP client: requests run off the main thread and end in a Future that a
// routine awaits with `co_await transfer(...)`, so game code stays single-threaded.
#include <cstddef>
#include <string>

#include "platform/engine/Routine.h"

namespace qm {

// How a request ended. error is set for a transport failure (no connection, bad
// certificate, timeout, answer too large) and for an HTTP status of 400 or more.
struct HttpResult {
    bool error = false;
    long code = 0;     // HTTP status; when no answer came, the transport's error number
    std::string text;  // the answer body, or on error a readable reason
};

class Http {
public:
    virtual ~Http() = default;
    virtual Future<HttpResult> get(const std::string& url) = 0;
    virtual Future<HttpResult> post(const std::string& url, std::string body,
                                    const std::string& contentType) = 0;
    // Blocks until every request sent so far has its result; each is bounded by its own
    // timeouts. The headless game calls it before every frame, so a transfer started in
    // one frame is finished by the next one, whatever the real network took.
    virtual void waitIdle() = 0;
    virtual size_t inFlight() const = 0;
};

// No client configured: every request fails at once.
class OfflineHttp : public Http {
public:
    Future<HttpResult> get(const std::string& url) override;
    Future<HttpResult> post(const std::string& url, std::string body,
                            const std::string& contentType) override;
    void waitIdle() override {}
    size_t inFlight() const override { return 0; }
};

}  // namespace qm
