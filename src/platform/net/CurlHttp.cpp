/*
 * Runs HTTP requests on worker threads through a libcurl opened at run time. get and post fill a
 * Job and pass it to enqueue, which loads the library, queues the job and starts the workers if
 * there are none yet. A worker takes a job, performs it outside the lock and sets the result in
 * the Future state shared with the caller. m_ guards the queue, the busy count and the stop flag;
 * wake_ rouses workers and idle_ rouses waitIdle.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>

namespace qm {

namespace {

// libcurl and its thirty-odd libraries are opened at the first request, not at program
// start: most runs never send one, and loading them was a third of a headless start.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    std::string error;  // why it could not be loaded; empty when it was

    Curl() {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            error = std::string("cannot load libcurl: ") + (e ? e : "unknown error");
            return;
        }
        bool all = true;
        // The cast takes its type from the member being filled, so each pointer matches the
        // declaration in curl's header.
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) all = false;
        };
        get(global_init, "curl_global_init");
        get(easy_init, "curl_easy_init");
        get(easy_setopt, "curl_easy_setopt");
        get(easy_perform, "curl_easy_perform");
        get(easy_getinfo, "curl_easy_getinfo");
        get(easy_strerror, "curl_easy_strerror");
        get(easy_cleanup, "curl_easy_cleanup");
        get(slist_append, "curl_slist_append");
        get(slist_free_all, "curl_slist_free_all");
        if (!all) {
            error = "libcurl lacks a function the game needs";
            return;
        }
        global_init(CURL_GLOBAL_DEFAULT);
    }
};

// Loaded once, by whichever thread asks first; the workers only start after it.
const Curl& curl() {
    static const Curl c;
    return c;
}

struct Sink {
    std::string data;
    size_t cap;
    bool overflow = false;
};

size_t onData(char* p, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    size_t len = size * n;
    // Tested before appending, so data never grows past cap: with a cap of 10 and 8 bytes held, a
    // chunk of 2 fits and a chunk of 3 is refused whole.
    if (s->data.size() + len > s->cap) {
        s->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    s->data.append(p, len);
    return len;
}

}  // namespace

CurlHttp::CurlHttp(HttpOptions o) : opt_(std::move(o)) {}

CurlHttp::~CurlHttp() {
    {
        std::lock_guard<std::mutex> g(m_);
        // Set under m_, so a worker that has just tested its wait condition cannot miss the
        // wake-up that follows.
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
    // Taken before the job is moved into the queue; both copies share one state, so the caller
    // sees what the worker sets.
    Future<HttpResult> f = j.result;
    // The library and the workers start with the first request.
    curl();
    {
        std::lock_guard<std::mutex> g(m_);
        queue_.push_back(std::move(j));
        // Checked under the lock, so two simultaneous first requests cannot both start a set of
        // workers.
        if (threads_.empty()) {
            int n = opt_.workers < 1 ? 1 : opt_.workers;
            for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
    return f;
}

void CurlHttp::waitIdle() {
    std::unique_lock<std::mutex> g(m_);
    // An empty queue is not enough: a job already taken by a worker shows only in busy_.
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
            // The wait ends with an empty queue only when stop_ is set, so this is the shutdown
            // exit.
            if (queue_.empty()) return;
            j = std::move(queue_.front());
            queue_.pop_front();
            // Raised in the same locked section as the pop, so waitIdle cannot see the job missing
            // from both counts.
            ++busy_;
        }
        HttpResult r = perform(j);
        // The result is set before busy_ drops, so the futures are ready by the time waitIdle
        // returns.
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
    const Curl& lib = curl();
    if (!lib.error.empty()) return HttpResult{true, 0, lib.error};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(lib.easy_init(), lib.easy_cleanup);
    if (!c) return HttpResult{true, 0, "cannot start a request"};
    CURL* h = c.get();
    Sink sink{{}, opt_.maxResponseBytes};
    char err[CURL_ERROR_SIZE] = {0};
    lib.easy_setopt(h, CURLOPT_URL, j.url.c_str());
    lib.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    lib.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opt_.caFile.empty()) lib.easy_setopt(h, CURLOPT_CAINFO, opt_.caFile.c_str());
    lib.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, opt_.connectTimeoutMs);
    lib.easy_setopt(h, CURLOPT_TIMEOUT_MS, opt_.totalTimeoutMs);
    // Refuses an answer whose announced length is too large; onData enforces the same limit on the
    // bytes that really arrive.
    lib.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(opt_.maxResponseBytes));
    // Keeps curl from using signals for its timeouts, which would not suit several threads.
    lib.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A redirect is not followed: its 3xx status is below 400, so it comes back as a result
    // without error.
    lib.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    lib.easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    lib.easy_setopt(h, CURLOPT_ERRORBUFFER, err);
    lib.easy_setopt(h, CURLOPT_USERAGENT, "Quillmoor/" QM_APP_VERSION);
    // curl keeps only a pointer to the list, so its owner must live until easy_perform has
    // returned.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        lib.slist_free_all);
    if (j.isPost) {
        lib.easy_setopt(h, CURLOPT_POST, 1L);
        // curl does not copy the body here; j outlives the transfer. The explicit size lets the
        // body contain zero bytes.
        lib.easy_setopt(h, CURLOPT_POSTFIELDS, j.body.data());
        lib.easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(j.body.size()));
        std::string type = "Content-Type: " + j.contentType;
        headers.reset(lib.slist_append(nullptr, type.c_str()));
        lib.easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    }
    CURLcode rc = lib.easy_perform(h);
    if (rc != CURLE_OK) {
        r.error = true;
        r.code = static_cast<long>(rc);
        // A refusal by onData reaches this point as a plain write error, so the flag selects the
        // clearer message.
        if (sink.overflow || rc == CURLE_FILESIZE_EXCEEDED)
            r.text = "answer larger than " + std::to_string(opt_.maxResponseBytes) + " bytes";
        else
            r.text = err[0] ? std::string(err) : std::string(lib.easy_strerror(rc));
        return r;
    }
    long status = 0;
    lib.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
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
