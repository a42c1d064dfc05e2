#include "platform/store/SaveStore.h"

#include "platform/store/Encoding.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <set>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr double kBackupIntervalSeconds = 180.0;
constexpr size_t kMaxKeys = 200000;
constexpr size_t kMaxValueBytes = 1 << 16;
// Amounts the game can reach stay far below the largest double; content prices end at 1e300.
constexpr double kLargestStoredAmount = 1e305;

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

fs::path withSuffix(const fs::path& p, const std::string& suffix) {
    return fs::path(p.string() + suffix);
}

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
    ~Conn() {
        if (db) sqlite3_close(db);
    }
};

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() {
        if (s) sqlite3_finalize(s);
    }
};

int openDb(const fs::path& p, int flags, Conn& c) {
    int rc = sqlite3_open_v2(p.c_str(), &c.db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(c.db, 1);
        sqlite3_busy_timeout(c.db, 2000);
    }
    return rc;
}

// PRAGMA quick_check; also catches files that are not SQLite at all.
bool quickCheck(sqlite3* db, std::string* why) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the file: " + dbError(db, rc));
        return false;
    }
    std::string first;
    bool gotRow = false;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        if (!gotRow) {
            const unsigned char* t = sqlite3_column_text(st.s, 0);
            first = t ? reinterpret_cast<const char*>(t) : "";
            gotRow = true;
        }
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "integrity check failed: " + dbError(db, rc));
        return false;
    }
    if (!gotRow || first != "ok") {
        setWhy(why, "integrity check failed: " + first);
        return false;
    }
    return true;
}

// 1: kv with the right columns; 0: no kv table; -1: wrong schema or unreadable.
int schemaState(sqlite3* db, std::string* why) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('kv')", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        return -1;
    }
    std::set<std::string> cols;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st.s, 0);
        if (t) cols.insert(reinterpret_cast<const char*>(t));
    }
    if (rc != SQLITE_DONE) {
        setWhy(why, "cannot read the schema: " + dbError(db, rc));
        return -1;
    }
    if (cols.empty()) {
        setWhy(why, "no kv table");
        return 0;
    }
    if (cols != std::set<std::string>{"key", "type", "value"}) {
        setWhy(why, "kv table has the wrong columns");
        return -1;
    }
    Stmt bad;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM kv WHERE type NOT IN (0, 1, 2)", -1, &bad.s,
                            nullptr);
    if (rc != SQLITE_OK || (rc = sqlite3_step(bad.s)) != SQLITE_ROW) {
        setWhy(why, "cannot read the kv table: " + dbError(db, rc));
        return -1;
    }
    if (sqlite3_column_int64(bad.s, 0) != 0) {
        setWhy(why, "kv table holds unknown value types");
        return -1;
    }
    return 1;
}

// Validation gives up after this long: a save is small, so more means a crafted file.
constexpr std::chrono::seconds kValidateTime{3};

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
        std::string key(k ? reinterpret_cast<const char*>(k) : "",
                        static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        int type = sqlite3_column_int(st.s, 1);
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

void removeSideFiles(const fs::path& db) {
    std::error_code ec;
    for (const char* s : {"-wal", "-shm", "-journal"}) fs::remove(withSuffix(db, s), ec);
}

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
        int step = sqlite3_backup_step(b, -1);
        int fin = sqlite3_backup_finish(b);
        if (step != SQLITE_DONE || fin != SQLITE_OK) {
            setWhy(why, "backup failed: " + dbError(out.db, step != SQLITE_DONE ? step : fin));
            sqlite3_close(out.db);
            out.db = nullptr;
            fs::remove(tmp, ec);
            return false;
        }
        rc = sqlite3_close(out.db);
        out.db = nullptr;
        if (rc != SQLITE_OK) {
            setWhy(why, "closing the copy failed: " + std::string(sqlite3_errstr(rc)));
            fs::remove(tmp, ec);
            return false;
        }
    }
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

// Sound enough to keep: passes the integrity check and, when it has a kv table, that
// table has the right shape.
bool existingFileSound(const fs::path& file, std::string* why) {
    Conn c;
    int rc = openDb(file, SQLITE_OPEN_READWRITE, c);
    if (rc != SQLITE_OK) {
        setWhy(why, "cannot open: " + dbError(c.db, rc));
        return false;
    }
    if (!quickCheck(c.db, why)) return false;
    return schemaState(c.db, why) >= 0;
}

