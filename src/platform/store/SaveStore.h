#pragma once
// Typed key-value file on SQLite. Every store commits before it returns, so a killed
// game loses nothing it was told was stored. Also serves the preference store, on a
// second file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qm {

class SaveStore {
public:
    enum class Type { Int, Float, Text };

    // Opens, creating if needed. A file that is not a save (empty, not SQLite, no store
    // table, damaged pages, a folder, a link to nothing) is moved aside and the newest good
    // backup generation restored, or a new empty store started when none is good; a missing
    // file with a backup beside it is restored too. Trouble that is not damage (full disk,
    // read-only file or folder, no permission, locked) never moves anything: a readable save
    // opens read-only and its stores are held (see failure()). Fails, with *error set and
    // nullptr returned, when another process holds the file or no usable store can be made.
    static std::unique_ptr<SaveStore> open(const std::filesystem::path& file, Log& log,
                                           std::string* error = nullptr);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The log this store reports to, for the game's own checks of stored values.
    Log& log() { return log_; }
    // What open had to do with a damaged or missing file.
    enum class Recovery { None, Restored, NewGame };
    Recovery recovery() const { return recovery_; }

    // Why stores are not reaching the file right now. While it is not None every stored
    // value is held in memory (reads see it) and written by the next successful retry.
    enum class Failure { None, Full, ReadOnly, Busy, Other };
    Failure failure() const { return failure_; }
    size_t heldCount() const { return held_.size(); }
    // Writes every held value in one commit; true when nothing is held any more.
    bool retryHeld();
    // retryHeld at most every few seconds of nowSeconds.
    void maybeRetry(double nowSeconds);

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

    // Removes every key and every backup; the file stays open for the fresh save.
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
    // Consistent copy into "<file>.bak", never left half written, when the save changed
    // since this session's last backup. The first backup of a session first moves the
    // older generations on ("<file>.bak" to "<file>.bak-2" to "<file>.bak-3"), so a bad
    // copy can never take the previous sessions' ones with it.
    bool backupNow();
    // Backs up at most every 180 s of nowSeconds; the first call only starts the count.
    void maybeBackup(double nowSeconds);
    // Backup generation n (1 is the newest).
    std::filesystem::path backupPath(int n) const;
    static constexpr int kBackupGenerations = 3;
    // Consistent single-file copy, for cloud upload.
    bool exportTo(const std::filesystem::path& dest);
    // Opens read-only, checks integrity and schema.
    static bool validate(const std::filesystem::path& candidate, std::string* why = nullptr);
    // Replaces all content with the candidate's in one transaction; on failure nothing
    // changes.
    bool importFrom(const std::filesystem::path& candidate, std::string* why = nullptr);

private:
    enum class Opened { Ok, Damaged, Failed };
    // A held value: its type and its text.
    struct Held {
        Type type;
        std::string value;
    };

    SaveStore(std::filesystem::path file, Log& log, int lockFd);
    bool openChecked(std::string* error);
    // Opens path_ read-write; with checkContent, first checks that it is a whole save.
    Opened connectTo(bool checkContent, std::string* why);
    bool connect(std::string* error);
    // The save cannot be written: open it for reading and hold every store.
    bool connectReadOnly(const std::string& trouble, std::string* error);
    // Moves the damaged file aside (when there is one) and restores the newest good backup.
    bool recover(const std::string& damage, bool setAside, std::string* error);
    void noteFailure(int rc, const std::string& what);
    const Held* heldValue(const std::string& key) const;
    void hold(const std::string& key, Type type, std::string value);
    // Finalizes the statements and closes the connection (checkpointing the WAL).
    bool disconnect(std::string* why);
    void store(Type type, const std::string& key, std::string value);
    // Value text of key if stored as `want`; logs a mismatch.
    std::optional<std::string> load(const std::string& key, Type want);
    // What the file holds for key: SQLITE_ROW (with *out), SQLITE_DONE when it holds
    // nothing, else the error of the read.
    int readStored(const std::string& key, Held* out);
    // Reads every committed value into memory, so reads never go to the file; on failure
    // reads fall back to the file, one statement each.
    void loadCommitted();
    void committed(const std::string& key, const Held& v);
    bool exec(const char* sql, std::string* why = nullptr);
    void beginAction();
    void openAction();
    void endAction(bool unwinding);

    std::filesystem::path path_;
    Log& log_;
    int lockFd_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_[3] = {nullptr, nullptr, nullptr};
    sqlite3_stmt* select_ = nullptr;
    // Every value the file holds (no other process writes it: the lock file), kept as the
    // commits reach the file. Valid while haveCommitted_.
    std::unordered_map<std::string, Held> committed_;
    bool haveCommitted_ = false;
    std::optional<double> lastBackup_;
    std::optional<double> lastRetry_;
    Recovery recovery_ = Recovery::None;
    Failure failure_ = Failure::None;
    bool readOnly_ = false;  // the connection cannot write; reconnect before a retry
    // Stores that did not reach the file, newest value per key, and whether the whole
    // save was deleted before them.
    std::map<std::string, Held> held_;
    bool heldDeleteAll_ = false;
    // Every store of the open action, in order: held if the action cannot commit.
    std::vector<std::pair<std::string, Held>> actionLog_;
    uint64_t changes_ = 0;     // commits that reached the file
    uint64_t backedUpAt_ = 0;  // changes_ at this session's last backup
    bool backedUp_ = false;    // a backup was made in this session
    int depth_ = 0;
    bool actionFailed_ = false;
    bool actionOpen_ = false;   // BEGIN succeeded for the outermost scope
    bool actionTried_ = false;  // BEGIN was tried (at the action's first store)
};

}  // namespace qm
