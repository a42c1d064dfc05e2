/*
 * Exercises a key-value save store kept in a SQLite file: typed values, recovery from damage,
 * backups, export and import, grouped writes, and survival of a killed process. The fixture gives
 * a test its own directory, save path and log, and the tests open a store there, act on it, then
 * judge it through its getters, its log lines and the files beside it. Where the store's own word
 * is not enough, a separate SQLite connection reads or locks the same file. A store has to be
 * closed before the same path is opened again, which is why many tests use inner scopes or
 * reset().
 */
#include "platform/store/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/store/Encoding.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The members are public because some tests hand the fixture to lambdas as SaveStoreTest&. TEST_F
// bodies live in derived classes, and protected members could not be reached from there through a
// reference to the base.
class SaveStoreTest : public ::testing::Test {
public:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string and holds the real directory name afterwards. The save file itself is not made
        // here: the first open in a test starts from nothing.
        std::string tmpl = (fs::temp_directory_path() / "qm-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = dir / "SaveData.es2";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Uses EXPECT rather than ASSERT because a fatal assertion returns without a value, which a
    // function with a result cannot do. On failure the caller still receives the null pointer, so
    // a test that goes on to use it crashes right after the message with the reason.
    std::unique_ptr<SaveStore> openStore() {
        std::string error;
        auto s = SaveStore::open(file, log, &error);
        EXPECT_NE(s, nullptr) << error;
        return s;
    }

    fs::path sibling(const std::string& suffix) const { return fs::path(file.string() + suffix); }

    // Fills enough keys that the file spans many pages, then closes it cleanly.
    void writeManyKeysAndClose(bool backup) {
        // The store is a local, so it closes when this function returns and the caller is free to
        // damage or reopen the file.
        auto s = openStore();
        for (int i = 0; i < 3000; ++i) s->setInt("k" + std::to_string(i), i);
        if (backup) {
            ASSERT_TRUE(s->backupNow());
        }
        // Stored after the optional backup, so this key exists in the main file but not in the
        // copy. A test can tell from it which of the two it is reading.
        s->setInt("after-backup", 1);
    }

    // Damages the inside of the file and leaves its start and length alone, so it still looks like
    // a SQLite file from its header. With the smallest size let through, 32769, the write starts
    // at 16384 - 1000 = 15384 and ends at 27384, well within the file.
    void overwriteMiddle(const fs::path& p) {
        auto size = fs::file_size(p);
        ASSERT_GT(size, 32768u);
        // Opening for both reading and writing keeps the existing content; opening for output
        // alone would cut the file to zero length.
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(size / 2 - 1000));
        std::string junk(12000, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }

    static void writeRandomBytes(const fs::path& p, size_t n) {
        // The fixed seed gives the same bytes in each run, so a failure can be repeated.
        std::mt19937 gen(7);
        std::string bytes(n, '\0');
        for (auto& c : bytes) c = static_cast<char>(gen());
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(n));
    }

    // A SQLite file made outside the store, from raw SQL.
    static void makeSqliteFile(const fs::path& p, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
        char* msg = nullptr;
        // A failed statement is reported without leaving the function, so the message is still
        // freed and the connection closed. sqlite3_exec runs several statements separated by
        // semicolons, which lets callers create a table and fill it in one string.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
        sqlite3_free(msg);
        sqlite3_close(db);
    }

    fs::path dir;
    fs::path file;
    // Receives what the store reports. Tests compare its line count exactly, so those that provoke
    // a message and then expect silence clear it in between.
    MemoryLog log;
};