// Moves a damaged file (and its WAL) to "<file>.damaged-<n>"; returns the new name.
fs::path moveAside(const fs::path& file, std::string* why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = withSuffix(file, ".damaged-" + std::to_string(n));
        if (fs::exists(target, ec)) continue;
        fs::rename(file, target, ec);
        if (ec) {
            setWhy(why, ec.message());
            return {};
        }
        if (fs::exists(withSuffix(file, "-wal"), ec))
            fs::rename(withSuffix(file, "-wal"), withSuffix(target, "-wal"), ec);
        removeSideFiles(file);
        return target;
    }
    setWhy(why, "too many damaged copies");
    return {};
}

}  // namespace

SaveStore::SaveStore(fs::path file, Log& log, int lockFd)
    : path_(std::move(file)), log_(log), lockFd_(lockFd) {}

SaveStore::~SaveStore() {
    std::string why;
    if (!disconnect(&why)) log_.write("save store: " + why);
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the flock
}

bool SaveStore::disconnect(std::string* why) {
    for (auto*& s : upsert_) {
        if (s) sqlite3_finalize(s);
        s = nullptr;
    }
    if (select_) sqlite3_finalize(select_);
    if (exists_) sqlite3_finalize(exists_);
    select_ = exists_ = nullptr;
    if (!db_) return true;
    int rc = sqlite3_close(db_);
    db_ = nullptr;
    if (rc != SQLITE_OK) {
        setWhy(why, "closing " + path_.string() + " failed: " + sqlite3_errstr(rc));
        return false;
    }
    return true;
}

std::unique_ptr<SaveStore> SaveStore::open(const fs::path& file, Log& log, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    fs::path lockPath = withSuffix(file, ".lock");
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        setWhy(error, "cannot create lock file " + lockPath.string() + ": " + std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        setWhy(error, err == EWOULDBLOCK
                          ? std::string("save file is in use by another game process")
                          : "cannot lock " + lockPath.string() + ": " + std::strerror(err));
        return nullptr;
    }
    std::unique_ptr<SaveStore> s(new SaveStore(file, log, fd));

    std::string why;
    if (fs::exists(file, ec) && !existingFileSound(file, &why)) {
        std::string moveWhy;
        fs::path aside = moveAside(file, &moveWhy);
        if (aside.empty()) {
            std::string msg =
                "save file is damaged (" + why + ") and cannot be moved aside: " + moveWhy;
            setWhy(error, msg);
            log.write("save store: " + msg);
            return nullptr;
        }
        fs::path bak = withSuffix(file, ".bak");
        std::string bakWhy = "no backup";
        bool restored = false;
        if (fs::exists(bak, ec) && validate(bak, &bakWhy)) {
            Conn b;
            if (openDb(bak, SQLITE_OPEN_READONLY, b) == SQLITE_OK)
                restored = copyDatabase(b.db, file, &bakWhy);
            else
                bakWhy = "cannot open the backup";
        }
        if (restored) {
            log.write("save file was damaged (" + why + "); moved to " + aside.string() +
                      " and restored from backup");
            s->notice_ = "Your save was damaged and has been restored from its backup.";
        } else {
            log.write("save file was damaged (" + why + "); moved to " + aside.string() +
                      "; backup not usable (" + bakWhy + "), starting a new empty save");
            s->notice_ =
                "Your save was damaged and no backup could be read, so a new game "
                "has started. The damaged file was kept as " +
                aside.filename().string() + ".";
        }
    }

    if (!s->connect(error)) return nullptr;
    return s;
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

bool SaveStore::connect(std::string* error) {
    Conn c;
    int rc = openDb(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, c);
    if (rc != SQLITE_OK) {
        setWhy(error, "cannot open " + path_.string() + ": " + dbError(c.db, rc));
        return false;
    }
    db_ = c.db;
    c.db = nullptr;

    Stmt jm;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &jm.s, nullptr);
    if (rc != SQLITE_OK || (rc = sqlite3_step(jm.s)) != SQLITE_ROW) {
        setWhy(error, "cannot set WAL journal on " + path_.string() + ": " + dbError(db_, rc));
        return false;
    }
    const unsigned char* mode = sqlite3_column_text(jm.s, 0);
    if (!mode || std::strcmp(reinterpret_cast<const char*>(mode), "wal") != 0) {
        setWhy(error, "WAL journal not available on " + path_.string());
        return false;
    }
    std::string why;
    if (!exec("PRAGMA synchronous=NORMAL", &why) || !exec(kCreateTable, &why)) {
        setWhy(error, "cannot prepare " + path_.string() + ": " + why);
        return false;
    }
    for (int t = 0; t < 3; ++t) {
        rc = sqlite3_prepare_v3(db_, kUpsert[t], -1, SQLITE_PREPARE_PERSISTENT, &upsert_[t],
                                nullptr);
        if (rc != SQLITE_OK) {
            setWhy(error, "cannot prepare store statement: " + dbError(db_, rc));
            return false;
        }
    }
    rc = sqlite3_prepare_v3(db_, "SELECT type, value FROM kv WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "SELECT 1 FROM kv WHERE key = ?1", -1,
                                SQLITE_PREPARE_PERSISTENT, &exists_, nullptr);
    if (rc != SQLITE_OK) {
        setWhy(error, "cannot prepare load statement: " + dbError(db_, rc));
        return false;
    }
    return true;
}

