#pragma once
// Where the server keeps cloud copies and scores: SQLite (one file) or PostgreSQL
// (shared by several server processes). Every statement is parameterised.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm::server {

struct ScoreRow {
    int64_t uid = 0;
    std::string name;
    double score = 0;
    std::string scorestring;
};

class ServerStore {
public:
    virtual ~ServerStore() = default;
    // Files a new copy under tag and keeps only the newest `keep` copies of it; returns the
    // copy's number.
    virtual int64_t putSave(const std::string& tag, const std::string& bytes, int keep) = 0;
    // The newest copy, if any.
    virtual std::optional<std::string> getSave(const std::string& tag) = 0;
    // How many copies the tag holds (for operators and tests).
    virtual int countSaves(const std::string& tag) = 0;
    // One row per unique id: a new post replaces the player's row.
    virtual void putScore(const ScoreRow& row) = 0;
    // Best first; equal scores in the order they were posted.
    virtual std::vector<ScoreRow> topScores(int limit) = 0;
};

// Opens (creating) an SQLite file in WAL mode, with one writing connection and `readers`
// reading ones; throws std::runtime_error on failure.
std::unique_ptr<ServerStore> openSqliteStore(const std::string& file, int readers = 4);
// Connects `connections` times to PostgreSQL; throws on failure.
std::unique_ptr<ServerStore> openPostgresStore(const std::string& connection, int connections);

}  // namespace qm::server
