/*
 * Keeps typed key and value pairs in a SQLite file, and in memory while the file cannot be
 * written. Opening takes a lock, then checks the save, and recovers from a backup, starts empty or
 * falls back to reading only. Loads look at the open action, then the held values, then the cache
 * of committed rows. Stores go to the file alone or inside an action's transaction; after a
 * failure they wait in held_ until retryHeld writes them in one transaction. changes_ counts
 * commits, which tells backupNow whether a new copy is due.
 */
#include "platform/store/SaveStore.h"

#include "platform/store/Encoding.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <system_error>
#include <vector>

namespace qm {

namespace fs = std::filesystem;

namespace {

// Counted by maybeBackup in the caller's clock, and restarted after deleteAll and replaceWith.
constexpr double kBackupIntervalSeconds = 180.0;
// This limit and the next apply when a candidate file is checked, for a restore or an import.
// Exactly 200000 keys still pass; the next row ends the check.
constexpr size_t kMaxKeys = 200000;
constexpr size_t kMaxValueBytes = 1 << 16;
// Amounts the game can reach stay far below the largest double; content prices end at 1e300.
constexpr double kLargestStoredAmount = 1e305;

// schemaState compares the column names with this list, so both must change together. WITHOUT
// ROWID matters to onlyTheStoreTable: an ordinary table with a text primary key would bring an
// automatic index, a second schema entry which that check refuses. The primary key is also what ON
// CONFLICT(key) in the upserts relies on.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
    "value TEXT NOT NULL) WITHOUT ROWID";

// The type is part of each statement so each type keeps one prepared statement.
const char* const kUpsert[3] = {
    "INSERT INTO kv(key, type, value) VALUES(?1, 0, ?2) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "INSERT INTO kv(key, type, value) VALUES(?1, 1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "INSERT INTO kv(key, type, value) VALUES(?1, 2, ?2) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
};

// The numbers are those written in the type column, the same as the values of SaveStore::Type and
// the indexes of kUpsert. Renumbering the enum would misread existing saves.
const char* typeName(int t) {
    switch (t) {
        case 0:
            return "int";
        case 1:
            return "float";
        case 2:
            return "text";
        default:
            return "an unknown type";
    }
}

const char* defaultText(SaveStore::Type t) {
    switch (t) {
        case SaveStore::Type::Int:
            return "0";
        case SaveStore::Type::Float:
            return "0.0";
        case SaveStore::Type::Text:
            return "\"\"";
    }
    return "the default";
}

// Adds to the whole name instead of replacing the extension, because SQLite names its side files
// that way: "a.db" has "a.db-wal".
fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.string() + suffix);
}

// With a connection the text is that of its latest error, so this has to be called before anything
// else runs on the same connection. Without one, only the general text for rc is available.
std::string dbError(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(rc) + ")";
}

void setWhy(std::string* why, const std::string& text) {
    if (why) *why = text;
}

// Owns a connection used only for one check or copy.
struct Conn {
    sqlite3* db = nullptr;
    // SQLite usually hands out a handle even when opening fails, and that handle needs closing
    // too. Code that passes the connection on sets db to null first.
    ~Conn() {
        if (db) sqlite3_close(db);
    }
};

// Must be declared after the Conn it belongs to, so it is destroyed first: sqlite3_close refuses
// to close a connection that still has unfinished statements.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() {
        if (s) sqlite3_finalize(s);
    }
};

int openDb(const fs::path& p, int flags, Conn& c) {
    // A connection is only ever used by the thread that holds its store: no locking inside.
    int rc = sqlite3_open_v2(p.c_str(), &c.db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // Extended codes carry the detail in the higher bits, which is why comparisons elsewhere
        // in the file mask with 0xff.
        sqlite3_extended_result_codes(c.db, 1);
        sqlite3_busy_timeout(c.db, 2000);
    }
    return rc;
}

// Damage, as opposed to trouble with the disk or the folder: the bytes are not a save.
bool isDamageCode(int rc) {
    // The low byte is the primary code. SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// PRAGMA quick_check (every page and index, without the slower cross-checks of
// integrity_check); also catches files that are not SQLite at all. SQLITE_OK when whole,
// SQLITE_CORRUPT when the check found damage, else the error that stopped it.
int quickCheck(sqlite3* db, std::string* why) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the file: " + dbError(db, rc));
        return rc;
    }
    std::string first;
    bool gotRow = false;
    // Steps to the end although only the first row is kept, so that an error in a later step still
    // shows in rc. A whole database gives the single row "ok"; otherwise the first row names the
    // first problem.
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        if (!gotRow) {
            const unsigned char* t = sqlite3_column_text(st.s, 0);
            first = t ? reinterpret_cast<const char*>(t) : "";
            gotRow = true;
        }
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "integrity check failed: " + dbError(db, rc));
        return rc;
    }
    if (!gotRow || first != "ok") {
        setWhy(why, "integrity check failed: " + first);
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// 1: kv with the right columns; 0: no kv table; -1: wrong schema or unreadable (the
// SQLite error, if one stopped the reading, in *errorCode).
int schemaState(sqlite3* db, std::string* why, int* errorCode = nullptr) {
    Stmt st;
    // For a missing table this query gives no rows instead of an error, which is how the empty set
    // below comes to mean "no kv table".
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('kv')", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        if (errorCode) *errorCode = rc;
        return -1;
    }
    std::set<std::string> cols;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st.s, 0);
        if (t) cols.insert(reinterpret_cast<const char*>(t));
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        if (errorCode) *errorCode = rc;
        return -1;
    }
    if (cols.empty()) {
        setWhy(why, "no kv table");
        return 0;
    }
    // The sets must match exactly, so an extra column fails as much as a missing one.
    if (cols != std::set<std::string>{"key", "type", "value"}) {
        setWhy(why, "kv table has the wrong columns");
        return -1;
    }
    Stmt bad;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM kv WHERE type NOT IN (0, 1, 2)", -1, &bad.s,
                            nullptr);
    // rc is reassigned inside the condition, so the message reports whichever call failed, the
    // prepare or the step.
    if (rc != SQLITE_OK || (rc = sqlite3_step(bad.s)) != SQLITE_ROW) {
        setWhy(why, "cannot read the kv table: " + dbError(db, rc));
        if (errorCode) *errorCode = rc;
        return -1;
    }
    // Loading casts the stored number straight to Type, so other numbers must not get through.
    // *errorCode stays untouched here, and connectTo reads that as a wrong schema, not a failed
    // read.
    if (sqlite3_column_int64(bad.s, 0) != 0) {
        setWhy(why, "kv table holds unknown value types");
        return -1;
    }
    return 1;
}

// Validation gives up after this long: a save is small, so more means a crafted file.
constexpr std::chrono::seconds kValidateTime{3};

// A coarse filter; decodeDouble has the last word. "2026-12-23" passes here, but does not decode
// as one number and is then accepted as ordinary text.
bool isNumberText(const std::string& v) {
    if (v == "NaN" || v == "Infinity" || v == "-Infinity" || v == "+Infinity") return true;
    return !v.empty() && v.find_first_not_of("0123456789+-.eE, ") == std::string::npos &&
           v.find_first_of("0123456789") != std::string::npos;
}

// Balances that can never be below zero.
bool isBalanceKey(const std::string& key) {
    static const std::set<std::string> kBalances = {"YeniPara",
                                                    "TotalCollectedMoney",
                                                    "MaxCollectedMoney",
                                                    "SecondlyCash",
                                                    "ClickerCash",
                                                    "CRYSTAL",
                                                    "YesilOz",
                                                    "MaviOz",
                                                    "MorOz"};
    return kBalances.count(key) != 0;
}

