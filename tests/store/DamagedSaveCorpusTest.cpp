// Damaged saves as a player's phone leaves them, and disk trouble that is not damage. Each
// case starts from a played game with two backup generations and checks what the next start
// makes of it: never a silent new game, never a healthy save set aside, a notice whenever
// something was repaired or is not being stored, and the progress back.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/store/SaveStore.h"
#include "state/SaveNotice.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The two levels differ so that reading "Level" after a repair tells which backup generation it
// came from.
constexpr int kOlderLevel = 5;  // in the older backup generation
constexpr int kLevel = 7;       // in the save and its newest backup

// Binary mode keeps the bytes exact, since the result is compared with later reads of the same
// file. A file that cannot be opened reads as empty.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content, or creates the file. The stream is a temporary, so the bytes are
// flushed and the file closed before the function returns.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Opening for both reading and writing keeps the rest of the file, where writing alone would empty
// it. A missing file is not created, and a write running past the end makes the file longer.
void overwrite(const fs::path& p, size_t at, const std::string& bytes) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Opens the database at the path, or creates it, and runs the statements. A failed ASSERT leaves
// only this helper, not the test that called it. The message stays null on success, which
// sqlite3_free accepts.
void sqliteFile(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

// The fixed seed gives the same bytes on each run, so a failing case can be repeated.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen());
    return s;
}

// Gives each test its own temporary directory and the tools to play, damage and reopen a save. The
// members are public because the lambdas in the case tables are not members and reach the fixture
// through a reference. The usual order is playedGame, then the damage while no store is open, then
// open.
class DamagedSaveCorpus : public ::testing::Test {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qm-corpus-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // buffer and the path is taken from it only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        useDir(root / "data");
    }
    void TearDown() override {
        // The small disk is mounted below root, and a mount point cannot be deleted while
        // something is mounted on it, so unmounting comes first.
        unmount();
        fs::remove_all(root);
    }

    // Moves both dir and file, so open, sibling and setAsideCount follow to the new place. A store
    // that is already open is not affected.
    void useDir(const fs::path& d) {
        dir = d;
        fs::create_directories(dir);
        file = dir / "SaveData.es2";
    }
    // The suffix goes after the full name, giving "SaveData.es2.bak", and does not replace the
    // extension.
    fs::path sibling(const std::string& suffix) const { return fs::path(file.string() + suffix); }

    // Two sessions of play: the older one's copy becomes the second generation.
    void playedGame() {
        {
            auto s = open();
            ASSERT_NE(s, nullptr);
            // The transaction is declared after the store and so ends before it, which lets the
            // 1500 values go in as one group. They also make the file large enough for damage in
            // its middle to hit stored data.
            SaveStore::Transaction all(*s);
            for (int i = 0; i < 1500; ++i) s->setInt("filler" + std::to_string(i), i);
            s->setInt("Level", kOlderLevel);
        }
        {
            // This copy holds level 5. The backup taken in the next block pushes it back to
            // ".bak-2".
            auto s = open();
            ASSERT_TRUE(s->backupNow());
        }
        {
            auto s = open();
            // The level is raised before the backup, so the save and ".bak" both hold 7 while
            // ".bak-2" keeps 5.
            s->setInt("Level", kLevel);
            s->setString("YeniPara", "1.23456789012346E+20");
            ASSERT_TRUE(s->backupNow());
        }
        // Without a second generation the cases that expect the older progress would prove
        // nothing, so its presence is checked here.
        ASSERT_TRUE(fs::exists(sibling(".bak-2")));
        log.clear();
    }

    std::unique_ptr<SaveStore> open(std::string* error = nullptr) {
        return SaveStore::open(file, log, error);
    }

    // Looks for the marker anywhere in the name, so set-aside copies of files beside the save,
    // such as backups or the preference store, count as well as the save itself.
    int setAsideCount() const {
        int n = 0;
        for (auto& f : fs::directory_iterator(dir))
            if (f.path().filename().string().find(".damaged-") != std::string::npos) ++n;
        return n;
    }

    // A small tmpfs at dir, for a disk that fills up or turns read-only.
    bool mountSmallDisk(long bytes) {
        // Kept because remount has to pass the same size again.
        diskSize = bytes;
        fs::path d = root / "disk";
        fs::create_directories(d);
        std::string opts = "size=" + std::to_string(bytes);
        // Mounting normally needs elevated rights, so failure is an expected result: the reason is
        // copied from errno at once, before another call can change it, and the tests put it in
        // their skip message.
        if (::mount("tmpfs", d.c_str(), "tmpfs", 0, opts.c_str()) != 0) {
            mountError = std::strerror(errno);
            return false;
        }
        // Set only after a successful mount, since unmount uses an empty path to mean that there
        // is nothing to undo.
        mounted = d;
        useDir(d / "data");
        return true;
    }
    // Switches the mounted disk between read-only and writable in place, keeping its files.
    // Returns false if the system refuses.
    bool remount(bool readOnly) {
        const std::string size = "size=" + std::to_string(diskSize);
        return ::mount("tmpfs", mounted.c_str(), "tmpfs",
                       MS_REMOUNT | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL),
                       size.c_str()) == 0;
    }
    // Fills the disk to the last byte.
    void fillDisk() {
        // Whole blocks fill most of the space quickly, and the loop ends when the stream reports a
        // failed write. The second file then adds single bytes, flushing each one so that a full
        // disk shows at once and is not hidden by the stream's buffer.
        std::ofstream f(mounted / "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (f.write(block.data(), block.size())) {
        }
        f.close();
        // Whatever a partial block left.
        std::ofstream g(mounted / "filler2", std::ios::binary);
        while (g.put('x')) g.flush();
    }
    // Removes just the two filler files, so the save and its backups stay as they were when the
    // disk was full.
    void freeDisk() {
        fs::remove(mounted / "filler");
        fs::remove(mounted / "filler2");
    }
    // Does nothing when no disk is mounted, so it can be called after any test. The detach flag
    // lets it succeed even if a failed test still has files open on the disk.
    void unmount() {
        if (mounted.empty()) return;
        ::umount2(mounted.c_str(), MNT_DETACH);
        mounted.clear();
    }

    fs::path root, dir, file, mounted;
    long diskSize = 1 << 20;
    std::string mountError;
    MemoryLog log;
    // The preference store logs apart from the save, so its messages do not mix with the save's.
    MemoryLog prefsLog;
};

