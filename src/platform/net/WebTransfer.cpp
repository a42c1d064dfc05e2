/*
 * Moves a whole save between a SaveStore and a web address, using temporary files beside the save.
 * An upload exports the store to such a file, reads it into memory and posts the bytes. Downloaded
 * bytes are written beside the save and validated there before the store is touched.
 */
#include "platform/net/WebTransfer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/store/SaveStore.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// Appends to the whole file name and keeps its extension: "a.db" gives "a.db.upload" in the same
// directory.
fs::path beside(const SaveStore& store, const char* suffix) {
    fs::path p = store.path();
    p += suffix;
    return p;
}

// The empty suffix stands for the file itself, the others for side files SQLite keeps next to a
// database. Errors land in ec and are dropped, so an absent file is no failure.
void removeWithSideFiles(const fs::path& p) {
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm", "-journal"}) {
        fs::path q = p;
        q += s;
        fs::remove(q, ec);
    }
}

Future<HttpResult> failed(std::string why) {
    Future<HttpResult> f;
    f.set(HttpResult{true, 0, std::move(why)});
    return f;
}

}  // namespace

Future<HttpResult> WebTransfer::upload(SaveStore& store) {
    fs::path tmp = beside(store, ".upload");
    sent_.clear();
    if (!store.exportTo(tmp)) return failed("cannot copy the save for upload");
    {
        // The scope closes the stream before the file is removed, which Windows requires.
        std::ifstream in(tmp, std::ios::binary);
        sent_.assign(std::istreambuf_iterator<char>(in), {});
    }
    removeWithSideFiles(tmp);
    if (sent_.empty()) return failed("cannot read the copy of the save");
    return http_.post(url_, sent_, "application/octet-stream");
}

Future<HttpResult> WebTransfer::download() {
    return http_.get(url_);
}

namespace {

// Writes the bytes beside the save and checks them there; the caller removes the file.
bool writeAndCheck(const std::string& bytes, const fs::path& tmp, std::string* why) {
    removeWithSideFiles(tmp);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            if (why) *why = "cannot write the download";
            return false;
        }
    }
    std::string reason;
    if (!SaveStore::validate(tmp, &reason)) {
        if (why) *why = "not a usable save: " + reason;
        return false;
    }
    return true;
}

}  // namespace

bool WebTransfer::isSave(const SaveStore& store, const std::string& bytes, std::string* why) {
    fs::path tmp = beside(store, ".download");
    bool ok = writeAndCheck(bytes, tmp, why);
    removeWithSideFiles(tmp);
    return ok;
}

bool WebTransfer::saveDownloaded(SaveStore& store, const std::string& bytes, std::string* why) {
    fs::path tmp = beside(store, ".download");
    bool ok = writeAndCheck(bytes, tmp, why);
    std::string reason;
    // The copy is made only after the download passed its check, so a rejected download doesn't
    // overwrite the earlier copy.
    if (ok && !store.exportTo(beside(store, ".before-download"))) {
        ok = false;
        if (why) *why = "cannot keep a copy of the current save";
    } else if (ok && !store.importFrom(tmp, &reason)) {
        ok = false;
        if (why) *why = "not a usable save: " + reason;
    }
    removeWithSideFiles(tmp);
    return ok;
}

}  // namespace qm