// "" when the stored value is usable, else what is wrong with it.
std::string storedValueProblem(const std::string& key, int type, const std::string& value) {
    if (value.size() > kMaxValueBytes) return "holds a value too long for a save";
    if (type == 0) {
        int32_t v = 0;
        // The whole text must be one 32-bit integer: "12a" leaves characters over and "2147483648"
        // is out of range, so both are refused.
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        if (r.ec != std::errc() || r.ptr != value.data() + value.size())
            return "holds an unreadable int \"" + value + "\"";
        if (v < 0 && isBalanceKey(key)) return "holds a negative balance " + value;
        return "";
    }
    if (type == 1) {
        float v = 0;
        auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(v))
            return "holds a float that is not a finite number: \"" + value + "\"";
        return "";
    }
    // Large amounts are kept as text, so text that reads as a number gets the checks for
    // finiteness, size and sign. Any other text is left alone.
    if (type == 2 && isNumberText(value)) {
        bool ok = false;
        double v = decodeDouble(value, &ok);
        // decodeDouble keeps "1E+999" as the largest double; a save never holds that.
        if (ok && (!std::isfinite(v) || std::fabs(v) > kLargestStoredAmount))
            return "holds a number that is not finite or too large: \"" + value + "\"";
        if (ok && v < 0 && isBalanceKey(key)) return "holds a negative balance " + value;
    }
    return "";
}

// A save holds the kv table and nothing else: a view or trigger could run anything (or
// never end) once the copy is read.
bool onlyTheStoreTable(sqlite3* db, std::string* why) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        return false;
    }
    bool haveKv = false;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        auto col = [&](int i) {
            const unsigned char* t = sqlite3_column_text(st.s, i);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        std::string type = col(0), name = col(1);
        // The one permitted entry. Anything else in the schema ends the check, so adding an index
        // or a second table to the store means changing this function too, or its own backups
        // would no longer pass.
        if (type == "table" && name == "kv") {
            haveKv = true;
            continue;
        }
        setWhy(why, "holds a " + type + " \"" + name + "\" besides the kv table");
        return false;
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        return false;
    }
    if (!haveKv) {
        setWhy(why, "no kv table");
        return false;
    }
    return true;
}

// Every stored value reads back as its type says, and every number is finite: a copy
// carrying "NaN" or a negative balance would break the game as soon as it loads.
bool valuesUsable(sqlite3* db, std::string* why) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the kv table: " + dbError(db, rc));
        return false;
    }
    size_t rows = 0;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        if (++rows > kMaxKeys) {
            setWhy(why, "holds more than " + std::to_string(kMaxKeys) + " keys");
            return false;
        }
        const unsigned char* k = sqlite3_column_text(st.s, 0);
        // The length comes from sqlite3_column_bytes, asked after the text was fetched, so a zero
        // byte inside a key does not cut it short.
        std::string key(k ? reinterpret_cast<const char*>(k) : "",
                        static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        int type = sqlite3_column_int(st.s, 1);
        // The type has to be asked before the text is fetched, since fetching may convert the
        // value. A file can declare its columns differently from kCreateTable, so a blob or a
        // number is possible here.
        if (sqlite3_column_type(st.s, 2) != SQLITE_TEXT) {
            setWhy(why, "key \"" + key + "\" holds a value that is not text");
            return false;
        }
        const unsigned char* v = sqlite3_column_text(st.s, 2);
        std::string value(v ? reinterpret_cast<const char*>(v) : "",
                          static_cast<size_t>(sqlite3_column_bytes(st.s, 2)));
        std::string problem = storedValueProblem(key, type, value);
        if (!problem.empty()) {
            setWhy(why, "key \"" + key + "\" " + problem);
            return false;
        }
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "cannot read the kv table: " + dbError(db, rc));
        return false;
    }
    return true;
}

// SQLite would take a leftover WAL or journal as belonging to whatever database stands under this
// name, so these go before a new file is renamed into place. Missing files are the usual case and
// errors are ignored.
void removeSideFiles(const fs::path& db) {
    std::error_code ec;
    for (const char* s : {"-wal", "-shm", "-journal"}) fs::remove(withSuffix(db, s), ec);
}

// A rename is a change to the folder, so the new name survives a power cut only once the folder
// itself is flushed. An empty path stands for the current folder.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies a whole database through the online backup API into a temp file, then
// renames it over dest, so dest is either the old copy or the complete new one.
bool copyDatabase(sqlite3* src, const fs::path& dest, std::string* why) {
    // The temp file lies beside dest because a rename replaces a file in one step only within one
    // file system. Leftovers of an earlier interrupted copy are cleared first.
    fs::path tmp = withSuffix(dest, ".tmp");
    std::error_code ec;
    fs::remove(tmp, ec);
    removeSideFiles(tmp);
    {
        Conn out;
        int rc = openDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, out);
        if (rc != SQLITE_OK) {
            setWhy(why, "cannot create " + tmp.string() + ": " + dbError(out.db, rc));
            return false;
        }
        sqlite3_backup* b = sqlite3_backup_init(out.db, "main", src, "main");
        if (!b) {
            setWhy(why, "backup failed: " + dbError(out.db, sqlite3_errcode(out.db)));
            return false;
        }
        // -1 copies all pages in one step. Finish has to run even when the step failed, because it
        // frees the backup object; the step's code is reported first, as it names the original
        // cause.
        int step = sqlite3_backup_step(b, -1);
        int fin = sqlite3_backup_finish(b);
        if (step != SQLITE_DONE || fin != SQLITE_OK) {
            setWhy(why, "backup failed: " + dbError(out.db, step != SQLITE_DONE ? step : fin));
            sqlite3_close(out.db);
            out.db = nullptr;
            fs::remove(tmp, ec);
            return false;
        }
        // Closed by hand, because Conn's destructor would swallow the result and an unfinished
        // copy could then be renamed over a good one.
        rc = sqlite3_close(out.db);
        out.db = nullptr;
        if (rc != SQLITE_OK) {
            setWhy(why, "closing the copy failed: " + std::string(sqlite3_errstr(rc)));
            fs::remove(tmp, ec);
            return false;
        }
    }
    // Any WAL left at dest belongs to the old copy, so it has to be gone before the new file takes
    // the name.
    removeSideFiles(dest);
    fs::rename(tmp, dest, ec);
    if (ec) {
        setWhy(why, "cannot rename the copy to " + dest.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    syncDirectory(dest.parent_path());
    return true;
}

// Whole, the store's table only, and every value usable. *environmental is set when the
// check could not run for reasons outside the file (no room, no permission).
bool checkCandidate(const fs::path& candidate, std::string* why, bool* environmental) {
    *environmental = false;
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) {
        setWhy(why, fs::exists(candidate, ec) ? "not a regular file: " + candidate.string()
                                              : "no such file: " + candidate.string());
        return false;
    }
    Conn c;
    int rc = openDb(candidate, SQLITE_OPEN_READONLY, c);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot open: " + dbError(c.db, rc));
        *environmental = !isDamageCode(rc);
        return false;
    }
    // A crafted file can make any query run without end; every check shares one deadline.
    auto deadline = std::chrono::steady_clock::now() + kValidateTime;
    // The handler runs about every 1000 steps of SQLite's virtual machine. Once the deadline has
    // passed it returns 1, which stops the running query with SQLITE_INTERRUPT. It points at the
    // local deadline, which is declared after c but is not needed once the queries are done.
    sqlite3_progress_handler(
        c.db, 1000,
        [](void* d) -> int {
            return std::chrono::steady_clock::now() >
                   *static_cast<std::chrono::steady_clock::time_point*>(d);
        },
        &deadline);
    rc = quickCheck(c.db, why);
    // Running out of time counts against the file, not the surroundings, so recover moves such a
    // backup aside. Codes that mean neither damage nor interruption set *environmental.
    if (rc != SQLITE_OK) {
        *environmental = !isDamageCode(rc) && (rc & 0xff) != SQLITE_INTERRUPT;
        return false;
    }
    // The order matters: once the schema is known to hold the plain kv table, the queries below
    // read stored rows and not a view.
    if (!onlyTheStoreTable(c.db, why)) return false;
    if (schemaState(c.db, why) != 1) return false;
    return valuesUsable(c.db, why);
}

