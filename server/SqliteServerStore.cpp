/*
 * Keeps cloud saves and scores in one SQLite file, behind the ServerStore interface. Writes go
 * through a single connection: a mutex admits one writer, and putSave also runs inside a Tx so
 * that its two statements succeed or fail together. Reads borrow a read-only connection from a
 * pool through Reader and give it back when the scope ends. Both sides run their SQL through Stmt,
 * which turns SQLite errors into std::runtime_error. The constructor must finish the write side
 * first, because read-only connections can create neither the file nor the tables.
 */
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "ServerStore.h"

namespace qm::server {

namespace {

int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Owns one prepared statement. The binders return *this, so a whole statement can be built, bound
// and run as a temporary in one expression. Copying is deleted because two owners would finalize
// the same handle.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive
        // the call.
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& blob(int i, const std::string& v) {
        sqlite3_bind_blob(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& integer(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    Stmt& real(int i, double v) {
        sqlite3_bind_double(s_, i, v);
        return *this;
    }
    // True while there is a row to read, false once the statement is done. Any other result
    // throws, including a lock still busy after the timeout.
    bool row() {
        int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    void run() {
        while (row()) {
        }
    }
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

class SqliteServerStore : public ServerStore {
public:
    explicit SqliteServerStore(const std::string& file, int readers) {
        if (sqlite3_open_v2(file.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which carries the message and must be
            // closed. It is null only when SQLite could not allocate it.
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + file + ": " + why);
        }
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA journal_mode=WAL");
        // An acknowledged upload or score survives a power cut too.
        exec("PRAGMA synchronous=FULL");
        // AUTOINCREMENT never reuses an id, even after deletes, so the highest id under a tag is
        // the newest copy.
        exec(
            "CREATE TABLE IF NOT EXISTS saves(id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "tag TEXT NOT NULL, data BLOB NOT NULL, created INTEGER NOT NULL)");
        exec("CREATE INDEX IF NOT EXISTS saves_tag ON saves(tag, id)");
        exec(
            "CREATE TABLE IF NOT EXISTS scores(uid INTEGER PRIMARY KEY, name TEXT NOT NULL, "
            "score REAL NOT NULL, scorestring TEXT NOT NULL, posted INTEGER NOT NULL)");
        // Matches the ORDER BY in topScores, so the best rows can be read off the index without
        // sorting the table.
        exec("CREATE INDEX IF NOT EXISTS scores_rank ON scores(score DESC, posted, uid)");
        // Reads get connections of their own: in WAL mode they never wait for a write.
        for (int i = 0; i < (readers < 1 ? 1 : readers); ++i) {
            sqlite3* r = nullptr;
            // NOMUTEX drops SQLite's own locking on the connection. That relies on Reader lending
            // each one to a single thread at a time.
            if (sqlite3_open_v2(file.c_str(), &r, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK) {
                sqlite3_close(r);
                throw std::runtime_error("cannot open " + file + " for reading");
            }
            sqlite3_busy_timeout(r, 5000);
            readers_.push_back(r);
        }
    }
    ~SqliteServerStore() override {
        for (sqlite3* r : readers_) sqlite3_close(r);
        sqlite3_close(db_);
    }

    // Inserts the copy, then prunes, in one transaction. With keep = 2 and copies 4 and 7 stored,
    // a new copy 9 leaves 7 and 9 and deletes 4.
    int64_t putSave(const std::string& tag, const std::string& bytes, int keep) override {
        // Taken before the transaction opens, so it is released only after Tx has committed or
        // rolled back.
        std::lock_guard<std::mutex> g(m_);
        Tx tx(*this);
        Stmt(db_, "INSERT INTO saves(tag, data, created) VALUES(?1, ?2, ?3)")
            .text(1, tag)
            .blob(2, bytes)
            .integer(3, nowMicros())
            .run();
        // The last rowid belongs to the connection, so it must be read while the lock keeps other
        // inserts off db_.
        int64_t id = sqlite3_last_insert_rowid(db_);
        Stmt(db_,
             "DELETE FROM saves WHERE tag = ?1 AND id NOT IN "
             "(SELECT id FROM saves WHERE tag = ?1 ORDER BY id DESC LIMIT ?2)")
            .text(1, tag)
            .integer(2, keep)
            .run();
        tx.commit();
        return id;
    }

    std::optional<std::string> getSave(const std::string& tag) override {
        // Declared before the statement, so the statement is finalized before the connection
        // returns to the pool.
        Reader rd(*this);
        Stmt s(rd.db, "SELECT data FROM saves WHERE tag = ?1 ORDER BY id DESC LIMIT 1");
        s.text(1, tag);
        if (!s.row()) return std::nullopt;
        const void* p = sqlite3_column_blob(s.get(), 0);
        int n = sqlite3_column_bytes(s.get(), 0);
        // Built from pointer and length because the bytes may contain zeros, and copied because
        // the column's memory goes with the statement.
        return std::string(static_cast<const char*>(p), static_cast<size_t>(n));
    }

    int countSaves(const std::string& tag) override {
        Reader rd(*this);
        Stmt s(rd.db, "SELECT count(*) FROM saves WHERE tag = ?1");
        s.text(1, tag);
        return s.row() ? sqlite3_column_int(s.get(), 0) : 0;
    }

    // Replaces the player's row even when the new score is lower. The fresh posted time places it
    // behind equal scores posted earlier.
    void putScore(const ScoreRow& r) override {
        std::lock_guard<std::mutex> g(m_);
        Stmt(db_,
             "INSERT INTO scores(uid, name, score, scorestring, posted) VALUES(?1, ?2, ?3, ?4, ?5) "
             "ON CONFLICT(uid) DO UPDATE SET name = excluded.name, score = excluded.score, "
             "scorestring = excluded.scorestring, posted = excluded.posted")
            .integer(1, r.uid)
            .text(2, r.name)
            .real(3, r.score)
            .text(4, r.scorestring)
            .integer(5, nowMicros())
            .run();
    }

    std::vector<ScoreRow> topScores(int limit) override {
        Reader rd(*this);
        Stmt s(rd.db,
               "SELECT uid, name, score, scorestring FROM scores "
               "ORDER BY score DESC, posted, uid LIMIT ?1");
        s.integer(1, limit);
        std::vector<ScoreRow> out;
        while (s.row()) {
            ScoreRow r;
            r.uid = sqlite3_column_int64(s.get(), 0);
            r.name = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
            r.score = sqlite3_column_double(s.get(), 2);
            r.scorestring = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 3));
            out.push_back(std::move(r));
        }
        return out;
    }

private:
    // Lends one reading connection for a scope.
    struct Reader {
        explicit Reader(SqliteServerStore& s) : s_(s) {
            // Blocks until a connection is free. The predicate is checked again after every
            // wakeup, so a spurious one cannot pop from an empty vector.
            std::unique_lock<std::mutex> g(s_.readMutex_);
            s_.readFree_.wait(g, [this] { return !s_.readers_.empty(); });
            db = s_.readers_.back();
            s_.readers_.pop_back();
        }
        ~Reader() {
            {
                std::lock_guard<std::mutex> g(s_.readMutex_);
                s_.readers_.push_back(db);
            }
            s_.readFree_.notify_one();
        }
        SqliteServerStore& s_;
        sqlite3* db = nullptr;
    };
    struct Tx {
        // IMMEDIATE takes the write lock up front, so waiting for another process happens here and
        // not halfway through the transaction.
        explicit Tx(SqliteServerStore& s) : s_(s) { s_.exec("BEGIN IMMEDIATE"); }
        ~Tx() {
            // Calls sqlite3_exec directly, since exec() throws and a destructor must not.
            if (!done_) sqlite3_exec(s_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void commit() {
            s_.exec("COMMIT");
            // Set only after COMMIT succeeds, so a failed commit is still rolled back.
            done_ = true;
        }
        SqliteServerStore& s_;
        bool done_ = false;
    };
    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied before sqlite3_free releases it.
            std::string why = err ? err : "unknown error";
            sqlite3_free(err);
            throw std::runtime_error("sqlite: " + why);
        }
    }
    sqlite3* db_ = nullptr;
    std::mutex m_;  // one writer at a time
    std::mutex readMutex_;
    std::condition_variable readFree_;
    std::vector<sqlite3*> readers_;
};

}  // namespace

std::unique_ptr<ServerStore> openSqliteStore(const std::string& file, int readers) {
    return std::make_unique<SqliteServerStore>(file, readers);
}

}  // namespace qm::server
