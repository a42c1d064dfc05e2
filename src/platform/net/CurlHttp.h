#pragma once
// Http on libcurl: a few worker threads each run one request at a time. Only HTTPS is
// allowed and the peer is always verified; a self-signed server is trusted by naming its
// certificate as the CA file, never by switching verification off.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

namespace qm {

struct HttpOptions {
    std::string caFile;            // empty: the system's trusted certificates
    long connectTimeoutMs = 5000;  // reaching the server
    long totalTimeoutMs = 15000;   // the whole request
    size_t maxResponseBytes = 4u << 20;
    int workers = 4;
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpOptions o);
    ~CurlHttp() override;  // waits for the requests in flight (each is bounded)
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Future<HttpResult> get(const std::string& url) override;
    Future<HttpResult> post(const std::string& url, std::string body,
                            const std::string& contentType) override;
    void waitIdle() override;
    size_t inFlight() const override;

private:
    struct Job {
        std::string url;
        bool isPost = false;
        std::string body;
        std::string contentType;
        Future<HttpResult> result;
    };
    Future<HttpResult> enqueue(Job j);
    void work();
    HttpResult perform(const Job& j) const;

    HttpOptions opt_;
    mutable std::mutex m_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    size_t busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace qm