// Writes what read gives (bytes at an offset; 0 at the end, -1 on error) into a temp file,
// made durable and renamed over dest, so dest is either the old copy or the complete new one.
bool writeDurably(const fs::path& dest, const std::function<ssize_t(char*, size_t, off_t)>& read,
                  std::string* why) {
    const fs::path tmp = withSuffix(dest, ".tmp");
    int out = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        setWhy(why, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    std::vector<char> buf(1 << 16);
    std::string fault;
    // at is the offset of the next block. The loop ends on 0 or an error from read, and an error
    // leaves its text in fault, which the steps after it test before doing anything more.
    for (off_t at = 0;;) {
        ssize_t n = read(buf.data(), buf.size(), at);
        if (n < 0) fault = "cannot read the save";
        if (n <= 0) break;
        // write may take fewer bytes than offered, so the rest is offered again from done. An
        // interrupted call is simply repeated.
        for (ssize_t done = 0; done < n && fault.empty();) {
            ssize_t w = ::write(out, buf.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fault = "cannot write " + tmp.string() + ": " + std::strerror(errno);
            if (w > 0) done += w;
        }
        if (!fault.empty()) break;
        at += n;
    }
    // Flushed before the rename. In the other order a power cut could leave dest naming a file
    // whose contents had not reached the disk.
    if (fault.empty() && ::fsync(out) != 0)
        fault = "cannot flush " + tmp.string() + ": " + std::strerror(errno);
    // Runs even after an earlier fault so the descriptor is not leaked, but the earlier message is
    // kept.
    if (::close(out) != 0 && fault.empty())
        fault = "cannot close " + tmp.string() + ": " + std::strerror(errno);
    std::error_code ec;
    if (fault.empty()) {
        removeSideFiles(dest);
        fs::rename(tmp, dest, ec);
        if (ec) fault = "cannot rename the copy to " + dest.string() + ": " + ec.message();
    }
    if (!fault.empty()) {
        setWhy(why, fault);
        fs::remove(tmp, ec);
        return false;
    }
    syncDirectory(dest.parent_path());
    return true;
}

// Copies a file no connection of this process has open (a backup being restored).
bool copyFileDurably(const fs::path& src, const fs::path& dest, std::string* why) {
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setWhy(why, "cannot read " + src.string() + ": " + std::strerror(errno));
        return false;
    }
    // pread fits the contract of read as it stands: 0 at the end of the file and -1 on error.
    bool ok = writeDurably(
        dest, [in](char* b, size_t n, off_t at) { return ::pread(in, b, n, at); }, why);
    ::close(in);
    return ok;
}

// Copies the main file of an open connection through the connection's own file handle:
// opening and closing the file again in this process would drop the connection's locks
// (POSIX locks belong to the process), and another process could then delete its WAL.
// Only whole when the WAL has been folded in.
bool copyOpenFile(sqlite3* db, const fs::path& dest, std::string* why) {
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
        !f->pMethods) {
        setWhy(why, "no file handle");
        return false;
    }
    // The size is taken once and bounds the whole copy.
    sqlite3_int64 size = 0;
    if (f->pMethods->xFileSize(f, &size) != SQLITE_OK) {
        setWhy(why, "cannot size the save");
        return false;
    }
    return writeDurably(
        dest,
        [f, size](char* b, size_t n, off_t at) -> ssize_t {
            if (at >= size) return 0;
            // xRead reports a short read as an error, so the last request is cut to what is left.
            // A save of 70000 bytes is read as 65536 and 4464, and the next call at offset 70000
            // returns 0.
            const int amt = static_cast<int>(std::min<sqlite3_int64>(
                static_cast<sqlite3_int64>(n), size - static_cast<sqlite3_int64>(at)));
            return f->pMethods->xRead(f, b, amt, at) == SQLITE_OK ? amt : -1;
        },
        why);
}

// Moves a damaged file (or folder, or link) and its WAL to "<file>.damaged-<n>"; returns
// the new name.
fs::path moveAside(const fs::path& file, std::string* why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = withSuffix(file, ".damaged-" + std::to_string(n));
        // symlink_status looks at the name itself, so a link that points nowhere still counts as
        // taken and is not overwritten.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        fs::rename(file, target, ec);
        if (ec) {
            setWhy(why, ec.message());
            return {};
        }
        // The WAL goes along because it may hold committed values that are not yet in the main
        // file. Whatever side files remain are removed, so the next database under the old name
        // starts without them.
        if (fs::exists(withSuffix(file, "-wal"), ec))
            fs::rename(withSuffix(file, "-wal"), withSuffix(target, "-wal"), ec);
        removeSideFiles(file);
        return target;
    }
    setWhy(why, "too many damaged copies");
    return {};
}

// Opens the lock file, or, where the folder cannot be written, the one already there for
// reading (flock works on either); -1 with no lock at all only when nothing in the folder
// can be written anyway.
int openLock(const fs::path& lockPath, std::string* error) {
    // Returns a descriptor, -1 to go on without a lock, or -2 when the caller must give up, with
    // *error set. The descriptor may be read-only.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    // Saved at once, since later calls may overwrite errno.
    const int err = errno;
    if (err != EROFS && err != EACCES && err != EPERM && err != ENOSPC && err != EDQUOT) {
        setWhy(error, "cannot create lock file " + lockPath.string() + ": " + std::strerror(err));
        return -2;
    }
    fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 ? fd : -1;
}

// The player-facing kind of a write failure.
SaveStore::Failure failureOf(int rc, int sysErrno) {
    // The system's errno is more exact than SQLite's code and wins when it is one of these; 0
    // means there is none to go by. An I/O error with ENOSPC is thus Full, where the code alone
    // would give Other.
    if (sysErrno == ENOSPC || sysErrno == EDQUOT) return SaveStore::Failure::Full;
    if (sysErrno == EROFS || sysErrno == EACCES || sysErrno == EPERM)
        return SaveStore::Failure::ReadOnly;
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return SaveStore::Failure::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
            return SaveStore::Failure::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveStore::Failure::Busy;
        default:
            return SaveStore::Failure::Other;
    }
}

const char* failureText(SaveStore::Failure f) {
    switch (f) {
        case SaveStore::Failure::Full:
            return "the disk is full";
        case SaveStore::Failure::ReadOnly:
            return "the file or its folder cannot be written";
        case SaveStore::Failure::Busy:
            return "another program holds the file";
        case SaveStore::Failure::Other:
            return "the file cannot be written";
        case SaveStore::Failure::None:
            break;
    }
    return "";
}

}  // namespace

// Takes over lockFd, which the destructor closes; -1 means the store runs without a lock.
SaveStore::SaveStore(fs::path file, Log& log, int lockFd)
    : path_(std::move(file)), log_(log), lockFd_(lockFd) {}

SaveStore::~SaveStore() {
    // The last chance to write what is still held. Values that fail here are lost with the object,
    // so their number goes to the log.
    if (!held_.empty() || heldDeleteAll_) {
        retryHeld();
        if (failure_ != Failure::None)
            log_.write("save store: " + std::to_string(held_.size()) + " values of " +
                       path_.string() + " could not be stored (" + failureText(failure_) + ")");
    }
    std::string why;
    // The connection closes before the lock is released, so that another game process cannot open
    // the save while this one is still folding in the WAL.
    if (!disconnect(&why)) log_.write("save store: " + why);
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the flock
}

