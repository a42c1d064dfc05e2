#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

#include <memory>

namespace qm {

namespace {

std::once_flag curlInit;

struct Sink {
    std::string data;
    size_t cap;
    bool overflow = false;
};

size_t onData(char* p, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    size_t len = size * n;
    if (s->data.size() + len > s->cap) {
        s->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    s->data.append(p, len);
    return len;
}

}  // namespace

CurlHttp::CurlHttp(HttpOptions o) : opt_(std::move(o)) {
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    int n = opt_.workers < 1 ? 1 : opt_.workers;
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

CurlHttp::~CurlHttp() {
    {
        std::lock_guard<std::mutex> g(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

Future<HttpResult> CurlHttp::get(const std::string& url) {
    Job j;
    j.url = url;
    return enqueue(std::move(j));
}

Future<HttpResult> CurlHttp::post(const std::string& url, std::string body,
                                  const std::string& contentType) {
    Job j;
    j.url = url;
    j.isPost = true;
    j.body = std::move(body);
    j.contentType = contentType;
    return enqueue(std::move(j));
}

Future<HttpResult> CurlHttp::enqueue(Job j) {
    Future<HttpResult> f = j.result;
    {
        std::lock_guard<std::mutex> g(m_);
        queue_.push_back(std::move(j));
    }
    wake_.notify_one();
    return f;
}

void CurlHttp::waitIdle() {
    std::unique_lock<std::mutex> g(m_);
    idle_.wait(g, [this] { return queue_.empty() && busy_ == 0; });
}

size_t CurlHttp::inFlight() const {
    std::lock_guard<std::mutex> g(m_);
    return queue_.size() + busy_;
}

void CurlHttp::work() {
    for (;;) {
        Job j;
        {
            std::unique_lock<std::mutex> g(m_);
            // Requests still queued at shutdown are finished too, so no routine or
            // waitIdle() is left waiting on a result that never comes.
            wake_.wait(g, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;
            j = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
        }
        HttpResult r = perform(j);
        j.result.set(std::move(r));
        {
            std::lock_guard<std::mutex> g(m_);
            --busy_;
        }
        idle_.notify_all();
    }
}

HttpResult CurlHttp::perform(const Job& j) const {
    HttpResult r;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) return HttpResult{true, 0, "cannot start a request"};
    CURL* h = c.get();
    Sink sink{{}, opt_.maxResponseBytes};
    char err[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, j.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opt_.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, opt_.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, opt_.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, opt_.totalTimeoutMs);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(opt_.maxResponseBytes));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Quillmoor/" QM_APP_VERSION);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        curl_slist_free_all);
    if (j.isPost) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, j.body.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(j.body.size()));
        std::string type = "Content-Type: " + j.contentType;
        headers.reset(curl_slist_append(nullptr, type.c_str()));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    }
    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        r.error = true;
        r.code = static_cast<long>(rc);
        if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED)
            r.text = "answer larger than " + std::to_string(opt_.maxResponseBytes) + " bytes";
        else
            r.text = err[0] ? std::string(err) : std::string(curl_easy_strerror(rc));
        return r;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.code = status;
    if (status >= 400) {
        r.error = true;
        // The server's reason, cut short: it is for the log only.
        std::string body = sink.data.substr(0, 200);
        r.text = "HTTP " + std::to_string(status) + (body.empty() ? "" : ": " + body);
        return r;
    }
    r.text = std::move(sink.data);
    return r;
}

}  // namespace qm
