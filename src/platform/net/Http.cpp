/*
 * Gives each request a Future already holding an error result, so callers await it like a real,
 * failed transfer.
 */
#include "platform/net/Http.h"

namespace qm {

namespace {
Future<HttpResult> offline() {
    Future<HttpResult> f;
    f.set(HttpResult{true, 0, "no network client"});
    return f;
}
}  // namespace

Future<HttpResult> OfflineHttp::get(const std::string&) {
    return offline();
}

Future<HttpResult> OfflineHttp::post(const std::string&, std::string, const std::string&) {
    return offline();
}

}  // namespace qm