// Finalizes the statements first, as an unfinished one would keep the connection from closing. The
// cache and readOnly_ describe this connection and are reset; held_, heldDeleteAll_ and failure_
// survive, so a reconnect does not lose waiting values. Calling it without a connection succeeds.
bool SaveStore::disconnect(std::string* why) {
    for (auto*& s : upsert_) {
        if (s) sqlite3_finalize(s);
        s = nullptr;
    }
    if (select_) sqlite3_finalize(select_);
    select_ = nullptr;
    committed_.clear();
    haveCommitted_ = false;
    readOnly_ = false;
    if (!db_) return true;
    int rc = sqlite3_close(db_);
    db_ = nullptr;
    if (rc != SQLITE_OK) {
        setWhy(why, "closing " + path_.string() + " failed: " + sqlite3_errstr(rc));
        return false;
    }
    return true;
}

// Generation 1, the newest, is ".bak"; older ones are ".bak-2" and so on.
fs::path SaveStore::backupPath(int n) const {
    return withSuffix(path_, n <= 1 ? std::string(".bak") : ".bak-" + std::to_string(n));
}

std::unique_ptr<SaveStore> SaveStore::open(const fs::path& file, Log& log, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    const fs::path lockPath = withSuffix(file, ".lock");
    int fd = openLock(lockPath, error);
    if (fd == -2) return nullptr;
    // Does not wait: a second game process fails here, before it has touched the save. The lock
    // lasts as long as the descriptor, so it also ends if the process dies.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        setWhy(error, err == EWOULDBLOCK
                          ? std::string("save file is in use by another game process")
                          : "cannot lock " + lockPath.string() + ": " + std::strerror(err));
        return nullptr;
    }
    // From here on the store owns fd; if openChecked fails, destroying the store releases the
    // lock.
    std::unique_ptr<SaveStore> s(new SaveStore(file, log, fd));
    if (!s->openChecked(error)) return nullptr;
    return s;
}

// Sorts the start into cases: a missing save with a backup is recovered, a missing save without
// one is created, a damaged one is set aside and recovered, and one that cannot be reached is left
// as it is and at most read.
bool SaveStore::openChecked(std::string* error) {
    std::string damage;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            setWhy(error, "cannot look at " + path_.string() + ": " + std::strerror(errno));
            return false;
        }
        // No save but a backup: the save was lost, this is no first start.
        std::error_code ec;
        for (int n = 1; n <= kBackupGenerations; ++n)
            if (fs::exists(backupPath(n), ec)) return recover("the file is missing", false, error);
        return connect(error);
    }
    // stat refills st with the link's target, so a link to a folder fails the regular-file test
    // below and a link to an empty file the size test. A link whose target is missing, or that
    // loops, counts as damage; other errors stop the start with nothing moved.
    if (S_ISLNK(st.st_mode) && ::stat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ELOOP) {
            setWhy(error, "cannot follow " + path_.string() + ": " + std::strerror(errno));
            return false;
        }
        damage = "a link to nothing";
    } else if (!S_ISREG(st.st_mode)) {
        damage = "not a regular file";
    } else if (st.st_size == 0) {
        // SQLite would open a file of no bytes as a new empty database, so the size is tested
        // before it gets the chance.
        damage = "an empty file";
    }
    if (damage.empty()) {
        Opened o = connectTo(true, &damage);
        if (o == Opened::Ok) return true;
        // Trouble outside the file is no reason to move a save that may be whole.
        if (o == Opened::Failed) return connectReadOnly(damage, error);
        // Closing must not fold a foreign WAL into the file we keep aside.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string ignored;
        disconnect(&ignored);
    }
    return recover(damage, true, error);
}

// Clears the name if setAside is given, tries the backups, and connects to whatever then stands at
// path_. recovery_ records whether a backup or a new game was the result. If the damaged file
// cannot be moved, it stops before any backup is touched.
bool SaveStore::recover(const std::string& damage, bool setAside, std::string* error) {
    std::string line = "save file " + path_.string() + " is " + damage;
    if (setAside) {
        std::string moveWhy;
        fs::path aside = moveAside(path_, &moveWhy);
        if (aside.empty()) {
            std::string msg =
                "save file is damaged (" + damage + ") and cannot be moved aside: " + moveWhy;
            setWhy(error, msg);
            log_.write("save store: " + msg);
            return false;
        }
        line += "; moved to " + aside.filename().string();
    }
    // The newest generation that is whole wins; one that is damaged is moved aside too, so
    // the new save's backups can never overwrite it.
    std::string tried;
    std::error_code ec;
    // Generation 1 is the newest, so counting upward tries the latest save first.
    for (int n = 1; n <= kBackupGenerations && recovery_ == Recovery::None; ++n) {
        const fs::path bak = backupPath(n);
        if (!fs::exists(bak, ec)) continue;
        std::string why;
        bool environmental = false;
        if (checkCandidate(bak, &why, &environmental) && copyFileDurably(bak, path_, &why)) {
            recovery_ = Recovery::Restored;
            line += " and restored from backup " + bak.filename().string();
            break;
        }
        tried += (tried.empty() ? "" : "; ") + bak.filename().string() + ": " + why;
        // A backup that could not be examined for want of room or access keeps its name and is not
        // marked as damaged.
        if (!environmental) {
            std::string ignored;
            moveAside(bak, &ignored);
        }
    }
    if (recovery_ == Recovery::None) {
        recovery_ = Recovery::NewGame;
        line += tried.empty() ? "; no backup, starting a new empty save"
                              : "; no backup usable (" + tried + "), starting a new empty save";
    }
    log_.write(line);
    // connect does no content check: the file was checked as a backup moments ago, or does not
    // exist yet and will be created.
    return connect(error);
}

// Opens the save for writing and prepares everything play needs. Damaged means the contents are at
// fault, Failed that something around them is. On either result db_ may still be open, and the
// caller has to disconnect. checkContent is set only for a save found at the start, since a new
// file has no kv table yet and would fail the check.
SaveStore::Opened SaveStore::connectTo(bool checkContent, std::string* why) {
    Conn c;
    int rc = openDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, c);
    // Uses whichever connection exists at that moment, because ownership moves from c to db_ just
    // below. The empty text for noteFailure records the failure without a log line; the caller
    // reports it.
    auto failed = [&](const std::string& what, int code) {
        setWhy(why, what + ": " + dbError(db_ ? db_ : c.db, code));
        noteFailure(code, "");
        return isDamageCode(code) ? Opened::Damaged : Opened::Failed;
    };
    if (rc != SQLITE_OK) return failed("cannot open " + path_.string(), rc);
    db_ = c.db;
    c.db = nullptr;
    sqlite3_busy_timeout(db_, 2000);
    if (checkContent) {
        std::string checkWhy;
        rc = quickCheck(db_, &checkWhy);
        if (rc != SQLITE_OK) {
            setWhy(why, checkWhy);
            if (isDamageCode(rc)) return Opened::Damaged;
            noteFailure(rc, "");
            return Opened::Failed;
        }
        int code = 0;
        if (schemaState(db_, &checkWhy, &code) != 1) {
            setWhy(why, checkWhy);
            // Code 0 means the schema was read and found wrong, which is damage; otherwise the
            // SQLite code decides.
            if (code == 0 || isDamageCode(code)) return Opened::Damaged;
            noteFailure(code, "");
            return Opened::Failed;
        }
    }
    // SQLite quietly opens a file read-only when it may not write it, so success with the
    // READWRITE flag proves nothing.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    if (!readOnly_) {
        Stmt jm;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &jm.s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(jm.s);
        if (rc != SQLITE_ROW) return failed("cannot set WAL journal on " + path_.string(), rc);
        const unsigned char* mode = sqlite3_column_text(jm.s, 0);
        if (!mode || std::strcmp(reinterpret_cast<const char*>(mode), "wal") != 0) {
            setWhy(why, "WAL journal not available on " + path_.string());
            return Opened::Failed;
        }
        std::string execWhy;
        if (!exec("PRAGMA synchronous=NORMAL", &execWhy) || !exec(kCreateTable, &execWhy)) {
            rc = sqlite3_extended_errcode(db_);
            return failed("cannot prepare " + path_.string(), rc);
        }
    }
    // Must follow kCreateTable: a statement cannot be prepared for a table that does not exist.
    // The loop index is both the stored type number and the index used by store.
    for (int t = 0; t < 3; ++t) {
        rc = sqlite3_prepare_v3(db_, kUpsert[t], -1, SQLITE_PREPARE_PERSISTENT, &upsert_[t],
                                nullptr);
        if (rc != SQLITE_OK) return failed("cannot prepare store statement", rc);
    }
    rc = sqlite3_prepare_v3(db_, "SELECT type, value FROM kv WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    if (rc != SQLITE_OK) return failed("cannot prepare load statement", rc);
    loadCommitted();
    // Play must not stall long on a file another program holds: the store is held instead.
    sqlite3_busy_timeout(db_, 250);
    // A read-only connection still counts as Ok, but the failure set here makes store hold its
    // values without trying the file.
    if (readOnly_) noteFailure(SQLITE_READONLY, "the file is read-only");
    return Opened::Ok;
}