// What the next start must make of the damage; the main test picks its checks by this value.
enum class Expect {
    Restored,       // the newest backup's progress, with a notice
    RestoredOlder,  // the newest backup was bad too: the older generation's progress
    NewGame,        // no good backup: an empty save, with a notice, the damaged files kept
    Healthy,        // nothing was wrong: no repair, nothing set aside
};

// One way to spoil a played game. The damage function runs after playedGame has closed its stores
// and before the next open.
struct DamageCase {
    const char* name;
    std::function<void(DamagedSaveCorpus&)> damage;
    Expect expect;
    bool fileSetAside = true;  // the damaged save itself is kept as "<file>.damaged-1"
};

// The rows go from damage to the save alone, through damage that reaches the backups too, to stray
// files beside a save that is itself intact.
const DamageCase kCases[] = {
    {"zero-length file", [](DamagedSaveCorpus& t) { writeAll(t.file, ""); }, Expect::Restored},
    {"truncated to half",
     [](DamagedSaveCorpus& t) { fs::resize_file(t.file, fs::file_size(t.file) / 2); },
     Expect::Restored},
    {"truncated inside the header", [](DamagedSaveCorpus& t) { fs::resize_file(t.file, 60); },
     Expect::Restored},
    {"truncated to the first page", [](DamagedSaveCorpus& t) { fs::resize_file(t.file, 4096); },
     Expect::Restored},
    {"flipped bytes in the header",
     [](DamagedSaveCorpus& t) { overwrite(t.file, 0, "SQLite farmat 3"); }, Expect::Restored},
    {"flipped bytes in the middle",
     [](DamagedSaveCorpus& t) {
         // Starts 1000 bytes before the middle and runs for 12000, enough to cover at least one
         // whole 4096-byte page wherever it begins. The header stays intact, so looking at the
         // start of the file does not reveal this damage.
         overwrite(t.file, fs::file_size(t.file) / 2 - 1000, std::string(12000, '\xA5'));
     },
     Expect::Restored},
    {"a page of zeros",
     [](DamagedSaveCorpus& t) { overwrite(t.file, 2 * 4096, std::string(4096, '\0')); },
     Expect::Restored},
    {"single bits flipped across the file",
     [](DamagedSaveCorpus& t) {
         std::string b = readAll(t.file);
         // Skips SQLite's 100-byte header and then flips one bit at bytes 100, 1097, 2094 and so
         // on, which touches each 4096-byte page about four times.
         for (size_t i = 100; i < b.size(); i += 997) b[i] = static_cast<char>(b[i] ^ 0x10);
         writeAll(t.file, b);
     },
     Expect::Restored},
    {"random bytes (not a database)",
     [](DamagedSaveCorpus& t) { writeAll(t.file, randomBytes(50000, 7)); }, Expect::Restored},
    {"all zero bytes", [](DamagedSaveCorpus& t) { writeAll(t.file, std::string(8192, '\0')); },
     Expect::Restored},
    {"a text file", [](DamagedSaveCorpus& t) { writeAll(t.file, "my notes\nbuy milk\n"); },
     Expect::Restored},
    {"a JSON file", [](DamagedSaveCorpus& t) { writeAll(t.file, "{\"Level\": 99}\n"); },
     Expect::Restored},
    {"a folder in its place",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // With something inside, the folder cannot be deleted by a plain remove, so clearing the
         // way for the restored file takes more than that.
         fs::create_directories(t.file / "inside");
     },
     Expect::Restored},
    {"a link to nothing",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // The name is taken although a check that follows links says nothing exists there, so
         // this must not pass for a missing file.
         fs::create_symlink(t.dir / "gone.es2", t.file);
     },
     Expect::Restored},
    {"a link to itself",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // The target is the link's own name, so following it never ends and the system reports an
         // error instead of a missing file.
         fs::create_symlink(t.file.filename(), t.file);
     },
     Expect::Restored},
    {"a FIFO in its place",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // Opening a FIFO just for reading waits until a writer appears, so a start that read it
         // without looking at its type could hang.
         ASSERT_EQ(mkfifo(t.file.c_str(), 0644), 0);
     },
     Expect::Restored},
    {"another database (no store table)",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // A sound SQLite file, so an integrity check finds nothing wrong; only the absence of the
         // kv table shows that it is no save.
         sqliteFile(t.file,
                    "CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT);"
                    "INSERT INTO photos(name) VALUES('cat');");
     },
     Expect::Restored},
    {"an empty database",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // Setting the version makes SQLite write a valid file with no tables in it.
         sqliteFile(t.file, "PRAGMA user_version = 3;");
     },
     Expect::Restored},
    {"a store table with the wrong columns",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.file);
         // The table has the expected name, so checking the name alone would accept it.
         sqliteFile(t.file, "CREATE TABLE kv(a, b);");
     },
     Expect::Restored},
    {"a store table with unknown value types",
     [](DamagedSaveCorpus& t) {
         // This row edits the real save in place. Leaving WAL mode first puts the change into the
         // main file, not into a log beside it.
         sqliteFile(t.file, "PRAGMA journal_mode=DELETE; UPDATE kv SET type = 9;");
     },
     Expect::Restored},
    {"another database's WAL left beside it",
     [](DamagedSaveCorpus& t) {
         const fs::path other = t.dir / "other.db";
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
         // With automatic checkpoints off, the new table stays in the "-wal" file, which is what
         // gets copied next.
         sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                      "CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT);"
                      "INSERT INTO photos(name) VALUES('cat');",
                      nullptr, nullptr, nullptr);
         // The copy must come before the close, because the last connection to close folds the WAL
         // into its database and deletes it. Its checksums are valid, so unlike random bytes it
         // can be taken for the save's own log.
         fs::copy_file(fs::path(other.string() + "-wal"), t.sibling("-wal"),
                       fs::copy_options::overwrite_existing);
         sqlite3_close(db);
     },
     Expect::Restored},
    {"the file is missing", [](DamagedSaveCorpus& t) { fs::remove(t.file); }, Expect::Restored,
     false},
    {"the newest backup damaged too",
     [](DamagedSaveCorpus& t) {
         writeAll(t.file, "");
         // Spoils just the first 16 bytes, where SQLite's signature stands. The backup keeps its
         // size, so a check of size or presence would still accept it.
         overwrite(t.sibling(".bak"), 0, "GARBAGE-GARBAGE!");
     },
     Expect::RestoredOlder},
    {"the newest backup empty too",
     [](DamagedSaveCorpus& t) {
         writeAll(t.file, randomBytes(9000, 3));
         writeAll(t.sibling(".bak"), "");
     },
     Expect::RestoredOlder},
    {"the newest backup missing, the file a folder",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.sibling(".bak"));
         fs::remove(t.file);
         fs::create_directory(t.file);
     },
     Expect::RestoredOlder},
    {"every backup damaged",
     [](DamagedSaveCorpus& t) {
         // All three files are bad in different ways: empty, a broken header and plain text.
         // Nothing is left to restore from.
         writeAll(t.file, "");
         overwrite(t.sibling(".bak"), 0, "GARBAGE-GARBAGE!");
         writeAll(t.sibling(".bak-2"), "not a save");
     },
     Expect::NewGame},
    {"no backup at all",
     [](DamagedSaveCorpus& t) {
         fs::remove(t.sibling(".bak"));
         fs::remove(t.sibling(".bak-2"));
         // 3000 bytes is less than one 4096-byte page, so not even the first page is whole.
         fs::resize_file(t.file, 3000);
     },
     Expect::NewGame},
    {"a garbage WAL beside a healthy save",
     [](DamagedSaveCorpus& t) { writeAll(t.sibling("-wal"), randomBytes(20000, 11)); },
     Expect::Healthy},
    {"a garbage index file beside a healthy save",
     [](DamagedSaveCorpus& t) { writeAll(t.sibling("-shm"), randomBytes(32768, 5)); },
     Expect::Healthy},
    {"a stray journal beside a healthy save",
     [](DamagedSaveCorpus& t) { writeAll(t.sibling("-journal"), ""); }, Expect::Healthy},
};

