#pragma once
// Typed key-value file on SQLite. Every store commits before it returns, so a killed
// game loses nothing it was told was stored. Also serves the preference store, on a
// second file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qm {

class SaveStore {
public:
    enum class Type { Int, Float, Text };

    // Opens, creating if needed. A damaged file is moved aside and the backup restored
    // (or a new empty store started), with one log line. Fails, with *error set and
    // nullptr returned, when another process holds the file or no usable store can be
    // made.
    static std::unique_ptr<SaveStore> open(const std::filesystem::path& file, Log& log,
                                           std::string* error = nullptr);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The log this store reports to, for the game's own checks of stored values.
    Log& log() { return log_; }
    // What the player should be told about a repair made at open ("" when none).
    const std::string& recoveryNotice() const { return notice_; }

    // Groups the stores of one player action into one commit: nothing of it is durable
    // until the outermost scope ends, and a kill before then keeps none of it. Scopes
    // nest; if any store inside failed, or the scope ends by an exception, the whole
    // action is rolled back.
    class Transaction {
    public:
        explicit Transaction(SaveStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SaveStore& store_;
        int uncaught_;
    };
    bool inTransaction() const { return depth_ > 0; }

    // Each replaces the key's value and type, committed on return (or with the
    // enclosing transaction).
    void setInt(const std::string& key, int32_t v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);

    // Missing key: the default. A key of another type: one log line and the default.
    int32_t getInt(const std::string& key);
    float getFloat(const std::string& key);
    std::string getString(const std::string& key);
    bool exists(const std::string& key);
    std::optional<Type> typeOf(const std::string& key);
    std::vector<std::string> keys();  // sorted

    // Removes every key and the backup; the file stays open for the fresh save.
    void deleteAll();

    // One value of a whole new save, in the store's own text form.
    struct Seed {
        std::string key;
        Type type;
        std::string value;
        static Seed ofInt(std::string key, int32_t v) {
            return {std::move(key), Type::Int, std::to_string(v)};
        }
        static Seed ofText(std::string key, std::string v) {
            return {std::move(key), Type::Text, std::move(v)};
        }
    };
    // Replaces the whole save with exactly these values in one atomic step: the new file
    // is written complete beside the old one and renamed over it, and the old file is kept
    // as "<file>.before-reset". A kill at any moment leaves either the old save or the new
    // one, never neither. Refused inside a transaction. On failure the old save stays.
    bool replaceWith(const std::vector<Seed>& values, std::string* why = nullptr);
    // Consistent copy into "<file>.bak", never left half written.
    bool backupNow();
    // Backs up on the first call and then at most every 180 s of nowSeconds.
    void maybeBackup(double nowSeconds);
    // Consistent single-file copy, for cloud upload.
    bool exportTo(const std::filesystem::path& dest);
    // Opens read-only, checks integrity and schema.
    static bool validate(const std::filesystem::path& candidate, std::string* why = nullptr);
    // Replaces all content with the candidate's in one transaction; on failure nothing
    // changes.
    bool importFrom(const std::filesystem::path& candidate, std::string* why = nullptr);

private:
    SaveStore(std::filesystem::path file, Log& log, int lockFd);
    bool connect(std::string* error);
    // Finalizes the statements and closes the connection (checkpointing the WAL).
    bool disconnect(std::string* why);
    void store(sqlite3_stmt* stmt, const std::string& key, const std::string& value);
    // Value text of key if stored as `want`; logs a mismatch.
    std::optional<std::string> load(const std::string& key, Type want);
    bool exec(const char* sql, std::string* why = nullptr);
    void beginAction();
    void endAction(bool unwinding);

    std::filesystem::path path_;
    Log& log_;
    int lockFd_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_[3] = {nullptr, nullptr, nullptr};
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* exists_ = nullptr;
    std::optional<double> lastBackup_;
    std::string notice_;
    int depth_ = 0;
    bool actionFailed_ = false;
    bool actionOpen_ = false;  // BEGIN succeeded for the outermost scope
};

}  // namespace qm