bool SaveStore::connect(std::string* error) {
    std::string why;
    Opened o = connectTo(false, &why);
    if (o == Opened::Ok) return true;
    std::string ignored;
    disconnect(&ignored);
    // A file that exists but cannot be opened for writing may still be readable, so the game can
    // show its values while new ones wait.
    if (o == Opened::Failed && fs::exists(path_)) return connectReadOnly(why, error);
    setWhy(error,
           why + " (" + failureText(failure_ == Failure::None ? Failure::Other : failure_) + ")");
    return false;
}

bool SaveStore::connectReadOnly(const std::string& trouble, std::string* error) {
    std::string ignored;
    disconnect(&ignored);
    // Without a WAL the file alone is the save, and it can be read without touching the
    // folder (no lock or index file can be made on a full or read-only disk).
    std::error_code ec;
    // immutable tells SQLite to ignore locks and the WAL, so it is used only when no WAL with
    // content lies beside the file; otherwise the values in that WAL would be missed.
    const bool walLeft = fs::exists(withSuffix(path_, "-wal"), ec) &&
                         fs::file_size(withSuffix(path_, "-wal"), ec) > 0;
    std::string uri = "file:" + path_.string() + (walLeft ? "" : "?immutable=1");
    Conn c;
    int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string why;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(c.db, 1);
        rc = quickCheck(c.db, &why);
    } else {
        why = dbError(c.db, rc);
    }
    // Both a missing table and a wrong schema are refused here, since nothing may be created
    // through this connection.
    if (rc == SQLITE_OK && schemaState(c.db, &why) != 1) rc = SQLITE_CORRUPT;
    if (rc == SQLITE_OK) {
        db_ = c.db;
        c.db = nullptr;
        rc = sqlite3_prepare_v3(db_, "SELECT type, value FROM kv WHERE key = ?1", -1,
                                SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
        if (rc == SQLITE_OK) loadCommitted();
    }
    // Reached by every failed step above. Once db_ owns the connection, disconnect closes it;
    // before that, Conn does.
    if (rc != SQLITE_OK) {
        disconnect(&ignored);
        setWhy(error, "cannot use " + path_.string() + ": " + trouble + " (" +
                          failureText(failure_ == Failure::None ? Failure::Other : failure_) +
                          "; nothing was changed: make room or give write access and start "
                          "again)");
        return false;
    }
    // Set after disconnect, which clears it. retryHeld uses it to tell that a new connection is
    // needed before writing.
    readOnly_ = true;
    // The upsert statements are not prepared on this path, and store does not reach for them only
    // because failure_ is set. It must not be None while this connection is in use.
    if (failure_ == Failure::None) failure_ = Failure::Other;
    log_.write("save store: " + path_.string() + " opened read-only: " + trouble +
               "; stores are held until the file can be written");
    return true;
}

// Sets the state that makes stores wait. A log line is written only on the step from None and only
// with a text, so repeated failures during retries do not fill the log.
void SaveStore::noteFailure(int rc, const std::string& what) {
    const int sys = db_ ? sqlite3_system_errno(db_) : 0;
    // The errno is used only for codes where the operating system was involved; with others it
    // could be left from an earlier call.
    const Failure f = failureOf(rc, (rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN ||
                                            (rc & 0xff) == SQLITE_FULL
                                        ? sys
                                        : 0);
    if (failure_ == Failure::None && !what.empty())
        log_.write("save store: stores to " + path_.string() + " are held in memory: " + what +
                   " (" + failureText(f) + ")");
    failure_ = f;
}

bool SaveStore::exec(const char* sql, std::string* why) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        setWhy(why, std::string(sql) + ": " + (msg ? msg : sqlite3_errstr(rc)));
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// Searches the action's log backward so the latest store of a key wins: after storing 5 and then 7
// in one action, 7 is found. The pointer is good only until the next store changes these
// containers.
const SaveStore::Held* SaveStore::heldValue(const std::string& key) const {
    for (auto it = actionLog_.rbegin(); it != actionLog_.rend(); ++it)
        if (it->first == key) return &it->second;
    auto it = held_.find(key);
    return it == held_.end() ? nullptr : &it->second;
}

// One entry per key: a counter stored a hundred times during an outage takes one place, with its
// last value.
void SaveStore::hold(const std::string& key, Type type, std::string value) {
    held_[key] = Held{type, std::move(value)};
}

void SaveStore::store(Type type, const std::string& key, std::string value) {
    if (depth_ > 0) {
        // Logged even if the statement below succeeds, because the transaction may still fail as a
        // whole; endAction then holds the values from this log, and loads inside the action see
        // them through it.
        actionLog_.push_back({key, Held{type, value}});
        if (!actionTried_) openAction();
    }
    // While the file cannot be written, or the action could not start, nothing is tried
    // store by store: the whole lot waits for the next retry.
    if (failure_ != Failure::None || (depth_ > 0 && (!actionOpen_ || actionFailed_))) {
        // Inside an action nothing is held yet. The log entry above is enough, and endAction
        // decides what becomes of it.
        if (depth_ == 0) hold(key, type, std::move(value));
        return;
    }
    sqlite3_stmt* stmt = upsert_[static_cast<int>(type)];
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so key and value must stay
    // unchanged until the bindings are cleared. That is why value is moved away only after that.
    int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc =
            sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    int resetRc = sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE && resetRc == SQLITE_OK) {
        // Within an action the cache and changes_ wait for the commit, since a rollback would
        // otherwise leave the cache ahead of the file.
        if (depth_ == 0) {
            ++changes_;
            committed(key, Held{type, std::move(value)});
        }
        return;
    }
    // The step's own error comes first; the code from reset matters only when the step seemed to
    // succeed.
    const int code = rc != SQLITE_DONE ? rc : resetRc;
    log_.write("save store: could not store key \"" + key + "\": " + dbError(db_, code));
    noteFailure(code, "a store failed");
    // One failed store dooms the action: the remaining ones are only logged, the transaction is
    // rolled back, and all its values are held together. The file so keeps either the whole action
    // or none of it.
    if (depth_ > 0)
        actionFailed_ = true;
    else
        hold(key, type, std::move(value));
}

