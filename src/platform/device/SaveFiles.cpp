/*
 * Moves saves between the live store and a folder of copies. Export writes the store out under an
 * unused name, and listing gathers the files that might be imported. An import never works on the
 * chosen file itself: it is first copied beside the live save, and that private copy is what gets
 * validated, checked against the game's rules and finally imported. Failures are reported as text
 * through an optional string.
 */
#include "platform/device/SaveFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <set>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

// A save is a few hundred kilobytes at most; anything far larger is not one.
constexpr off_t kMaxCandidateBytes = 64 << 20;
constexpr size_t kMaxListed = 100;
// Limits the key scan of one candidate, so a file built to be slow to read cannot hold the caller
// up for long.
constexpr std::chrono::seconds kReadTime{3};

void setWhy(std::string* why, const std::string& text) {
    if (why) *why = text;
}

// Appends to the whole name instead of replacing the extension: "a.es2" with ".tmp" gives
// "a.es2.tmp".
fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.string() + suffix);
}

// The empty suffix is the file itself; the others are the files SQLite keeps beside a database.
// Errors are ignored because most of these files usually don't exist.
void removeWithSideFiles(const fs::path& p) {
    std::error_code ec;
    for (const char* s : {"", "-wal", "-shm", "-journal"}) fs::remove(withSuffix(p, s), ec);
}

// UTC, so names sort by time and do not jump with the time zone or daylight saving.
std::string stamp(SysTime now) {
    std::time_t t = std::chrono::system_clock::to_time_t(clampTime(now));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Nothing at all under that name, not even a dangling link.
bool freeName(const fs::path& p) {
    // An error other than "not found" gives a different type, so a name that cannot be examined
    // counts as taken.
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::not_found;
}

// Copies src into dest without following a link at src and without blocking on a pipe or
// device: the open file itself must be a regular file of a save's size.
bool copyRegular(const fs::path& src, const fs::path& dest, std::string* why) {
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link; O_NONBLOCK
    // lets the open of a pipe return at once, so the type test below can refuse it.
    int in = ::open(src.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        setWhy(why, errno == ELOOP ? "is a link, not a save file"
                                   : std::string("cannot be read: ") + std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file tested is the file read even if
    // the name is swapped meanwhile.
    bool ok = ::fstat(in, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        setWhy(why, "is not a regular file");
        ok = false;
    } else if (ok && st.st_size > kMaxCandidateBytes) {
        setWhy(why, "is too large to be a save");
        ok = false;
    } else if (!ok) {
        setWhy(why, std::string("cannot be read: ") + std::strerror(errno));
    }
    int out = -1;
    if (ok) {
        // O_EXCL below fails on an existing file, so leftovers of an earlier run must go first.
        // Old side files must go too, or SQLite could apply them to the new copy.
        removeWithSideFiles(dest);
        out = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out < 0) {
            setWhy(why, "cannot make a working copy: " + std::string(std::strerror(errno)));
            ok = false;
        }
    }
    char buf[1 << 16];
    off_t total = 0;
    while (ok) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            setWhy(why, std::string("cannot be read: ") + std::strerror(errno));
            ok = false;
            break;
        }
        total += n;
        // Counted again while reading, since the file may grow after its size was taken.
        if (total > kMaxCandidateBytes) {
            setWhy(why, "is too large to be a save");
            ok = false;
            break;
        }
        // A write may take only part of the buffer: if 40000 of 65536 bytes are accepted, the next
        // pass writes the remaining 25536 from where it stopped.
        for (ssize_t done = 0; ok && done < n;) {
            ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                setWhy(why, "cannot make a working copy: " + std::string(std::strerror(errno)));
                ok = false;
            } else {
                done += w;
            }
        }
    }
    ::close(in);
    // Closing can report a write error that came late, so it counts as a failed copy. The
    // descriptor is closed in either case; testing ok last keeps an earlier reason from being
    // replaced.
    if (out >= 0 && ::close(out) != 0 && ok) {
        setWhy(why, "cannot make a working copy: " + std::string(std::strerror(errno)));
        ok = false;
    }
    // A failed copy leaves no partial file; with out still -1 this call created nothing to remove.
    if (!ok && out >= 0) removeWithSideFiles(dest);
    return ok;
}

// Every key of an already validated copy against the game's rules.
bool keysUsable(const fs::path& copy, const SaveRules& rules, std::string* why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot be opened: " + std::string(db ? sqlite3_errmsg(db) : "out of memory"));
        // SQLite may hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(db);
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + kReadTime;
    // SQLite calls this about every 1000 steps of its virtual machine. A nonzero result interrupts
    // the query, sqlite3_step then returns an error, and the scan ends as "cannot be read". The
    // handler holds a pointer to deadline, which outlives the connection.
    sqlite3_progress_handler(
        db, 1000,
        [](void* d) -> int {
            return std::chrono::steady_clock::now() >
                   *static_cast<std::chrono::steady_clock::time_point*>(d);
        },
        &deadline);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr);
    std::set<std::string> seen;
    std::string problem;
    if (rc != SQLITE_OK) problem = "cannot be read: " + std::string(sqlite3_errmsg(db));
    while (problem.empty() && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The text is fetched before its byte count, so the count is that of the text form.
        // Passing the length keeps embedded zero bytes; a NULL column becomes an empty string.
        auto col = [&](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return std::string(t ? reinterpret_cast<const char*>(t) : "",
                               static_cast<size_t>(sqlite3_column_bytes(st, i)));
        };
        std::string key = col(0), value = col(2);
        auto type = static_cast<SaveStore::Type>(sqlite3_column_int(st, 1));
        seen.insert(key);
        // Without a check function every value passes. The first complaint ends the scan and
        // becomes the reason.
        std::string p = rules.check ? rules.check(key, type, value) : "";
        if (!p.empty()) problem = "key \"" + key + "\" " + p;
    }
    // The loop must have ended on SQLITE_DONE to count as a full read; a damaged page or the time
    // limit lands here. The message is taken before the handle is closed.
    if (problem.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW)
        problem = "cannot be read: " + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Looked at only after a scan without problems, since a scan cut short would make keys appear
    // missing.
    for (const std::string& k : rules.required)
        if (problem.empty() && !seen.count(k)) problem = "holds no \"" + k + "\": not a game save";
    setWhy(why, problem);
    return problem.empty();
}

}  // namespace

