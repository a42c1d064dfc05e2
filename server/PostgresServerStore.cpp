/*
 * Keeps uploaded saves and the score table in PostgreSQL behind the ServerStore interface. Each
 * public operation hands a lambda to with(), which borrows a connection from the pool, runs the
 * lambda in one transaction, commits and returns the connection. The pool is the state shared
 * between threads, guarded by one mutex, and a caller waits when no connection is idle. The
 * constructor opens the connections and creates the tables before any operation can run, and a
 * database error reaches the caller as an exception.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pqxx/pqxx>
#include <stdexcept>
#include <type_traits>

#include "ServerStore.h"

namespace qm::server {

namespace {

// Wall-clock microseconds since the Unix epoch, the unit of the created and posted columns.
int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A fixed set of connections shared by the request threads; a broken one is replaced.
class PostgresServerStore : public ServerStore {
public:
    // A count below 1 still opens one connection, because take() would otherwise wait forever. A
    // failed connection or schema statement throws, and no store is built.
    PostgresServerStore(std::string connection, int n) : conninfo_(std::move(connection)) {
        for (int i = 0; i < (n < 1 ? 1 : n); ++i)
            free_.push_back(std::make_unique<pqxx::connection>(conninfo_));
        auto c = take();
        {
            // The inner block ends the transaction object before the connection goes back to the
            // pool. IF NOT EXISTS lets a restart run the same statements over existing tables.
            pqxx::work w(*c);
            w.exec(
                "CREATE TABLE IF NOT EXISTS saves(id BIGSERIAL PRIMARY KEY, tag TEXT NOT NULL, "
                "data BYTEA NOT NULL, created BIGINT NOT NULL)");
            w.exec("CREATE INDEX IF NOT EXISTS saves_tag ON saves(tag, id)");
            w.exec(
                "CREATE TABLE IF NOT EXISTS scores(uid BIGINT PRIMARY KEY, name TEXT NOT NULL, "
                "score DOUBLE PRECISION NOT NULL, scorestring TEXT NOT NULL, "
                "posted BIGINT NOT NULL)");
            // Has the same column order as the sort in topScores, so the top rows can be read from
            // the index.
            w.exec("CREATE INDEX IF NOT EXISTS scores_rank ON scores(score DESC, posted, uid)");
            w.commit();
        }
        give(std::move(c));
    }

    // Insert and trim share a transaction, so a failed trim also undoes the insert. With keep = 3
    // and ids 4, 7, 9 stored for the tag, a new id 12 leaves 7, 9 and 12. A keep of 0 would delete
    // the new copy too.
    int64_t putSave(const std::string& tag, const std::string& bytes, int keep) override {
        return with([&](pqxx::work& w) {
            // Sends the bytes as BYTEA rather than text, so zero bytes inside a save are kept.
            pqxx::binarystring data(bytes.data(), bytes.size());
            auto r = w.exec_params(
                "INSERT INTO saves(tag, data, created) VALUES($1, $2, $3) RETURNING id", tag, data,
                nowMicros());
            int64_t id = r[0][0].as<int64_t>();
            w.exec_params(
                "DELETE FROM saves WHERE tag = $1 AND id NOT IN "
                "(SELECT id FROM saves WHERE tag = $1 ORDER BY id DESC LIMIT $2)",
                tag, keep);
            return id;
        });
    }

    std::optional<std::string> getSave(const std::string& tag) override {
        return with([&](pqxx::work& w) -> std::optional<std::string> {
            auto r = w.exec_params("SELECT data FROM saves WHERE tag = $1 ORDER BY id DESC LIMIT 1",
                                   tag);
            // An unknown tag is a normal answer, told apart from an error, which throws.
            if (r.empty()) return std::nullopt;
            return pqxx::binarystring(r[0][0]).str();
        });
    }

    int countSaves(const std::string& tag) override {
        return with([&](pqxx::work& w) {
            return w.exec_params("SELECT count(*) FROM saves WHERE tag = $1", tag)[0][0].as<int>();
        });
    }

    // Holds one row per uid. A later post replaces the earlier one even when its score is lower,
    // and its new posted time puts it behind equal scores posted before.
    void putScore(const ScoreRow& s) override {
        with([&](pqxx::work& w) {
            w.exec_params(
                "INSERT INTO scores(uid, name, score, scorestring, posted) "
                "VALUES($1, $2, $3, $4, $5) ON CONFLICT(uid) DO UPDATE SET name = excluded.name, "
                "score = excluded.score, scorestring = excluded.scorestring, "
                "posted = excluded.posted",
                s.uid, s.name, s.score, s.scorestring, nowMicros());
            // A dummy value, because with() stores the lambda's result in a variable and void
            // cannot be stored.
            return 0;
        });
    }

    std::vector<ScoreRow> topScores(int limit) override {
        return with([&](pqxx::work& w) {
            // Equal scores rank by earlier post, then by uid, so the order is the same on every
            // call.
            auto r = w.exec_params(
                "SELECT uid, name, score, scorestring FROM scores "
                "ORDER BY score DESC, posted, uid LIMIT $1",
                limit);
            std::vector<ScoreRow> out;
            for (const auto& row : r)
                out.push_back({row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<double>(),
                               row[3].as<std::string>()});
            return out;
        });
    }

private:
    template <class Fn>
    std::invoke_result_t<Fn, pqxx::work&> with(Fn fn) {
        auto c = take();
        try {
            if (!c->is_open()) {
                // Opened into a separate pointer first: if connecting throws, c still holds the
                // old closed connection, and the handler returns that, so the pool does not
                // shrink.
                auto fresh = std::make_unique<pqxx::connection>(conninfo_);
                c = std::move(fresh);
            }
            pqxx::work w(*c);
            auto result = fn(w);
            w.commit();
            give(std::move(c));
            return result;
        } catch (...) {
            // A broken connection goes back closed and is reopened by its next user.
            give(std::move(c));
            throw;
        }
    }
    // Waits without a time limit until a connection is idle. The caller then owns it and must hand
    // it back through give().
    std::unique_ptr<pqxx::connection> take() {
        std::unique_lock<std::mutex> g(m_);
        cv_.wait(g, [this] { return !free_.empty(); });
        auto c = std::move(free_.back());
        free_.pop_back();
        return c;
    }
    void give(std::unique_ptr<pqxx::connection> c) {
        {
            std::lock_guard<std::mutex> g(m_);
            free_.push_back(std::move(c));
        }
        // One returned connection can serve one waiter, and notifying after the unlock lets that
        // waiter take the mutex at once.
        cv_.notify_one();
    }

    std::string conninfo_;
    std::mutex m_;
    std::condition_variable cv_;
    // Holds only idle connections; a borrowed one belongs to its borrower until give().
    std::vector<std::unique_ptr<pqxx::connection>> free_;
};

}  // namespace

std::unique_ptr<ServerStore> openPostgresStore(const std::string& connection, int connections) {
    return std::make_unique<PostgresServerStore>(connection, connections);
}

}  // namespace qm::server