SaveStore::Transaction::Transaction(SaveStore& store)
    : store_(store), uncaught_(std::uncaught_exceptions()) {
    // The exceptions in flight are counted at the start and compared at the end. A larger count
    // means this scope is being left by a new exception; a Transaction made while another
    // exception was already unwinding still commits as usual.
    store_.beginAction();
}

SaveStore::Transaction::~Transaction() {
    store_.endAction(std::uncaught_exceptions() > uncaught_);
}

void SaveStore::beginAction() {
    // Nested actions join the outermost one, which alone resets the state here and commits in
    // endAction.
    if (depth_++ > 0) return;
    actionFailed_ = false;
    actionLog_.clear();
    actionOpen_ = false;
    actionTried_ = false;
}

void SaveStore::openAction() {
    // At the action's first store: an action that stores nothing (a frame step that only
    // might) costs no commit and no file lock.
    actionTried_ = true;
    if (failure_ != Failure::None) return;  // held as a whole
    std::string why;
    // IMMEDIATE takes the write lock at once, so a busy file shows up before the first store and
    // not halfway through the action.
    actionOpen_ = exec("BEGIN IMMEDIATE", &why);
    if (!actionOpen_) {
        log_.write("save store: could not start an action: " + why);
        noteFailure(sqlite3_extended_errcode(db_), "an action could not start");
    }
}

void SaveStore::endAction(bool unwinding) {
    if (--depth_ > 0) return;
    std::vector<std::pair<std::string, Held>> stores;
    // Emptied before the outcome is known, so that the values live on either in the cache or in
    // held_ and heldValue does not find old log entries.
    stores.swap(actionLog_);
    bool stored = false;
    if (actionOpen_) {
        actionOpen_ = false;
        std::string why;
        // An exception or a failed store leads to rollback, without trying to commit.
        bool commit = !unwinding && !actionFailed_;
        if (commit && exec("COMMIT", &why)) {
            // A whole action counts as one change, however many values it stored.
            ++changes_;
            stored = true;
            for (auto& [key, v] : stores) committed(key, v);
        } else {
            if (commit) {
                log_.write("save store: could not commit an action: " + why);
                noteFailure(sqlite3_extended_errcode(db_), "an action could not commit");
            }
            // SQLite may already have rolled back by itself after an I/O or full-disk error.
            if (!sqlite3_get_autocommit(db_) && !exec("ROLLBACK", &why))
                log_.write("save store: could not roll back: " + why);
        }
    }
    if (stored) return;
    // An action left by an exception did not finish in the game either, so its values are dropped
    // and not held.
    if (unwinding) {
        log_.write("save store: an action was rolled back; none of its values were stored");
        return;
    }
    // The action happened in the game: its values wait, whole, for the next retry.
    for (auto& [key, v] : stores) hold(key, v.type, std::move(v.value));
}

// Writes the pending delete and all held values in one transaction, so the file goes from its old
// state straight to the current one. True means nothing is waiting any more. On failure held_ is
// kept untouched for the next attempt.
bool SaveStore::retryHeld() {
    if (failure_ == Failure::None) return true;
    // A transaction cannot be started inside the one an open action may hold.
    if (depth_ > 0) return false;
    std::string why;
    // A read-only connection has no statements for storing, so it is replaced by a full one. If
    // that fails, the read-only connection is set up again, so that loads keep working between
    // attempts.
    if (readOnly_ || !db_) {
        disconnect(&why);
        if (connectTo(false, &why) != Opened::Ok || readOnly_) {
            std::string ignored;
            disconnect(&ignored);
            if (!connectReadOnly(why, &ignored)) log_.write("save store: " + ignored);
            return false;
        }
    }
    bool ok = exec("BEGIN IMMEDIATE", &why);
    // The delete goes first because deleteAll empties held_: whatever is in it now was stored
    // afterwards and must survive.
    if (ok && heldDeleteAll_) ok = exec("DELETE FROM kv", &why);
    for (auto it = held_.begin(); ok && it != held_.end(); ++it) {
        sqlite3_stmt* stmt = upsert_[static_cast<int>(it->second.type)];
        const std::string& v = it->second.value;
        sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (ok) ok = exec("COMMIT", &why);
    if (!ok) {
        // Before the rollback, which would replace the error code that tells what went wrong.
        noteFailure(sqlite3_extended_errcode(db_), "");
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK", &why);
        return false;
    }
    log_.write("save store: " + path_.string() + " can be written again; " +
               std::to_string(held_.size()) + " held values stored");
    // The cache follows the same order as the file: emptied first, then filled with the held
    // values.
    if (heldDeleteAll_) committed_.clear();
    for (const auto& [key, v] : held_) committed(key, v);
    held_.clear();
    heldDeleteAll_ = false;
    failure_ = Failure::None;
    ++changes_;
    return true;
}

void SaveStore::maybeRetry(double nowSeconds) {
    if (failure_ == Failure::None) return;
    constexpr double kRetrySeconds = 2.0;
    // Waits 2 s between attempts. After one at 10.0, a call at 11.5 does nothing and one at 12.0
    // tries again. A clock that has gone back, say to 9.0, tries at once and does not wait for the
    // old time to come round.
    if (lastRetry_ && nowSeconds - *lastRetry_ < kRetrySeconds && nowSeconds >= *lastRetry_) return;
    lastRetry_ = nowSeconds;
    retryHeld();
}

void SaveStore::setInt(const std::string& key, int32_t v) {
    store(Type::Int, key, std::to_string(v));
}

void SaveStore::setFloat(const std::string& key, float v) {
    // Shortest text that reads back as the same float, e.g. "0.3".
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    store(Type::Float, key, std::string(buf, res.ptr));
}

void SaveStore::setString(const std::string& key, const std::string& v) {
    store(Type::Text, key, v);
}

// Answers with SQLite's codes whichever source is used: SQLITE_ROW when found, SQLITE_DONE when
// absent, anything else an error. Held values are not considered here; callers ask heldValue
// first.
int SaveStore::readStored(const std::string& key, Held* out) {
    if (haveCommitted_) {
        auto it = committed_.find(key);
        // A complete cache makes absence certain, so the file is not asked.
        if (it == committed_.end()) return SQLITE_DONE;
        *out = it->second;
        return SQLITE_ROW;
    }
    if (!select_) return SQLITE_DONE;
    int rc = sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        out->type = static_cast<Type>(sqlite3_column_int(select_, 0));
        const unsigned char* t = sqlite3_column_text(select_, 1);
        out->value.assign(t ? reinterpret_cast<const char*>(t) : "",
                          static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    // Reset comes after the copy into out, because the text pointer is no longer valid then.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return rc;
}

void SaveStore::loadCommitted() {
    committed_.clear();
    // Stays false until the last row was read. With half a cache readStored would report existing
    // keys as absent, whereas without one it asks the file.
    haveCommitted_ = false;
    if (!db_) return;
    Stmt st;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &st.s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st.s, 0);
        const unsigned char* v = sqlite3_column_text(st.s, 2);
        committed_.insert_or_assign(
            std::string(k ? reinterpret_cast<const char*>(k) : "",
                        static_cast<size_t>(sqlite3_column_bytes(st.s, 0))),
            Held{static_cast<Type>(sqlite3_column_int(st.s, 1)),
                 std::string(v ? reinterpret_cast<const char*>(v) : "",
                             static_cast<size_t>(sqlite3_column_bytes(st.s, 2)))});
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) {
        committed_.clear();
        log_.write("save store: could not read " + path_.string() +
                   " into memory, reading key by key: " + dbError(db_, rc));
        return;
    }
    haveCommitted_ = true;
}