TEST_F(DamagedSaveCorpus, EveryDamageIsRepairedFromTheNewestGoodBackupWithANotice) {
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty directory, so set-aside copies and backups from the case before
        // cannot affect its counts.
        fs::remove_all(dir);
        useDir(dir);
        playedGame();
        c.damage(*this);
        std::string error;
        auto s = open(&error);
        ASSERT_NE(s, nullptr) << error;
        MemoryLog noLog;
        auto prefs = SaveStore::open(dir / "Preferences.db", prefsLog);
        ASSERT_NE(prefs, nullptr);
        // The preference store is new in this directory, so no earlier case can have left anything
        // in it that changes the notice.
        const std::string notice = SaveNotice::noticeKey(*s, *prefs, false);
        EXPECT_EQ(s->failure(), SaveStore::Failure::None);
        switch (c.expect) {
            case Expect::Restored:
            case Expect::RestoredOlder:
                EXPECT_EQ(s->recovery(), SaveStore::Recovery::Restored);
                EXPECT_EQ(notice, "save.restored");
                // Level shows which generation was used, and the last filler shows that the copy
                // is complete and not just its beginning.
                EXPECT_EQ(s->getInt("Level"), c.expect == Expect::Restored ? kLevel : kOlderLevel);
                EXPECT_EQ(s->getInt("filler1499"), 1499);
                // Looks at the name itself without following links, because a set-aside broken
                // link would otherwise count as absent. For the missing file there is nothing to
                // keep, so false is expected.
                EXPECT_EQ(fs::exists(fs::symlink_status(sibling(".damaged-1"))), c.fileSetAside);
                break;
            case Expect::NewGame:
                EXPECT_EQ(s->recovery(), SaveStore::Recovery::NewGame);
                EXPECT_EQ(notice, "save.newgame");
                EXPECT_TRUE(s->keys().empty());
                EXPECT_TRUE(fs::exists(sibling(".damaged-1")));
                break;
            // The stray files must be dealt with without losing level 7, which the newest backup
            // also holds; the recovery state is what shows that no restore took place.
            case Expect::Healthy:
                EXPECT_EQ(s->recovery(), SaveStore::Recovery::None);
                EXPECT_EQ(notice, "");
                EXPECT_EQ(s->getInt("Level"), kLevel);
                EXPECT_EQ(setAsideCount(), 0);
                break;
        }
        // After the folder, link and FIFO cases the name must belong to a real file again.
        EXPECT_TRUE(fs::is_regular_file(file));
        // Play on: the repaired save takes stores and its next session finds them.
        s->setInt("Level", 42);
        EXPECT_TRUE(s->backupNow());
        // The store is closed before the file is opened again, so 42 has to come from disk. A
        // recovery state of None then shows that the repair lasted and is not repeated at each
        // start.
        s.reset();
        log.clear();
        s = open(&error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->recovery(), SaveStore::Recovery::None);
        EXPECT_EQ(s->getInt("Level"), 42);
        if (c.expect == Expect::NewGame) {
            // The damaged copies are still there, under their own names, for a later rescue.
            EXPECT_GE(setAsideCount(), 2);
        }
    }
}

