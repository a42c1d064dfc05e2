#pragma once
// Upload and download of the whole save file. The request format: the upload POSTs the
// file's bytes (application/octet-stream) to the address, the download GETs the same
// address and answers the bytes.
#include <string>

#include "platform/net/Http.h"

namespace qm {

class SaveStore;

class WebTransfer {
public:
    WebTransfer(Http& http, std::string url) : http_(http), url_(std::move(url)) {}

    // Sends a consistent single-file copy of the store; sent() holds the bytes sent.
    Future<HttpResult> upload(SaveStore& store);
    Future<HttpResult> download();
    const std::string& sent() const { return sent_; }

    // Replaces the store's content with downloaded bytes, only when they are a sound save
    // of ours (opens, passes the integrity check, has the store's table). The content it
    // replaces is kept as "<save>.before-download". False, with why set, leaves the store
    // untouched.
    static bool saveDownloaded(SaveStore& store, const std::string& bytes, std::string* why);
    // The same check without replacing anything.
    static bool isSave(const SaveStore& store, const std::string& bytes, std::string* why);

private:
    Http& http_;
    std::string url_;
    std::string sent_;
};

}  // namespace qm