void SaveStore::committed(const std::string& key, const Held& v) {
    // Without a complete cache there is nothing to keep in step, and reads go to the file, which
    // already has the value.
    if (haveCommitted_) committed_.insert_or_assign(key, v);
}

std::optional<std::string> SaveStore::load(const std::string& key, Type want) {
    int storedType = -1;
    std::string value;
    int rc = SQLITE_DONE;
    // Held values are newer than the file and so come first. While a delete is pending, the rows
    // still in the file count as gone and are not read.
    if (const Held* h = heldValue(key)) {
        storedType = static_cast<int>(h->type);
        value = h->value;
        rc = SQLITE_ROW;
    } else if (!heldDeleteAll_) {
        Held stored;
        rc = readStored(key, &stored);
        if (rc == SQLITE_ROW) {
            storedType = static_cast<int>(stored.type);
            value = std::move(stored.value);
        }
    }
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc) +
                   "; using " + defaultText(want));
        return std::nullopt;
    }
    // Types are not converted: a key stored as int and read as float gives 0.0 and a log line, and
    // the stored value stays as it is.
    if (storedType != static_cast<int>(want)) {
        log_.write("save store: key \"" + key + "\" holds " + typeName(storedType) + ", read as " +
                   typeName(static_cast<int>(want)) + "; using " + defaultText(want));
        return std::nullopt;
    }
    return value;
}

int32_t SaveStore::getInt(const std::string& key) {
    auto text = load(key, Type::Int);
    if (!text) return 0;
    int32_t v = 0;
    auto res = std::from_chars(text->data(), text->data() + text->size(), v);
    // The number must fill the whole text, so "12a" gives 0 and not 12.
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) {
        log_.write("save store: key \"" + key + "\" holds unreadable int \"" + *text +
                   "\"; using 0");
        return 0;
    }
    return v;
}

float SaveStore::getFloat(const std::string& key) {
    auto text = load(key, Type::Float);
    if (!text) return 0.0f;
    float v = 0.0f;
    auto res = std::from_chars(text->data(), text->data() + text->size(), v);
    if (res.ec != std::errc() || res.ptr != text->data() + text->size()) {
        log_.write("save store: key \"" + key + "\" holds unreadable float \"" + *text +
                   "\"; using 0.0");
        return 0.0f;
    }
    return v;
}

std::string SaveStore::getString(const std::string& key) {
    auto text = load(key, Type::Text);
    return text ? *text : std::string();
}

std::optional<SaveStore::Type> SaveStore::typeOf(const std::string& key) {
    if (const Held* h = heldValue(key)) return h->type;
    if (heldDeleteAll_) return std::nullopt;
    Held stored;
    int rc = readStored(key, &stored);
    int t = rc == SQLITE_ROW ? static_cast<int>(stored.type) : -1;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc));
    // The range is checked before the cast, so an odd number in the file does not become an
    // invalid Type.
    if (t < 0 || t > 2) return std::nullopt;
    return static_cast<Type>(t);
}

bool SaveStore::exists(const std::string& key) {
    if (heldValue(key)) return true;
    if (heldDeleteAll_) return false;
    if (haveCommitted_) return committed_.count(key) != 0;
    Held stored;
    int rc = readStored(key, &stored);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc));
    return rc == SQLITE_ROW;
}

std::vector<std::string> SaveStore::keys() {
    // The set merges the file's keys with those that are waiting, which gives a sorted list
    // without duplicates.
    std::set<std::string> out;
    if (db_ && !heldDeleteAll_) {
        Stmt st;
        int rc = sqlite3_prepare_v2(db_, "SELECT key FROM kv ORDER BY key", -1, &st.s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(st.s, 0);
                out.emplace(t ? reinterpret_cast<const char*>(t) : "",
                            static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
            }
        }
        if (rc != SQLITE_DONE) log_.write("save store: could not list keys: " + dbError(db_, rc));
    }
    for (const auto& [key, v] : held_) out.insert(key);
    for (const auto& [key, v] : actionLog_) out.insert(key);
    return {out.begin(), out.end()};
}

void SaveStore::deleteAll() {
    std::string why;
    // Values held from before the delete must not come back with the next retry.
    held_.clear();
    // The DELETE runs only if the first two tests are false, so a text in why means it was tried
    // and failed.
    if (failure_ != Failure::None || depth_ > 0 || !exec("DELETE FROM kv", &why)) {
        if (!why.empty()) {
            log_.write("save store: could not delete the save: " + why);
            noteFailure(sqlite3_extended_errcode(db_), "the save could not be deleted");
        }
        // Held like any store: the next retry deletes first.
        heldDeleteAll_ = true;
        // retryHeld returns at once while failure_ is None, so a pending delete needs a failure
        // set to be carried out at all.
        if (failure_ == Failure::None) failure_ = Failure::Other;
    } else {
        ++changes_;
        committed_.clear();
    }
    std::error_code ec;
    // The backups go too, or a later recovery would bring the deleted values back.
    for (int n = 1; n <= kBackupGenerations; ++n) {
        fs::remove(backupPath(n), ec);
        removeSideFiles(backupPath(n));
    }
    lastBackup_.reset();
    backedUp_ = false;
}