fs::path SaveFiles::defaultFolder(const SaveStore& save) {
    return save.path().parent_path() / "exports";
}

fs::path SaveFiles::exportSave(SaveStore& save, const fs::path& folder, SysTime now,
                               std::string* why) {
    if (folder.empty()) {
        setWhy(why, "no folder given");
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        setWhy(why, folder.string() + " is not a folder" + (ec ? ": " + ec.message() : ""));
        return {};
    }
    // A new name each time: the copy is written beside it and renamed, so neither an older
    // copy nor anything else that happens to live there is ever written over.
    const std::string base = "quillmoor-" + stamp(now);
    // Tries the plain name, then "-2" up to "-99". The ".tmp" name must be free as well, because
    // the export writes there before renaming.
    for (int n = 1; n < 100; ++n) {
        fs::path dest = folder / (base + (n > 1 ? "-" + std::to_string(n) : "") + ".es2");
        if (!freeName(dest) || !freeName(withSuffix(dest, ".tmp"))) continue;
        // A failed write ends the export at once; another name in the same folder is not tried.
        if (!save.exportTo(dest)) {
            setWhy(why, "cannot write " + dest.string() + " (is the folder writable?)");
            return {};
        }
        return dest;
    }
    setWhy(why, "too many copies made this second");
    return {};
}

std::vector<SaveCandidate> SaveFiles::list(const SaveStore& save, const fs::path& folder,
                                           std::string* why) {
    std::vector<SaveCandidate> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        setWhy(why, freeName(folder) ? "no folder " + folder.string()
                                     : folder.string() + " is not a folder");
        return out;
    }
    fs::directory_iterator it(folder, ec), end;
    if (ec) {
        setWhy(why, "cannot read " + folder.string() + ": " + ec.message());
        return out;
    }
    // Resolved once, so the live save is recognised below even when the folder is reached through
    // a link or spelled differently.
    const fs::path live = fs::weakly_canonical(save.path(), ec);
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& p = it->path();
        if (p.extension() != ".es2") continue;
        if (fs::symlink_status(p, ec).type() != fs::file_type::regular) continue;
        if (fs::weakly_canonical(p, ec) == live) continue;
        auto mtime = fs::last_write_time(p, ec);
        // A file that vanished or cannot be examined is left out, and the rest are still listed.
        if (ec) continue;
        // File times run on their own clock; they are converted to the system clock, then to the
        // tick size of SysTime.
        SysTime written =
            std::chrono::time_point_cast<SysTime::duration>(std::chrono::file_clock::to_sys(mtime));
        out.push_back({p, p.filename().string(), written});
    }
    std::sort(out.begin(), out.end(), [](const SaveCandidate& a, const SaveCandidate& b) {
        // Equal times fall back to the name, so the order does not depend on how the folder was
        // read.
        return a.written != b.written ? a.written > b.written : a.name > b.name;
    });
    // Cut after sorting, so the oldest entries are the ones dropped.
    if (out.size() > kMaxListed) out.resize(kMaxListed);
    return out;
}

bool SaveFiles::check(const SaveStore& save, const fs::path& candidate, const SaveRules& rules,
                      fs::path* copy, std::string* why) {
    const std::string name = candidate.filename().string();
    // The name is fixed for a given save, so two checks for the same save must not overlap: the
    // second would remove the first one's copy.
    const fs::path work = withSuffix(save.path(), ".import");
    std::string reason;
    if (!copyRegular(candidate, work, &reason)) {
        setWhy(why, name + " " + reason);
        return false;
    }
    // The order matters: keysUsable expects a file the store has already accepted, and is skipped
    // when validation fails, leaving that reason in place.
    bool ok = SaveStore::validate(work, &reason) && keysUsable(work, rules, &reason);
    if (!ok) {
        removeWithSideFiles(work);
        setWhy(why, name + " is not a usable save: " + reason);
        return false;
    }
    if (copy) *copy = work;
    return true;
}

bool SaveFiles::importSave(SaveStore& save, const fs::path& candidate, const SaveRules& rules,
                           std::string* why) {
    fs::path work;
    if (!check(save, candidate, rules, &work, why)) return false;
    std::string reason;
    // The backup comes before the replacement, and its failure stops the import, so the save is
    // not replaced without a copy of it being kept.
    bool ok = save.exportTo(withSuffix(save.path(), ".before-import"));
    if (!ok) {
        reason = "cannot keep a copy of the current save";
    } else if (!save.importFrom(work, &reason)) {
        ok = false;
        reason = "the save could not be replaced: " + reason;
    }
    // From a successful check on, the working copy belongs to this method and is removed on
    // success and failure alike.
    removeWithSideFiles(work);
    if (!ok) setWhy(why, reason);
    return ok;
}

}  // namespace qm