TEST_F(SaveStoreTest, ValuesSurviveReopenByType) {
    // The quote and the SQL text would break a statement built by pasting values into it, and the
    // accented letters need more than one byte each in UTF-8. The string has to come back byte for
    // byte.
    const std::string odd = "'; DROP TABLE kv; -- \"Çağrı\" ünlü";
    {
        auto s = openStore();
        s->setInt("CRYSTAL", 42);
        s->setInt("IntMax", std::numeric_limits<int32_t>::max());
        s->setInt("IntMin", std::numeric_limits<int32_t>::min());
        s->setFloat("Volume", 0.3f);
        s->setFloat("Tiny", 1.17549435e-38f);
        s->setFloat("Neg", -12345.678f);
        s->setString("Name", odd);
        s->setString("Empty", "");
        s->setString("crystal", "other key: keys are case-sensitive");
    }
    // The values now have to come from disk, since the store that wrote them is gone. Floats are
    // compared exactly, so their stored form must keep enough digits to give back the same float,
    // even for the smallest normal one.
    auto s = openStore();
    EXPECT_EQ(s->getInt("CRYSTAL"), 42);
    EXPECT_EQ(s->getInt("IntMax"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s->getInt("IntMin"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s->getFloat("Volume"), 0.3f);
    EXPECT_EQ(s->getFloat("Tiny"), 1.17549435e-38f);
    EXPECT_EQ(s->getFloat("Neg"), -12345.678f);
    EXPECT_EQ(s->getString("Name"), odd);
    EXPECT_TRUE(s->exists("Empty"));
    EXPECT_EQ(s->getString("Empty"), "");
    EXPECT_EQ(s->typeOf("CRYSTAL"), SaveStore::Type::Int);
    EXPECT_EQ(s->typeOf("Volume"), SaveStore::Type::Float);
    EXPECT_EQ(s->typeOf("Name"), SaveStore::Type::Text);
    // The order is by byte value, not alphabetical without case: capitals sort before small
    // letters, so crystal comes last, after Volume.
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"CRYSTAL", "Empty", "IntMax", "IntMin", "Name",
                                                   "Neg", "Tiny", "Volume", "crystal"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, StoringReplacesValueAndType) {
    auto s = openStore();
    s->setString("X", "first");
    s->setString("X", "second");
    EXPECT_EQ(s->getString("X"), "second");
    s->setInt("X", 5);
    EXPECT_EQ(s->typeOf("X"), SaveStore::Type::Int);
    EXPECT_EQ(s->getInt("X"), 5);
    s->setFloat("X", 2.5f);
    EXPECT_EQ(s->typeOf("X"), SaveStore::Type::Float);
    EXPECT_EQ(s->getFloat("X"), 2.5f);
    // Three types were stored under one name, and a single key must remain. A row left over from
    // an earlier type would show up here or in typeOf.
    EXPECT_EQ(s->keys(), std::vector<std::string>{"X"});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, MissingKeysGiveDefaultsQuietly) {
    auto s = openStore();
    s->setInt("present", 1);
    // A missing key is normal, for example on a first start, so it yields zero or an empty string
    // with no log line. That sets it apart from a key that exists with another type, which is
    // reported.
    EXPECT_EQ(s->getInt("GameTheme"), 0);
    EXPECT_EQ(s->getFloat("GameTheme"), 0.0f);
    EXPECT_EQ(s->getString("GameTheme"), "");
    EXPECT_FALSE(s->exists("GameTheme"));
    EXPECT_FALSE(s->typeOf("GameTheme").has_value());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, TypeMismatchLogsOneLineAndGivesDefault) {
    auto s = openStore();
    s->setString("YeniPara", "15000");
    EXPECT_EQ(s->getInt("YeniPara"), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    // The full message is fixed for this one pair; the loop below covers the other five pairs of
    // different types and checks just the parts that vary.
    EXPECT_EQ(log.lines()[0], "save store: key \"YeniPara\" holds text, read as int; using 0");

    struct Case {
        SaveStore::Type stored;
        SaveStore::Type read;
        const char* storedName;
        const char* readName;
    };
    using T = SaveStore::Type;
    const Case cases[] = {{T::Text, T::Float, "text", "float"},
                          {T::Int, T::Float, "int", "float"},
                          {T::Int, T::Text, "int", "text"},
                          {T::Float, T::Int, "float", "int"},
                          {T::Float, T::Text, "float", "text"}};
    for (const auto& c : cases) {
        log.clear();
        const std::string key = std::string("key_") + c.storedName + "_" + c.readName;
        // The stored values are 7, 7.5 and the text 7, none of which equals a default. A getter
        // that converted the value instead of refusing it would return something other than 0 or
        // an empty string and fail.
        if (c.stored == T::Int) s->setInt(key, 7);
        if (c.stored == T::Float) s->setFloat(key, 7.5f);
        if (c.stored == T::Text) s->setString(key, "7");
        if (c.read == T::Int) {
            EXPECT_EQ(s->getInt(key), 0);
        }
        if (c.read == T::Float) {
            EXPECT_EQ(s->getFloat(key), 0.0f);
        }
        if (c.read == T::Text) {
            EXPECT_EQ(s->getString(key), "");
        }
        ASSERT_EQ(log.lines().size(), 1u) << key;
        const std::string& line = log.lines()[0];
        EXPECT_NE(line.find("\"" + key + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("holds ") + c.storedName), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("read as ") + c.readName), std::string::npos) << line;
        EXPECT_EQ(s->typeOf(key), c.stored);  // the stored value is left alone
    }
}

TEST_F(SaveStoreTest, EncodedNumbersAndTimesKeepTheirValue) {
    const int64_t big = std::numeric_limits<int64_t>::max();
    const int64_t small = std::numeric_limits<int64_t>::min();
    // The 640 milliseconds are there to be lost: the encoded texts carry whole seconds, so both
    // times are compared below with this moment rounded down to the second.
    const SysTime when = SysTime(std::chrono::seconds(1798034709)) + std::chrono::milliseconds(640);
    {
        auto s = openStore();
        s->setString("PEARL", encodeLong(big));
        s->setString("Reputation", encodeLong(small));
        s->setString("YeniPara", encodeDouble(123456789012345678901.0));
        s->setString("LastQuit", encodeDateTimeUtc(when));
        // The same moment is written as local time three hours from UTC. It must decode to the
        // same instant as the UTC text, so the offset may not be dropped or applied twice.
        s->setString("LastQuitLocal", encodeDateTimeLocal(when, 3 * 3600));
    }
    auto s = openStore();
    EXPECT_EQ(decodeLong(s->getString("PEARL")), big);
    EXPECT_EQ(decodeLong(s->getString("Reputation")), small);
    // Doubles are written with 15 significant digits: 1.2345678901234567... becomes
    // 1.23456789012346. The decoded number is therefore compared with the rounded value, not with
    // the one passed to encodeDouble.
    EXPECT_EQ(s->getString("YeniPara"), "1.23456789012346E+20");
    EXPECT_EQ(decodeDouble(s->getString("YeniPara")), 1.23456789012346e20);
    const SysTime whole = std::chrono::floor<std::chrono::seconds>(when);
    EXPECT_EQ(decodeDateTime(s->getString("LastQuit")), whole);
    EXPECT_EQ(decodeDateTime(s->getString("LastQuitLocal")), whole);
}

TEST_F(SaveStoreTest, SecondOpenOfTheSameFileFails) {
    auto first = openStore();
    std::string error;
    MemoryLog otherLog;
    // The refusal also applies within one process, which is what makes it testable here. It ends
    // as soon as the first store is destroyed, as the last check shows.
    EXPECT_EQ(SaveStore::open(file, otherLog, &error), nullptr);
    EXPECT_EQ(error, "save file is in use by another game process");
    first.reset();
    EXPECT_NE(SaveStore::open(file, otherLog, &error), nullptr) << error;
}

// The child stores a key and then reports its number through a pipe, so any number the parent
// reads belongs to a setInt that had returned. After the kill those keys must all be in the file.
// The system keeps writes a process had completed before it died, so this covers a crash of the
// game, not a loss of power.
TEST_F(SaveStoreTest, KilledWriterLosesNothingItReported) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        MemoryLog childLog;
        auto s = SaveStore::open(file, childLog);
        // The child leaves through _exit so that it does not run the test program's own exit
        // handlers or carry on with the remaining tests. The separate codes tell a failed open (2)
        // from a failed report (3).
        if (!s) _exit(2);
        for (int32_t i = 0; i < 1000000; ++i) {
            s->setInt("k" + std::to_string(i), i);
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
        _exit(0);
    }
    // The parent has to give up its copy of the write end. Otherwise read would never see the end
    // of the pipe after the child dies, and the loop below would hang.
    close(fds[1]);
    std::string bytes;
    bool killed = false;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        bytes.append(buf, static_cast<size_t>(n));
        // The kill comes after 3000 reports of 4 bytes, 12000 bytes in all, while the child is
        // still writing. The loop then goes on until the pipe is empty, because reports already in
        // it count as promises too.
        if (!killed && bytes.size() >= 3000 * sizeof(int32_t)) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Proves that the child was cut off. Had it finished its million stores or left with an error
    // code, the rest would say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    const size_t reported = bytes.size() / sizeof(int32_t);
    ASSERT_GE(reported, 3000u);
    auto s = openStore();
    for (size_t j = 0; j < reported; ++j) {
        int32_t i;
        std::memcpy(&i, bytes.data() + j * sizeof i, sizeof i);
        // Reports arrive in order and whole, so the number at position j must be j. This checks
        // the pipe itself before the store is judged by it.
        ASSERT_EQ(i, static_cast<int32_t>(j));
        ASSERT_TRUE(s->exists("k" + std::to_string(i))) << i;
        ASSERT_EQ(s->getInt("k" + std::to_string(i)), i);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveStoreTest, DamagedFileIsRestoredFromBackup) {
    writeManyKeysAndClose(true);
    overwriteMiddle(file);
    auto s = openStore();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("restored from backup"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(fs::exists(sibling(".damaged-1")));
    EXPECT_EQ(s->getInt("k0"), 0);
    EXPECT_EQ(s->getInt("k1500"), 1500);
    EXPECT_EQ(s->getInt("k2999"), 2999);
    // The count matters besides the single reads: k0 holds 0, which is also what a missing int
    // gives, so reading it alone would not prove that it came back.
    EXPECT_EQ(s->keys().size(), 3000u);
    EXPECT_FALSE(s->exists("after-backup"));  // written after the backup: lost with the file
    s->setInt("new", 1);
    EXPECT_EQ(s->getInt("new"), 1);
}

TEST_F(SaveStoreTest, UnusableFileIsMovedAsideAndANewSaveStarts) {
    // One way of making the save unusable. The function leaves its damage in the fixture's
    // directory, with no store left open, and the loop then expects the same outcome for each
    // case.
    struct Case {
        const char* name;
        std::function<void(SaveStoreTest&)> damage;
    };
    const Case cases[] = {
        {"garbage in the middle, no backup",
         [](SaveStoreTest& t) {
             t.writeManyKeysAndClose(false);
             t.overwriteMiddle(t.file);
         }},
        {"garbage in the middle, damaged backup",
         [](SaveStoreTest& t) {
             t.writeManyKeysAndClose(true);
             t.overwriteMiddle(t.file);
             t.overwriteMiddle(t.sibling(".bak"));
         }},
        {"not a SQLite file", [](SaveStoreTest& t) { writeRandomBytes(t.file, 50000); }},
        {"SQLite file with a foreign kv table",
         [](SaveStoreTest& t) { makeSqliteFile(t.file, "CREATE TABLE kv(a, b);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in an empty directory. Files left by the case before, such as a backup
        // or a .damaged-1, would otherwise allow a restore or satisfy the check for the moved
        // file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage(*this);
        log.clear();
        auto s = openStore();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("starting a new empty save"), std::string::npos)
            << log.lines()[0];
        EXPECT_TRUE(fs::exists(sibling(".damaged-1")));
        EXPECT_TRUE(s->keys().empty());
        s->setInt("k1", 11);
        // The new save must be an ordinary one: closed and opened again it keeps its value and
        // logs nothing, so the recovery does not repeat at the next start.
        s.reset();
        log.clear();
        s = openStore();
        EXPECT_EQ(s->getInt("k1"), 11);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(SaveStoreTest, ExportValidatesAndImportsIntoAnotherStore) {
    auto a = openStore();
    a->setInt("CRYSTAL", 9);
    a->setFloat("Volume", 0.75f);
    a->setString("YeniPara", "1.5E+20");
    const fs::path upload = dir / "upload.es2";
    ASSERT_TRUE(a->exportTo(upload));
    a->setInt("CRYSTAL", 10);  // after the export: not in the copy

    std::string why;
    EXPECT_TRUE(SaveStore::validate(upload, &why)) << why;

    MemoryLog otherLog;
    auto b = SaveStore::open(dir / "Other.es2", otherLog);
    ASSERT_NE(b, nullptr);
    // The target is given a key the upload lacks and a CRYSTAL of another type. Import replaces
    // the whole content instead of merging, so OnlyInB must disappear and CRYSTAL must be the int
    // 9 again.
    b->setInt("OnlyInB", 1);
    b->setString("CRYSTAL", "replaced with its type");
    ASSERT_TRUE(b->importFrom(upload, &why)) << why;
    EXPECT_EQ(b->keys(), (std::vector<std::string>{"CRYSTAL", "Volume", "YeniPara"}));
    EXPECT_EQ(b->getInt("CRYSTAL"), 9);
    EXPECT_EQ(b->getFloat("Volume"), 0.75f);
    EXPECT_EQ(b->getString("YeniPara"), "1.5E+20");
    EXPECT_TRUE(otherLog.lines().empty());
    b->setInt("AfterImport", 2);
    EXPECT_EQ(b->getInt("AfterImport"), 2);
}

TEST_F(SaveStoreTest, ValidateRejectsWrongFiles) {
    const fs::path random = dir / "random.es2";
    writeRandomBytes(random, 20000);
    const fs::path noKv = dir / "nokv.es2";
    makeSqliteFile(noKv, "CREATE TABLE other(key TEXT, type INTEGER, value TEXT);");
    const fs::path wrongCols = dir / "cols.es2";
    makeSqliteFile(wrongCols, "CREATE TABLE kv(key TEXT, value TEXT);");
    const fs::path badType = dir / "type.es2";
    makeSqliteFile(badType,
                   "CREATE TABLE kv(key TEXT, type INTEGER, value TEXT);"
                   "INSERT INTO kv VALUES('a', 9, 'x');");
    const fs::path empty = dir / "empty.es2";
    // Makes a file of zero bytes. SQLite opens such a file as a valid empty database, so it has to
    // be refused for lacking the table and not for its format.
    std::ofstream(empty).close();
    // Besides the prepared files the list holds a path that does not exist and the directory
    // itself. Each must give a refusal with a reason, not an empty message.
    for (const fs::path& p : {random, noKv, wrongCols, badType, empty, dir / "missing.es2", dir}) {
        std::string why;
        EXPECT_FALSE(SaveStore::validate(p, &why)) << p;
        EXPECT_FALSE(why.empty()) << p;
    }
}

// A copy offered for import is checked for what it could do and for the values it holds,
// not only for its shape.
TEST_F(SaveStoreTest, ValidateRejectsViewsTriggersAndValuesThatCannotBeUsed) {
    // The good file at the end of this test uses the same table and passes, so a case built on it
    // is refused for what it adds and not for the table itself.
    const std::string kv =
        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL) "
        "WITHOUT ROWID;";
    struct Case {
        const char* what;
        std::string sql;
        // A piece of text the reason must contain, so that a file refused on other grounds does
        // not count as a pass.
        const char* why;
    } cases[] = {
        {"a recursive view as kv",
         "CREATE VIEW kv(key, type, value) AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
         "SELECT n + 1 FROM r) SELECT 'k' || n, 0, n FROM r;",
         "view \"kv\""},
        {"a view beside kv", kv + "CREATE VIEW v AS SELECT * FROM kv;", "view \"v\""},
        {"a trigger", kv + "CREATE TRIGGER t AFTER INSERT ON kv BEGIN DELETE FROM kv; END;",
         "trigger \"t\""},
        {"another table", kv + "CREATE TABLE extra(x);", "table \"extra\""},
        {"NaN as a float", kv + "INSERT INTO kv VALUES('Volume', 1, 'nan');", "finite"},
        {"1e39 as a float", kv + "INSERT INTO kv VALUES('Volume', 1, '1e39');", "finite"},
        {"NaN as cash text", kv + "INSERT INTO kv VALUES('YeniPara', 2, 'NaN');", "finite"},
        {"Infinity as cash text", kv + "INSERT INTO kv VALUES('YeniPara', 2, 'Infinity');",
         "finite"},
        {"1e999 as text", kv + "INSERT INTO kv VALUES('SecondlyCash', 2, '1E+999');", "large"},
        {"negative cash", kv + "INSERT INTO kv VALUES('YeniPara', 2, '-27200000');", "negative"},
        {"negative crystals", kv + "INSERT INTO kv VALUES('CRYSTAL', 0, '-5');", "negative"},
        {"an int that is text", kv + "INSERT INTO kv VALUES('Level', 0, 'three');", "int"},
        {"a value stored as a blob", kv + "INSERT INTO kv VALUES('Level', 0, x'3031');",
         "not text"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new file name per case, because the CREATE statements would fail on a file that
        // already has the table.
        const fs::path p = dir / ("case" + std::to_string(++n) + ".es2");
        makeSqliteFile(p, c.sql.c_str());
        std::string why;
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(SaveStore::validate(p, &why)) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        // Import has to refuse the file by itself, without relying on the caller to have called
        // validate first.
        auto s = openStore();
        EXPECT_FALSE(s->importFrom(p, &why)) << c.what;
    }
    // Plain values of every type, a negative amount that is not a balance and a date pass.
    const fs::path good = dir / "good.es2";
    makeSqliteFile(good, (kv + "INSERT INTO kv VALUES('YeniPara', 2, '1.5E+20'), "
                               "('Level', 0, '3'), ('Volume', 1, '0.75'), ('Offset', 2, '-4'), "
                               "('TimeSave', 2, '2026-12-23T14:05:09Z'), ('PlayerName', 2, 'Ada');")
                             .c_str());
    std::string why;
    EXPECT_TRUE(SaveStore::validate(good, &why)) << why;
}

TEST_F(SaveStoreTest, FailedImportChangesNothing) {
    auto s = openStore();
    s->setInt("CRYSTAL", 5);
    s->setString("Name", "keep");

    const fs::path random = dir / "random.es2";
    writeRandomBytes(random, 20000);
    const fs::path noKv = dir / "nokv.es2";
    makeSqliteFile(noKv, "CREATE TABLE other(x);");
    // Right shape but a NULL value: fails half way through the copy.
    const fs::path nullValue = dir / "null.es2";
    // The columns carry no NOT NULL here, otherwise SQLite would refuse to insert the second row.
    // Row a is valid, so the check of the keys below also shows that it did not slip into the
    // store on its own.
    makeSqliteFile(nullValue,
                   "CREATE TABLE kv(key TEXT, type INTEGER, value TEXT);"
                   "INSERT INTO kv VALUES('a', 0, '1'), ('b', 0, NULL);");
    for (const fs::path& p : {random, noKv, nullValue, dir / "missing.es2"}) {
        SCOPED_TRACE(p.string());
        log.clear();
        std::string why;
        EXPECT_FALSE(s->importFrom(p, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(s->keys(), (std::vector<std::string>{"CRYSTAL", "Name"}));
        EXPECT_EQ(s->getInt("CRYSTAL"), 5);
        EXPECT_EQ(s->getString("Name"), "keep");
    }
    s->setInt("StillWritable", 1);
    EXPECT_EQ(s->getInt("StillWritable"), 1);
}

TEST_F(SaveStoreTest, DeleteAllStartsAFreshSave) {
    {
        auto s = openStore();
        s->setInt("CRYSTAL", 5);
        s->setString("YeniPara", "15000");
        ASSERT_TRUE(s->backupNow());
        ASSERT_TRUE(fs::exists(sibling(".bak")));
        s->deleteAll();
        EXPECT_TRUE(s->keys().empty());
        // The backup has to go as well. If it stayed, a later restore from it would bring the
        // deleted values back.
        EXPECT_FALSE(fs::exists(sibling(".bak")));
        s->setInt("OyunailkGirismi", 1);
    }
    auto s = openStore();
    EXPECT_EQ(s->keys(), std::vector<std::string>{"OyunailkGirismi"});
    EXPECT_TRUE(log.lines().empty());
}

// The time is passed in as seconds, so the interval is tested without waiting. Counting starts at
// 1000.0: at 1179.9 only 179.9 seconds have passed and no copy is made, at 1180.0 the 180 are
// full.
TEST_F(SaveStoreTest, BackupHoldsTheStoreAndRunsAtMostEvery180SecondsWhenChanged) {
    auto s = openStore();
    s->setInt("CRYSTAL", 3);
    const fs::path bak = sibling(".bak");
    s->maybeBackup(1000.0);  // the start of the count: a start has nothing new to copy
    EXPECT_FALSE(fs::exists(bak));
    s->maybeBackup(1179.9);
    EXPECT_FALSE(fs::exists(bak));
    s->maybeBackup(1180.0);
    ASSERT_TRUE(fs::exists(bak));
    std::string why;
    EXPECT_TRUE(SaveStore::validate(bak, &why)) << why;
    EXPECT_FALSE(fs::exists(sibling(".bak.tmp")));

    // Nothing changed since: no new copy.
    fs::remove(bak);
    s->maybeBackup(1360.0);
    EXPECT_FALSE(fs::exists(bak));
    s->setInt("CRYSTAL", 4);
    // 180 seconds after the previous call and 360 after the last copy, so the interval is over
    // whichever of the two it counts from. What is tested is that the new value makes a copy due
    // again.
    s->maybeBackup(1540.0);
    ASSERT_TRUE(fs::exists(bak));

    MemoryLog bakLog;
    auto copy = SaveStore::open(bak, bakLog);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getInt("CRYSTAL"), 4);
    EXPECT_TRUE(log.lines().empty());
}

// Each session's first backup moves the older copies on, so the last sessions' copies
// survive whatever this one writes.
TEST_F(SaveStoreTest, BackupsKeepOneGenerationPerSession) {
    // Opens a copy as a store of its own and gives its session number, or -1 when it cannot be
    // opened. The copy is closed again on return, so the next session can move it.
    auto backedUp = [&](const fs::path& p) {
        MemoryLog l;
        auto copy = SaveStore::open(p, l);
        return copy ? copy->getInt("session") : -1;
    };
    for (int session = 1; session <= 5; ++session) {
        auto s = openStore();
        s->setInt("session", session);
        ASSERT_TRUE(s->backupNow());
        s->setInt("session", session * 10);
        ASSERT_TRUE(s->backupNow());  // the same session: the newest copy is replaced
    }
    // Session 5 stored 5, moved the older copies on with its first backup, then replaced its own
    // copy with 50. Sessions 4 and 3 remain as 40 and 30, and session 2's 20 has dropped off the
    // end.
    EXPECT_EQ(backedUp(sibling(".bak")), 50);
    EXPECT_EQ(backedUp(sibling(".bak-2")), 40);
    EXPECT_EQ(backedUp(sibling(".bak-3")), 30);
    EXPECT_FALSE(fs::exists(sibling(".bak-4")));
    // A session that stores nothing leaves every generation as it was.
    {
        auto s = openStore();
        EXPECT_TRUE(s->backupNow());
    }
    // Had the idle session moved the copies on, this place would now hold 50.
    EXPECT_EQ(backedUp(sibling(".bak-2")), 40);
}

TEST_F(SaveStoreTest, AFailedWriteIsHeldAndStoredWhenTheFileCanBeWrittenAgain) {
    auto s = openStore();
    s->setInt("CRYSTAL", 1);
    // Another connection holding the write lock makes the store's write fail.
    sqlite3* other = nullptr;
    // A plain SQLite connection can open the file beside the store; the refusal in
    // SecondOpenOfTheSameFileFails applies to a second SaveStore.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s->setInt("CRYSTAL", 2);
    ASSERT_GE(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not store key \"CRYSTAL\""), std::string::npos)
        << log.lines()[0];
    EXPECT_EQ(s->failure(), SaveStore::Failure::Busy);
    EXPECT_EQ(s->getInt("CRYSTAL"), 2);  // the game keeps what it stored
    {
        SaveStore::Transaction action(*s);
        s->setInt("Level", 5);
        s->setInt("YeniPara", 7);
    }
    EXPECT_EQ(s->getInt("Level"), 5);
    // CRYSTAL from the single store plus Level and YeniPara from the action, whose commit failed
    // as well. Values that cannot be written are kept for a retry and not dropped when the action
    // ends.
    EXPECT_EQ(s->heldCount(), 3u);
    EXPECT_FALSE(s->retryHeld());  // still locked
    EXPECT_EQ(s->failure(), SaveStore::Failure::Busy);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(s->retryHeld());
    EXPECT_EQ(s->failure(), SaveStore::Failure::None);
    EXPECT_EQ(s->heldCount(), 0u);
    // Reopening drops what is in memory, so the values read next must have reached the file
    // through retryHeld.
    s.reset();
    s = openStore();
    EXPECT_EQ(s->getInt("CRYSTAL"), 2);
    EXPECT_EQ(s->getInt("Level"), 5);
    EXPECT_EQ(s->getInt("YeniPara"), 7);
}

// What another process would find in the file right now.
static std::optional<int> committedInt(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::optional<int> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

TEST_F(SaveStoreTest, AnActionCommitsOnceWhenItsOutermostScopeEnds) {
    auto s = openStore();
    {
        SaveStore::Transaction action(*s);
        s->setInt("YeniPara", 10);
        {
            SaveStore::Transaction inner(*s);
            s->setInt("Level", 2);
        }
        EXPECT_TRUE(s->inTransaction());
        // The inner scope has ended, but neither value may be in the file yet. If it committed by
        // itself, a failure later in the outer action could no longer undo its part.
        EXPECT_EQ(committedInt(file, "YeniPara"), std::nullopt);
        EXPECT_EQ(committedInt(file, "Level"), std::nullopt);
        EXPECT_EQ(s->getInt("Level"), 2);  // the action reads its own writes
    }
    EXPECT_FALSE(s->inTransaction());
    EXPECT_EQ(committedInt(file, "YeniPara"), 10);
    EXPECT_EQ(committedInt(file, "Level"), 2);
    EXPECT_TRUE(log.lines().empty());
}

// A frame step may open an action on every frame and store only now and then: an action
// that stores nothing takes no write lock and commits nothing (a session of them changes no
// backup), and one that stores opens its commit at that store.
TEST_F(SaveStoreTest, AnActionThatStoresNothingTakesNoLockAndCountsAsNoChange) {
    {
        auto s = openStore();
        s->setInt("Level", 1);
        ASSERT_TRUE(s->backupNow());
    }
    auto s = openStore();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // With no waiting time, a lock held by the store makes the other connection fail at once.
    sqlite3_busy_timeout(other, 0);
    for (int frame = 0; frame < 3; ++frame) {
        SaveStore::Transaction action(*s);
        EXPECT_EQ(s->getInt("Level"), 1);
        // Another program can still take the file: the action holds no lock.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EXPECT_EQ(s->failure(), SaveStore::Failure::None);
    // No change in this session: the newest backup stays the last session's one.
    const auto bakTime = fs::last_write_time(sibling(".bak"));
    EXPECT_TRUE(s->backupNow());
    EXPECT_EQ(fs::last_write_time(sibling(".bak")), bakTime);
    EXPECT_FALSE(fs::exists(sibling(".bak-2")));
    {
        SaveStore::Transaction action(*s);
        s->setInt("Level", 2);
        // From the first store on, the action holds the file until it commits.
        EXPECT_NE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        s->setInt("YeniPara", 3);
        EXPECT_EQ(committedInt(file, "Level"), 1);
    }
    EXPECT_EQ(committedInt(file, "Level"), 2);
    EXPECT_EQ(committedInt(file, "YeniPara"), 3);
    sqlite3_close(other);
    // The message part is evaluated only when the check fails, so the first line is not read from
    // an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
}

TEST_F(SaveStoreTest, AnActionLeftByAnExceptionStoresNothing) {
    auto s = openStore();
    s->setInt("YeniPara", 1);
    try {
        SaveStore::Transaction action(*s);
        s->setInt("YeniPara", 2);
        s->setInt("Level", 5);
        throw std::runtime_error("purchase failed half way");
    } catch (const std::runtime_error&) {
    }
    // Both the file and the values kept in memory have to go back: YeniPara returns to 1 and
    // Level, new in the action, is gone.
    EXPECT_EQ(s->getInt("YeniPara"), 1);
    EXPECT_FALSE(s->exists("Level"));
    s->setInt("after", 3);  // the store keeps working
    // Read through another connection, which shows that no half-ended action is left open to hold
    // back later commits.
    EXPECT_EQ(committedInt(file, "after"), 3);
}

TEST_F(SaveStoreTest, ReplaceWithHoldsExactlyTheNewValuesAndKeepsTheOldFile) {
    {
        auto s = openStore();
        for (int i = 0; i < 500; ++i) s->setInt("old" + std::to_string(i), i);
        s->setString("PlayerName", "Old");
        ASSERT_TRUE(s->replaceWith({SaveStore::Seed::ofText("PlayerName", "Quill"),
                                    SaveStore::Seed::ofInt("CRYSTAL", 500)}));
        EXPECT_EQ(s->keys(), (std::vector<std::string>{"CRYSTAL", "PlayerName"}));
        // The store goes on working on the new file.
        s->setInt("after", 7);
        EXPECT_EQ(s->getInt("after"), 7);
        // Not inside an action: its values would be lost with the old file.
        SaveStore::Transaction t(*s);
        EXPECT_FALSE(s->replaceWith({}));
    }
    auto again = openStore();
    EXPECT_EQ(again->getString("PlayerName"), "Quill");
    EXPECT_EQ(again->getInt("CRYSTAL"), 500);
    EXPECT_EQ(again->getInt("after"), 7);
    EXPECT_FALSE(again->exists("old1"));
    EXPECT_FALSE(fs::exists(sibling(".new")));
    // The former save is kept whole under this name and opens as a normal store, with both its
    // text and its old numbered keys.
    auto before = SaveStore::open(sibling(".before-reset"), log);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getString("PlayerName"), "Old");
    EXPECT_EQ(before->getInt("old499"), 499);
}

// Every value the file holds, read by another connection: key -> (type, value).
static std::map<std::string, std::pair<int, std::string>> fileValues(const fs::path& file) {
    std::map<std::string, std::pair<int, std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT key, type, value FROM kv",
            [](void* o, int, char** v, char**) {
                (*static_cast<std::map<std::string, std::pair<int, std::string>>*>(o))[v[0]] = {
                    std::atoi(v[1]), v[2]};
                return 0;
            },
            &out, nullptr);
    sqlite3_close(db);
    return out;
}

// Reads are served from memory: after every kind of change they must still say exactly what
// the file says, key by key, type by type (and keys the file lacks must read as missing).
TEST_F(SaveStoreTest, ReadsSayWhatTheFileHoldsAfterEveryKindOfChange) {
    auto s = openStore();
    const fs::path upload = dir / "upload.es2";
    {
        MemoryLog otherLog;
        auto other = SaveStore::open(upload, otherLog);
        ASSERT_NE(other, nullptr);
        other->setInt("CRYSTAL", 77);
        other->setString("Imported", "yes");
    }
    sqlite3* locker = nullptr;
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // The steps run in order on one store, each starting from what the one before left, so their
    // order matters. A step closes its locker and retries its held values before returning, since
    // the comparison afterwards needs a file that can be read and is up to date.
    const Step steps[] = {
        {"single stores",
         [&] {
             s->setInt("CRYSTAL", 1);
             s->setFloat("Volume", 0.5f);
             s->setString("YeniPara", "1.5E+20");
             s->setString("CRYSTAL", "now text");
         }},
        {"a committed action",
         [&] {
             SaveStore::Transaction action(*s);
             s->setInt("Level", 3);
             s->setInt("Level", 4);
             s->setString("InAction", "kept");
         }},
        {"an action left by an exception",
         [&] {
             try {
                 SaveStore::Transaction action(*s);
                 s->setInt("Level", 99);
                 s->setInt("RolledBack", 1);
                 throw std::runtime_error("cut off");
             } catch (const std::runtime_error&) {
             }
         }},
        {"stores while another program holds the file, then the retry",
         [&] {
             ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             // Held and Level cannot be written while the lock lasts. After the retry the file
             // must say 5 and 6, the values the getters already gave.
             s->setInt("Held", 5);
             {
                 SaveStore::Transaction action(*s);
                 s->setInt("Level", 6);
             }
             EXPECT_EQ(s->getInt("Held"), 5);  // held, not yet in the file
             sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(locker);
             ASSERT_TRUE(s->retryHeld());
         }},
        {"delete all",
         [&] {
             s->deleteAll();
             s->setInt("AfterDelete", 1);
         }},
        {"delete all while another program holds the file, then the retry",
         [&] {
             s->setInt("CRYSTAL", 8);
             ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
             s->setInt("Held", 9);
             // Order counts when the retry catches up: Held was stored before the deletion and
             // must vanish with CRYSTAL, while Level comes after it and must stay. Replaying the
             // stores without the deletion, or the deletion last, would leave the file different
             // from memory.
             s->deleteAll();
             s->setInt("Level", 10);
             EXPECT_FALSE(s->exists("CRYSTAL"));
             sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(locker);
             ASSERT_TRUE(s->retryHeld());
         }},
        {"an import",
         [&] {
             std::string why;
             ASSERT_TRUE(s->importFrom(upload, &why)) << why;
         }},
        {"a replacement",
         [&] {
             // The replacement puts a new file at the same path. The store must write AfterReplace
             // to that one, because the comparison opens the path afresh and would miss a value
             // sent to the old file.
             ASSERT_TRUE(s->replaceWith({SaveStore::Seed::ofText("PlayerName", "Quill"),
                                         SaveStore::Seed::ofInt("Level", 2)}));
             s->setInt("AfterReplace", 3);
         }},
    };
    // Names from all the steps, asked after each one, so a key that should have gone is noticed as
    // well. RolledBack must be missing every time.
    const char* const probes[] = {"CRYSTAL",  "Volume",     "YeniPara",    "Level",
                                  "InAction", "RolledBack", "Held",        "AfterDelete",
                                  "Imported", "PlayerName", "AfterReplace"};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        ASSERT_EQ(s->failure(), SaveStore::Failure::None);
        const auto inFile = fileValues(file);
        for (const char* key : probes) {
            SCOPED_TRACE(key);
            auto it = inFile.find(key);
            if (it == inFile.end()) {
                EXPECT_FALSE(s->exists(key));
                EXPECT_EQ(s->typeOf(key), std::nullopt);
                continue;
            }
            EXPECT_TRUE(s->exists(key));
            // The number in the type column is the value of the enum itself: 0 is an int, 1 a
            // float and 2 a text. Changing the enum's order would change the meaning of existing
            // files.
            ASSERT_EQ(s->typeOf(key), static_cast<SaveStore::Type>(it->second.first));
            const std::string& v = it->second.second;
            switch (it->second.first) {
                case 0:
                    EXPECT_EQ(s->getInt(key), std::stoi(v));
                    break;
                case 1:
                    EXPECT_EQ(s->getFloat(key), std::stof(v));
                    break;
                default:
                    EXPECT_EQ(s->getString(key), v);
            }
        }
    }
}

// A process killed at a random moment while it swaps whole saves in a loop: the file
// that opens afterwards is always one complete save, never a mix and never empty.
TEST_F(SaveStoreTest, AKillDuringReplaceWithLeavesOneWholeSave) {
    std::mt19937 rng(14);
    for (int round = 0; round < 20; ++round) {
        {
            auto s = openStore();
            // The mark -1 stands for the save from before the child's first swap. The store is
            // closed before the fork, so the child can open the file itself.
            s->setInt("generation", -1);
            s->setInt("check", -1);
        }
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            MemoryLog childLog;
            auto s = SaveStore::open(file, childLog);
            if (!s) _exit(3);
            // Runs until the kill. The generation number comes first and is repeated last as
            // check, with 200 keys between them, so a save cut short or mixed from two generations
            // shows as a difference.
            for (int g = 0;; ++g) {
                std::vector<SaveStore::Seed> v;
                v.push_back(SaveStore::Seed::ofInt("generation", g));
                for (int i = 0; i < 200; ++i)
                    v.push_back(SaveStore::Seed::ofInt("k" + std::to_string(i), g));
                v.push_back(SaveStore::Seed::ofInt("check", g));
                if (!s->replaceWith(v)) _exit(4);
            }
        }
        // Waits between 5 milliseconds and half a second, so over the 20 rounds the kill can fall
        // before the first swap, inside one or between two. The seed is fixed, but the exact
        // moment still depends on how the system runs the child.
        usleep(std::uniform_int_distribution<int>(5000, 500000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": child ended by itself";
        auto s = openStore();
        ASSERT_NE(s, nullptr);
        const int g = s->getInt("generation");
        EXPECT_EQ(s->getInt("check"), g) << "round " << round;
        if (g >= 0) {
            EXPECT_EQ(s->getInt("k0"), g);
            EXPECT_EQ(s->getInt("k199"), g);
            // 200 numbered keys plus generation and check. An empty save would read 0 for each key
            // and look like generation 0, so the count is what tells them apart.
            EXPECT_EQ(s->keys().size(), 202u);
        }
        // The whole save must be found by a normal open. Getting there through a restored backup
        // or a new empty save would not count.
        EXPECT_EQ(s->recovery(), SaveStore::Recovery::None);
    }
}

}  // namespace
}  // namespace qm