namespace {

// Writes a complete store file holding exactly the values, durable before it returns.
bool writeFresh(const fs::path& file, const std::vector<SaveStore::Seed>& values,
                std::string* why) {
    // Starts from nothing, so rows of an earlier attempt cannot mix with the new values. On
    // failure the partial file is left for the caller to remove.
    std::error_code ec;
    fs::remove(file, ec);
    removeSideFiles(file);
    Conn c;
    int rc = openDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, c);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot create " + file.string() + ": " + dbError(c.db, rc));
        return false;
    }
    auto run = [&](const char* sql) {
        char* msg = nullptr;
        if (sqlite3_exec(c.db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
        setWhy(why, std::string(sql) + ": " + (msg ? msg : "failed"));
        sqlite3_free(msg);
        return false;
    };
    // FULL makes the commit wait for the disk. WAL is not switched on, so after the close
    // everything is in the one file that replaceWith renames.
    if (!run("PRAGMA synchronous=FULL") || !run(kCreateTable) || !run("BEGIN")) return false;
    for (const SaveStore::Seed& v : values) {
        // Finalized at the end of each round, so none is left to block the close below. If a key
        // appears twice in values, the later one wins through the upsert.
        Stmt st;
        rc = sqlite3_prepare_v2(c.db, kUpsert[static_cast<int>(v.type)], -1, &st.s, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(st.s, 1, v.key.data(), static_cast<int>(v.key.size()),
                                   SQLITE_STATIC);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(st.s, 2, v.value.data(), static_cast<int>(v.value.size()),
                                   SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
        if (rc != SQLITE_DONE) {
            setWhy(why, "cannot store \"" + v.key + "\": " + dbError(c.db, rc));
            return false;
        }
    }
    if (!run("COMMIT")) return false;
    rc = sqlite3_close(c.db);
    c.db = nullptr;
    if (rc != SQLITE_OK) {
        setWhy(why, "closing " + file.string() + " failed: " + sqlite3_errstr(rc));
        return false;
    }
    return true;
}

// dest becomes a second name of src (a copy where links are not possible), replaced in
// one rename so dest is never half written.
bool keepCopy(const fs::path& src, const fs::path& dest, std::string* why) {
    fs::path tmp = withSuffix(dest, ".tmp");
    std::error_code ec;
    fs::remove(tmp, ec);
    // With a hard link both names share the same bytes, so src has to be replaced by a rename
    // afterwards and not rewritten in place, or the kept copy would change with it.
    fs::create_hard_link(src, tmp, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(src, tmp, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(tmp, dest, ec);
    if (ec) {
        setWhy(why, "cannot keep " + src.string() + " as " + dest.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

// The order protects the old save: the new file is written in full first, then the connection
// closes, the old save gets its second name, and only then does the new file take over path_.
// Whether or not the swap worked, the store connects again, so the game goes on with whichever
// save stands there.
bool SaveStore::replaceWith(const std::vector<Seed>& values, std::string* why) {
    auto fail = [&](const std::string& text) {
        setWhy(why, text);
        log_.write("save store: the save was not replaced: " + text);
        return false;
    };
    if (depth_ > 0) return fail("an action is still open");
    const fs::path fresh = withSuffix(path_, ".new");
    std::string reason;
    if (!writeFresh(fresh, values, &reason)) {
        std::error_code ec;
        fs::remove(fresh, ec);
        return fail(reason);
    }
    // The last connection's close folds the WAL into the file, so the old save is whole
    // in one file before it gets its second name.
    if (!disconnect(&reason)) {
        std::string ignored;
        connect(&ignored);
        return fail(reason);
    }
    std::error_code ec;
    bool ok = true;
    if (fs::exists(path_, ec)) ok = keepCopy(path_, withSuffix(path_, ".before-reset"), &reason);
    if (ok) {
        // A WAL left from the old save must not be applied to the new file.
        removeSideFiles(path_);
        fs::rename(fresh, path_, ec);
        if (ec) {
            ok = false;
            reason = "cannot rename " + fresh.string() + ": " + ec.message();
        }
    }
    syncDirectory(path_.parent_path());
    std::string connectWhy;
    // Reports the reason of the swap if that failed first, since the failed reopening may only be
    // its result.
    if (!connect(&connectWhy)) {
        log_.write("save store: cannot reopen " + path_.string() + ": " + connectWhy);
        return fail(ok ? connectWhy : reason);
    }
    if (!ok) {
        fs::remove(fresh, ec);
        return fail(reason);
    }
    // The rolling backup follows the new save; the old one stays as "before-reset".
    held_.clear();
    heldDeleteAll_ = false;
    // If the new save could be opened for reading only, connect has set a failure that must stay,
    // or store would use statements that do not exist.
    failure_ = readOnly_ ? failure_ : Failure::None;
    // Marks the save as changed, so backupNow does not take the existing backup for current.
    ++changes_;
    lastBackup_.reset();
    backupNow();
    return true;
}

bool SaveStore::backupNow() {
    // No copy of a file that is behind what the game holds.
    if (failure_ != Failure::None || depth_ > 0 || !db_) return false;
    std::error_code ec;
    // Nothing stored since the newest copy was made (in this session, or, for a session
    // that changed nothing, the last one).
    if (backedUp_ ? changes_ == backedUpAt_ : changes_ == 0 && fs::exists(backupPath(1), ec))
        return true;
    // Runs from the oldest generation down, so each copy moves into a place already vacated and
    // the oldest is overwritten. Later backups of the same session replace only ".bak", so a long
    // session does not push out the older ones.
    if (!backedUp_ && fs::exists(backupPath(1), ec)) {
        // The first backup of a session keeps the older sessions' copies as generations.
        for (int n = kBackupGenerations; n > 1; --n) {
            if (!fs::exists(backupPath(n - 1), ec)) continue;
            fs::rename(backupPath(n - 1), backupPath(n), ec);
            if (ec)
                log_.write("save store: cannot keep " + backupPath(n - 1).string() + " as " +
                           backupPath(n).string() + ": " + ec.message());
        }
    }
    std::string why;
    // With the WAL folded in, the file alone is the whole save (no one else writes it: the
    // lock), and a plain copy costs far less than a second connection.
    int frames = -1, done = -1;
    // TRUNCATE moves the WAL into the main file and cuts it to nothing. Only with success and 0
    // frames left is a plain copy whole; otherwise copyDatabase reads through SQLite, which takes
    // the WAL into account.
    int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &frames, &done);
    bool ok = rc == SQLITE_OK && frames == 0 ? copyOpenFile(db_, backupPath(1), &why)
                                             : copyDatabase(db_, backupPath(1), &why);
    if (!ok) {
        log_.write("save store: backup of " + path_.string() + " failed: " + why);
        return false;
    }
    // Noted only after success, so a failed backup is tried again even if nothing more is stored.
    backedUp_ = true;
    backedUpAt_ = changes_;
    return true;
}

void SaveStore::maybeBackup(double nowSeconds) {
    if (!lastBackup_) {
        // A start has nothing new to copy yet: the last session's backup holds this save.
        lastBackup_ = nowSeconds;
        return;
    }
    // With a first call at 5 s, the first backup is considered at 185 s. backupNow still makes no
    // copy if nothing has changed.
    if (nowSeconds - *lastBackup_ < kBackupIntervalSeconds) return;
    // A failed backup waits for the next interval too, so it cannot flood the log.
    lastBackup_ = nowSeconds;
    backupNow();
}

bool SaveStore::exportTo(const fs::path& dest) {
    std::string why;
    // Goes through the connection, so committed values that are still in the WAL are part of the
    // copy.
    if (!copyDatabase(db_, dest, &why)) {
        log_.write("save store: export to " + dest.string() + " failed: " + why);
        return false;
    }
    return true;
}

bool SaveStore::validate(const fs::path& candidate, std::string* why) {
    bool environmental = false;
    return checkCandidate(candidate, why, &environmental);
}

bool SaveStore::importFrom(const fs::path& candidate, std::string* why) {
    std::string reason;
    // Everything about the candidate is checked before the current save is touched.
    if (!validate(candidate, &reason)) {
        setWhy(why, reason);
        log_.write("save store: rejected " + candidate.string() + ": " + reason);
        return false;
    }
    {
        // Attached before BEGIN because SQLite does not attach a database inside a transaction.
        // Binding the name spares any quoting, and the scope finalizes the statement before the
        // next steps.
        Stmt attach;
        std::string name = candidate.string();
        int rc = sqlite3_prepare_v2(db_, "ATTACH DATABASE ?1 AS src", -1, &attach.s, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text(attach.s, 1, name.data(), static_cast<int>(name.size()),
                                   SQLITE_STATIC);
        if (rc == SQLITE_OK) rc = sqlite3_step(attach.s);
        if (rc != SQLITE_DONE) {
            reason = "cannot attach: " + dbError(db_, rc);
            setWhy(why, reason);
            log_.write("save store: import of " + candidate.string() + " failed: " + reason);
            return false;
        }
    }
    bool ok = exec("BEGIN IMMEDIATE", &reason);
    if (ok) {
        // Delete and insert share one transaction, so a failure at any point brings the old values
        // back through the rollback.
        ok = exec("DELETE FROM main.kv", &reason) &&
             exec(
                 "INSERT INTO main.kv(key, type, value) "
                 "SELECT key, type, CAST(value AS TEXT) FROM src.kv",
                 &reason) &&
             exec("COMMIT", &reason);
        if (!ok) {
            std::string ignored;
            exec("ROLLBACK", &ignored);
        }
    }
    std::string detachWhy;
    // Comes after the commit or rollback, as a database in use by a transaction cannot be
    // detached, and it runs on failure too so the name src is free for the next import.
    if (!exec("DETACH DATABASE src", &detachWhy))
        log_.write("save store: could not detach the imported copy: " + detachWhy);
    if (!ok) {
        setWhy(why, reason);
        log_.write("save store: import of " + candidate.string() + " failed: " + reason);
    }
    if (ok) {
        // The import replaced whatever was held.
        held_.clear();
        heldDeleteAll_ = false;
        ++changes_;
    }
    // The rows changed without passing through store, so the cache is read anew from the file;
    // after a failed import this simply gives the old values again.
    loadCommitted();
    return ok;
}

}  // namespace qm