TEST_F(DamagedSaveCorpus, TheDamagedPreferenceStoreStartsAgainWithoutTouchingTheSave) {
    playedGame();
    // No backup of the preferences exists here, so the empty file can only lead to a fresh store.
    writeAll(dir / "Preferences.db", "");
    auto s = open();
    auto prefs = SaveStore::open(dir / "Preferences.db", prefsLog);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->recovery(), SaveStore::Recovery::NewGame);
    EXPECT_TRUE(fs::exists(dir / "Preferences.db.damaged-1"));
    EXPECT_EQ(s->recovery(), SaveStore::Recovery::None);
    EXPECT_EQ(s->getInt("Level"), kLevel);
    // Preferences are no progress: the player is not told about them.
    EXPECT_EQ(SaveNotice::noticeKey(*s, *prefs, false), "");
}

// A backup copies the file through the store's own handle: another program opening and
// closing the save afterwards must not be able to fold away the WAL under the game.
TEST_F(DamagedSaveCorpus, ABackupKeepsTheGamesHoldOnItsFile) {
    playedGame();
    auto s = open();
    // Three levels are stored around the backup and the foreign visit: 8 before the copy, 9 after
    // it and 10 once the other handle is gone. Only 10 may be found at the end.
    s->setInt("Level", 8);
    // Closing any descriptor of a file drops all POSIX locks the process holds on it, so a backup
    // that opened and closed the save by itself could give up the store's lock unnoticed.
    ASSERT_TRUE(s->backupNow());
    s->setInt("Level", 9);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The query makes the second connection really read the database. If it then believed itself
    // the last one, its close would fold in and delete the WAL, and the level stored next would be
    // lost.
    sqlite3_exec(other, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    s->setInt("Level", 10);
    s.reset();
    s = open();
    EXPECT_EQ(s->getInt("Level"), 10);
}

// Trouble that is not damage: nothing is set aside, the save stays byte for byte, the
// game plays on with its progress and says stores are not being kept, and everything held
// is written once the disk takes writes again.
TEST_F(DamagedSaveCorpus, ADiskThatIsFullOrReadOnlyOrLockedNeverSetsTheSaveAside) {
    if (!mountSmallDisk(2 << 20)) GTEST_SKIP() << "cannot mount a small disk: " << mountError;
    // One kind of trouble with the way to cause it and the way to end it; the failure field is
    // what the store must report meanwhile.
    struct EnvCase {
        const char* name;
        SaveStore::Failure failure;
        bool atOpen;  // known at the start, or at the first store
        std::function<void(DamagedSaveCorpus&)> before;  // before the start
        std::function<void(DamagedSaveCorpus&)> fix;
    };
    // Shared by the lambdas that take the lock and release it. The connection has to stay open
    // between them, as closing it would drop the lock.
    sqlite3* locker = nullptr;
    const EnvCase cases[] = {
        {"full disk at start", SaveStore::Failure::Full, true,
         [](DamagedSaveCorpus& t) { t.fillDisk(); }, [](DamagedSaveCorpus& t) { t.freeDisk(); }},
        {"read-only disk at start", SaveStore::Failure::ReadOnly, true,
         [](DamagedSaveCorpus& t) { ASSERT_TRUE(t.remount(true)); },
         [](DamagedSaveCorpus& t) { ASSERT_TRUE(t.remount(false)); }},
        // Readers still read past another program's write lock: it shows at the first store.
        {"another program holds the file", SaveStore::Failure::Busy, false,
         [&locker](DamagedSaveCorpus& t) {
             ASSERT_EQ(sqlite3_open(t.file.c_str(), &locker), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&locker](DamagedSaveCorpus&) {
             sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(locker);
             locker = nullptr;
         }},
    };
    for (const EnvCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the disk but keeps it mounted, so each case starts with the full space and no
        // files from the one before.
        for (auto& f : fs::directory_iterator(mounted)) fs::remove_all(f.path());
        useDir(mounted / "data");
        playedGame();
        // Taken before the trouble starts and compared twice below, after the open and after the
        // stores, to show that the save file is not written meanwhile.
        const std::string bytes = readAll(file);
        c.before(*this);
        std::string error;
        auto s = open(&error);
        ASSERT_NE(s, nullptr) << error;
        auto prefs = SaveStore::open(dir / "Preferences.db", prefsLog);
        EXPECT_EQ(s->recovery(), SaveStore::Recovery::None);
        // For a locked file the open succeeds with no failure, and Busy appears only after the
        // store of level 11 below.
        EXPECT_EQ(s->failure(), c.atOpen ? c.failure : SaveStore::Failure::None);
        EXPECT_EQ(s->getInt("Level"), kLevel);
        EXPECT_EQ(setAsideCount(), 0);
        EXPECT_EQ(readAll(file), bytes);
        // Play on: the game keeps what it stores.
        s->setInt("Level", 11);
        EXPECT_EQ(s->failure(), c.failure);
        // The preference store lies on the same disk and may fail to open there, so the notice is
        // checked only if it did open.
        if (prefs) {
            EXPECT_NE(SaveNotice::noticeKey(*s, *prefs, false), "");
        }
        {
            // The block ends the transaction before the checks, so the two values are held as a
            // finished group while the disk still refuses them.
            SaveStore::Transaction action(*s);
            s->setString("YeniPara", "99");
            s->setInt("OfisSatinAlindimiNum1", 1);
        }
        EXPECT_EQ(s->getInt("Level"), 11);
        // The trouble is still there, so the retry has to fail and leave the held values in place
        // for the next one.
        EXPECT_FALSE(s->retryHeld());
        EXPECT_EQ(readAll(file), bytes);
        prefs.reset();
        c.fix(*this);
        EXPECT_TRUE(s->retryHeld());
        EXPECT_EQ(s->failure(), SaveStore::Failure::None);
        // Reopening drops what was held in memory, so the three values read below must have
        // reached the disk.
        s.reset();
        s = open(&error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->getInt("Level"), 11);
        EXPECT_EQ(s->getString("YeniPara"), "99");
        EXPECT_EQ(s->getInt("OfisSatinAlindimiNum1"), 1);
        EXPECT_EQ(setAsideCount(), 0);
    }
}

TEST_F(DamagedSaveCorpus, ADiskFillingUpDuringPlayHoldsTheStoresAndSaysSo) {
    if (!mountSmallDisk(2 << 20)) GTEST_SKIP() << "cannot mount a small disk: " << mountError;
    playedGame();
    auto s = open();
    auto prefs = SaveStore::open(dir / "Preferences.db", prefsLog);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(SaveNotice::noticeKey(*s, *prefs, false), "");
    fillDisk();
    // Enough new values that the WAL must grow.
    for (int i = 0; i < 100; ++i) s->setString("big" + std::to_string(i), std::string(2000, 'v'));
    // About 200,000 bytes were stored on a disk with no room left. The last value still reads
    // back, because the store answers from what it holds.
    EXPECT_EQ(s->failure(), SaveStore::Failure::Full);
    EXPECT_EQ(SaveNotice::noticeKey(*s, *prefs, false), "save.failing.full");
    EXPECT_EQ(s->getString("big99"), std::string(2000, 'v'));
    EXPECT_FALSE(s->backupNow());  // no copy of a save that is behind the game
    // The arguments are times: the try at 10 fails on the full disk, 11 is too early for another
    // although space is free by then, and 12 tries again and succeeds. Without the wait, each call
    // on a full disk would repeat the failing write.
    s->maybeRetry(10);
    EXPECT_EQ(s->failure(), SaveStore::Failure::Full);
    freeDisk();
    s->maybeRetry(11);  // too soon after the last try
    EXPECT_EQ(s->failure(), SaveStore::Failure::Full);
    s->maybeRetry(12);
    EXPECT_EQ(s->failure(), SaveStore::Failure::None);
    EXPECT_EQ(SaveNotice::noticeKey(*s, *prefs, false), "");
    s.reset();
    s = open();
    // The first and the last of the held values are read after a reopen, to show that the retry
    // wrote the whole run.
    EXPECT_EQ(s->getString("big0"), std::string(2000, 'v'));
    EXPECT_EQ(s->getString("big99"), std::string(2000, 'v'));
    EXPECT_EQ(s->getInt("Level"), kLevel);
    EXPECT_EQ(setAsideCount(), 0);
}

}  // namespace
}  // namespace qm