void SaveStore::store(sqlite3_stmt* stmt, const std::string& key, const std::string& value) {
    int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        rc =
            sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    int resetRc = sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE || resetRc != SQLITE_OK) {
        actionFailed_ = true;
        log_.write("save store: could not store key \"" + key +
                   "\": " + dbError(db_, rc != SQLITE_DONE ? rc : resetRc));
    }
}

SaveStore::Transaction::Transaction(SaveStore& store)
    : store_(store), uncaught_(std::uncaught_exceptions()) {
    store_.beginAction();
}

SaveStore::Transaction::~Transaction() {
    store_.endAction(std::uncaught_exceptions() > uncaught_);
}

void SaveStore::beginAction() {
    if (depth_++ > 0) return;
    actionFailed_ = false;
    std::string why;
    actionOpen_ = exec("BEGIN IMMEDIATE", &why);
    if (!actionOpen_) log_.write("save store: could not start an action: " + why);
}

void SaveStore::endAction(bool unwinding) {
    if (--depth_ > 0 || !actionOpen_) return;
    actionOpen_ = false;
    std::string why;
    bool commit = !unwinding && !actionFailed_;
    if (commit && exec("COMMIT", &why)) return;
    if (commit) log_.write("save store: could not commit an action: " + why);
    // SQLite may already have rolled back by itself after an I/O or full-disk error.
    if (!sqlite3_get_autocommit(db_) && !exec("ROLLBACK", &why))
        log_.write("save store: could not roll back: " + why);
    log_.write("save store: an action was rolled back; none of its values were stored");
}

void SaveStore::setInt(const std::string& key, int32_t v) {
    store(upsert_[0], key, std::to_string(v));
}

void SaveStore::setFloat(const std::string& key, float v) {
    // Shortest text that reads back as the same float, e.g. "0.3".
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    store(upsert_[1], key, std::string(buf, res.ptr));
}

void SaveStore::setString(const std::string& key, const std::string& v) {
    store(upsert_[2], key, v);
}

std::optional<std::string> SaveStore::load(const std::string& key, Type want) {
    int rc = sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_);
    int storedType = -1;
    std::string value;
    if (rc == SQLITE_ROW) {
        storedType = sqlite3_column_int(select_, 0);
        const unsigned char* t = sqlite3_column_text(select_, 1);
        value.assign(t ? reinterpret_cast<const char*>(t) : "",
                     static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc) +
                   "; using " + defaultText(want));
        return std::nullopt;
    }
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
    int rc = sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(select_);
    int t = rc == SQLITE_ROW ? sqlite3_column_int(select_, 0) : -1;
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc));
    if (t < 0 || t > 2) return std::nullopt;
    return static_cast<Type>(t);
}

bool SaveStore::exists(const std::string& key) {
    int rc = sqlite3_bind_text(exists_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_step(exists_);
    sqlite3_reset(exists_);
    sqlite3_clear_bindings(exists_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log_.write("save store: could not read key \"" + key + "\": " + dbError(db_, rc));
    return rc == SQLITE_ROW;
}

std::vector<std::string> SaveStore::keys() {
    std::vector<std::string> out;
    Stmt st;
    int rc = sqlite3_prepare_v2(db_, "SELECT key FROM kv ORDER BY key", -1, &st.s, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st.s, 0);
            out.emplace_back(t ? reinterpret_cast<const char*>(t) : "",
                             static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
        }
    }
    if (rc != SQLITE_DONE) log_.write("save store: could not list keys: " + dbError(db_, rc));
    return out;
}

void SaveStore::deleteAll() {
    std::string why;
    if (!exec("DELETE FROM kv", &why)) log_.write("save store: could not delete the save: " + why);
    fs::path bak = withSuffix(path_, ".bak");
    std::error_code ec;
    fs::remove(bak, ec);
    removeSideFiles(bak);
    lastBackup_.reset();
}

namespace {

// Writes a complete store file holding exactly the values, durable before it returns.
bool writeFresh(const fs::path& file, const std::vector<SaveStore::Seed>& values,
                std::string* why) {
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
    if (!run("PRAGMA synchronous=FULL") || !run(kCreateTable) || !run("BEGIN")) return false;
    for (const SaveStore::Seed& v : values) {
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
        removeSideFiles(path_);
        fs::rename(fresh, path_, ec);
        if (ec) {
            ok = false;
            reason = "cannot rename " + fresh.string() + ": " + ec.message();
        }
    }
    syncDirectory(path_.parent_path());
    std::string connectWhy;
    if (!connect(&connectWhy)) {
        log_.write("save store: cannot reopen " + path_.string() + ": " + connectWhy);
        return fail(ok ? connectWhy : reason);
    }
    if (!ok) {
        fs::remove(fresh, ec);
        return fail(reason);
    }
    // The rolling backup follows the new save; the old one stays as "before-reset".
    lastBackup_.reset();
    backupNow();
    return true;
}

bool SaveStore::backupNow() {
    std::string why;
    if (!copyDatabase(db_, withSuffix(path_, ".bak"), &why)) {
        log_.write("save store: backup of " + path_.string() + " failed: " + why);
        return false;
    }
    return true;
}

void SaveStore::maybeBackup(double nowSeconds) {
    if (lastBackup_ && nowSeconds - *lastBackup_ < kBackupIntervalSeconds) return;
    // A failed backup waits for the next interval too, so it cannot flood the log.
    lastBackup_ = nowSeconds;
    backupNow();
}

bool SaveStore::exportTo(const fs::path& dest) {
    std::string why;
    if (!copyDatabase(db_, dest, &why)) {
        log_.write("save store: export to " + dest.string() + " failed: " + why);
        return false;
    }
    return true;
}

bool SaveStore::validate(const fs::path& candidate, std::string* why) {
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
        return false;
    }
    // A crafted file can make any query run without end; every check shares one deadline.
    auto deadline = std::chrono::steady_clock::now() + kValidateTime;
    sqlite3_progress_handler(
        c.db, 1000,
        [](void* d) -> int {
            return std::chrono::steady_clock::now() >
                   *static_cast<std::chrono::steady_clock::time_point*>(d);
        },
        &deadline);
    if (!quickCheck(c.db, why)) return false;
    if (!onlyTheStoreTable(c.db, why)) return false;
    if (schemaState(c.db, why) != 1) return false;
    return valuesUsable(c.db, why);
}

bool SaveStore::importFrom(const fs::path& candidate, std::string* why) {
    std::string reason;
    if (!validate(candidate, &reason)) {
        setWhy(why, reason);
        log_.write("save store: rejected " + candidate.string() + ": " + reason);
        return false;
    }
    {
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
    if (!exec("DETACH DATABASE src", &detachWhy))
        log_.write("save store: could not detach the imported copy: " + detachWhy);
    if (!ok) {
        setWhy(why, reason);
        log_.write("save store: import of " + candidate.string() + " failed: " + reason);
    }
    return ok;
}

}  // namespace qm
