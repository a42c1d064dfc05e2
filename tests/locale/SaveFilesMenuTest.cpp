// Export and import from the settings menu, the way a player uses them: a copy written
// into a folder, the game started again, the copy chosen, confirmed and played on; and
// copies that must be refused with the save left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../ui/MainSceneFixture.h"
#include "locale/SaveFilesMenu.h"
#include "platform/device/SaveFiles.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/SaveKeyRules.h"
#include "state/Stored.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Drives the export and import panels by pressing their buttons, then checks the labels, the files
// on disk and the values in the running game and its save. The tests share the fixture's data
// folder, which restart keeps while it replaces the host, so a copy or a setting can be followed
// into the next start. Pointers into the engine must be fetched again after a restart. The last
// test skips the menu and calls the file functions directly on a store of its own.
class SaveFilesMenuTest : public testui::MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // English, because the tests compare status texts such as "Saved as" and "Not imported".
        host->save().setInt("Dilimiz", 1);
    }
    SaveFilesMenu* openMenu() {
        EXPECT_TRUE(press("BottomButtons.MenuBut"));
        run(0.1);
        return e().findComponent<SaveFilesMenu>();
    }
    // A path that is not found gives "none", but an object that is found must carry a Text.
    std::string text(const std::string& path) {
        GameObject* o = e().findPath(path);
        return o ? o->getComponent<Text>()->text : "none";
    }
    // The game stopped and started again on the same data folder.
    void restart() {
        // The old game has to end before the new one opens the same folder; assigning over it
        // would leave both alive during create.
        host.reset();
        GameOptions o;
        o.dataDir = dir;
        o.configDir = dir;
        o.clock = *decodeDateTime("2026-01-02T12:00:00Z");
        std::string error;
        host = GameHost::create(o, &error);
        ASSERT_TRUE(host) << error;
        run(7);
        ASSERT_EQ(e().activeScene(), "Sahne");
    }
    // A folder that does not exist gives an empty list through the error code instead of a throw.
    // The entries are sorted because directory order is unspecified.
    std::vector<fs::path> filesIn(const fs::path& folder) {
        std::vector<fs::path> out;
        std::error_code ec;
        for (auto& f : fs::directory_iterator(folder, ec)) out.push_back(f.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Exports to the default folder and returns the last path by name, or an empty path when
    // nothing was written.
    fs::path exportOne() {
        openMenu();
        EXPECT_TRUE(press("SaveFilesMenu.OpenExport"));
        EXPECT_TRUE(press("SaveFilesMenu.Export"));
        EXPECT_TRUE(press("SaveFilesMenu.Close"));
        auto files = filesIn(dir / "exports");
        return files.empty() ? fs::path() : files.back();
    }
};

TEST_F(SaveFilesMenuTest, ExportThenImportAcrossARestartPlaysOnTheCopy) {
    // The running amount and the stored one are set alike, so the copy must hold 123456 whichever
    // of them the export takes.
    GameManager::_Para = 123456;
    storeDouble(host->save(), "YeniPara", 123456);
    host->save().setInt("CRYSTAL", 77);
    SaveFilesMenu* sf = openMenu();
    ASSERT_NE(sf, nullptr);
    // The folder is shown before anything is written.
    ASSERT_TRUE(press("SaveFilesMenu.OpenExport"));
    EXPECT_EQ(e().findPath("ExportPanel/Folder")->getComponent<InputField>()->text(),
              (dir / "exports").string());
    // Pressed twice: two copies, neither written over the other.
    ASSERT_TRUE(press("SaveFilesMenu.Export"));
    ASSERT_TRUE(press("SaveFilesMenu.Export"));
    auto files = filesIn(dir / "exports");
    ASSERT_EQ(files.size(), 2u);
    // Both in the same second: the later one gets "-2".
    const fs::path first = files[1], second = files[0];
    // "-2.es2" is 6 characters long, so finding it at size - 6 means the name ends with it.
    ASSERT_EQ(second.filename().string().find("-2.es2"), second.filename().string().size() - 6);
    EXPECT_NE(text("ExportPanel/Status").find("Saved as " + second.string()), std::string::npos)
        << text("ExportPanel/Status");
    for (auto& f : files) {
        EXPECT_TRUE(fs::is_regular_file(f));
        EXPECT_TRUE(SaveStore::validate(f));
        // No temporary file may stay beside a finished copy.
        EXPECT_FALSE(fs::exists(f.string() + ".tmp"));
    }

    // Progress made after the copy, then a restart.
    storeDouble(host->save(), "YeniPara", 5);
    host->save().setInt("CRYSTAL", 1);
    restart();
    host->save().setInt("Dilimiz", 1);
    openMenu();
    ASSERT_TRUE(press("SaveFilesMenu.OpenImport"));
    // Newest first.
    EXPECT_EQ(text("ImportPanel/Candidate"), second.filename().string() + " (1 of 2)");
    ASSERT_TRUE(press("SaveFilesMenu.NextCandidate"));
    EXPECT_EQ(text("ImportPanel/Candidate"), first.filename().string() + " (2 of 2)");
    ASSERT_TRUE(press("SaveFilesMenu.AskImport"));
    EXPECT_TRUE(shown("Menu/Body/ImportConfirm"));
    // Nothing is replaced before the player says yes.
    ASSERT_TRUE(press("SaveFilesMenu.ImportNo"));
    EXPECT_FALSE(shown("Menu/Body/ImportConfirm"));
    EXPECT_EQ(loadDouble(host->save(), "YeniPara"), 5);
    ASSERT_TRUE(press("SaveFilesMenu.AskImport"));
    Button* yes = buttonFor("SaveFilesMenu.ImportYes");
    ASSERT_NE(yes, nullptr);
    // Both clicks happen with no frame run between them, so the second arrives while the first
    // import is still pending. The count of log lines below proves that only one import took
    // place.
    yes->click();
    yes->click();  // a second press before the game reloads does nothing more
    // Leaves time for the reload and the way back into the main scene.
    run(8);
    EXPECT_EQ(e().activeScene(), "Sahne");
    EXPECT_EQ(GameManager::_Para, 123456);
    EXPECT_EQ(GameManager::_Crystal, 77);
    EXPECT_EQ(loadDouble(host->save(), "YeniPara"), 123456);
    size_t imports =
        std::count_if(host->log().lines().begin(), host->log().lines().end(),
                      [](const std::string& l) { return l.rfind("imported ", 0) == 0; });
    EXPECT_EQ(imports, 1u);
    // The progress that was replaced is kept.
    const fs::path kept = dir / "SaveData.es2.before-import";
    ASSERT_TRUE(SaveStore::validate(kept));
    {
        // The kept file is read by importing it into a throwaway store, which leaves the live save
        // alone. The log is declared before the store so that it outlives it.
        MemoryLog log;
        auto old = SaveStore::open(dir / "probe.es2", log);
        ASSERT_TRUE(old);
        ASSERT_TRUE(old->importFrom(kept));
        EXPECT_EQ(loadDouble(*old, "YeniPara"), 5);
    }
    // And the imported progress is what the next start plays on.
    restart();
    EXPECT_EQ(GameManager::_Para, 123456);
    EXPECT_EQ(GameManager::_Crystal, 77);
}

TEST_F(SaveFilesMenuTest, TheFolderCanBeChangedAndIsKept) {
    openMenu();
    ASSERT_TRUE(press("SaveFilesMenu.OpenExport"));
    auto* field = e().findPath("ExportPanel/Folder")->getComponent<InputField>();
    field->setText((dir / "mine").string());
    ASSERT_TRUE(press("SaveFilesMenu.Export"));
    // The folder "mine" did not exist before, so the export has to create it.
    EXPECT_EQ(filesIn(dir / "mine").size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "exports"));
    restart();
    openMenu();
    ASSERT_TRUE(press("SaveFilesMenu.OpenImport"));
    // The import panel shows the folder that was typed into the export panel before the restart:
    // the two share one setting.
    EXPECT_EQ(e().findPath("ImportPanel/Folder")->getComponent<InputField>()->text(),
              (dir / "mine").string());
    EXPECT_NE(text("ImportPanel/Candidate").find("(1 of 1)"), std::string::npos);
}

TEST_F(SaveFilesMenuTest, ExportNeverWritesOverWhatIsInTheFolder) {
    // A pipe under the name the next copy would take, and a file where the folder should be.
    fs::create_directories(dir / "exports");
    std::string now = encodeDateTimeUtc(e().clock().utcNow());  // 2026-01-01T12:00:07Z
    // Cuts the punctuation out of the time: 2026-01-01T12:00:07Z becomes 20260101-120007. Opening
    // the menu runs another 0.1 s, which must not cross into the next second, or the export would
    // take a different name and miss the pipe.
    std::string stamp = now.substr(0, 4) + now.substr(5, 2) + now.substr(8, 2) + "-" +
                        now.substr(11, 2) + now.substr(14, 2) + now.substr(17, 2);
    const fs::path fifo = dir / "exports" / ("quillmoor-" + stamp + ".es2");
    // Opening a pipe for writing normally blocks while nobody reads it, so an export that merely
    // opened this name would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    openMenu();
    ASSERT_TRUE(press("SaveFilesMenu.OpenExport"));
    ASSERT_TRUE(press("SaveFilesMenu.Export"));
    // Still a pipe, so it was neither replaced nor renamed over; the copy went to the "-2" name
    // instead.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(SaveStore::validate(dir / "exports" / ("quillmoor-" + stamp + "-2.es2")));

    { std::ofstream(dir / "notafolder") << "x"; }
    e().findPath("ExportPanel/Folder")
        ->getComponent<InputField>()
        ->setText((dir / "notafolder").string());
    ASSERT_TRUE(press("SaveFilesMenu.Export"));
    EXPECT_NE(text("ExportPanel/Status").find("Not exported"), std::string::npos)
        << text("ExportPanel/Status");
    // The single "x" is still there.
    EXPECT_EQ(fs::file_size(dir / "notafolder"), 1u);
}

// Edits a copy directly through SQLite, outside the game, and closes the connection before the
// menu reads the file. The message is allocated by SQLite and must be released with sqlite3_free,
// which accepts null.
void exec(const fs::path& db, const std::string& sql) {
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(c, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << msg << sql;
    sqlite3_free(msg);
    sqlite3_close(c);
}

struct BadCopy {
    const char* name;
    const char* sql;     // applied to a good copy
    const char* reason;  // part of the message the player reads
};

TEST_F(SaveFilesMenuTest, ACopyWithBadValuesOrExtraSchemaIsRefusedAndNothingChanges) {
    // An UPDATE on a key that is absent changes nothing and still succeeds, so those cases need
    // YeniPara, Level, Music and AktifEnerji in the exported copy; CRYSTAL is inserted or replaced
    // and needs no such row. "cash-as-int" holds a harmless 5 and is refused for its type alone.
    // 1E+999 is beyond the range of a double.
    const BadCopy cases[] = {
        {"nan-cash", "UPDATE kv SET value='NaN' WHERE key='YeniPara'", "YeniPara"},
        {"inf-cash", "UPDATE kv SET value='1E+999' WHERE key='YeniPara'", "YeniPara"},
        {"cash-as-int", "UPDATE kv SET type=0, value='5' WHERE key='YeniPara'",
         "should be stored as text"},
        {"negative-crystals", "INSERT OR REPLACE INTO kv VALUES('CRYSTAL', 0, '-5')", "CRYSTAL"},
        {"level-as-text", "UPDATE kv SET type=2, value='ten' WHERE key='Level'", "Level"},
        {"music-out-of-range", "UPDATE kv SET value='7' WHERE key='Music'", "Music"},
        {"float-nan", "UPDATE kv SET value='nan' WHERE key='AktifEnerji'", "AktifEnerji"},
        {"view", "CREATE VIEW v AS SELECT * FROM kv", "view"},
        {"trigger", "CREATE TRIGGER t AFTER INSERT ON kv BEGIN DELETE FROM kv; END", "trigger"},
        {"not-a-game", "DELETE FROM kv WHERE key='YeniPara'", "not a game save"},
    };
    const fs::path good = exportOne();
    ASSERT_FALSE(good.empty());
    // Set after the export, so the live save differs from the copy and an import that went through
    // would show.
    storeDouble(host->save(), "YeniPara", 4242);
    const fs::path folder = dir / "bad";
    fs::create_directories(folder);
    // Points the import panel at the folder through the stored preference instead of typing it
    // into the field.
    e().prefs().setString("ExportFolder", folder.string());
    for (const BadCopy& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so the damaged copy is the only candidate, "(1 of 1)". It is made
        // afresh from the good one, so damage does not add up.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path copy = folder / (std::string(c.name) + ".es2");
        fs::copy_file(good, copy);
        exec(copy, c.sql);
        ASSERT_TRUE(press("SaveFilesMenu.OpenImport"));
        ASSERT_EQ(text("ImportPanel/Candidate"), copy.filename().string() + " (1 of 1)");
        ASSERT_TRUE(press("SaveFilesMenu.AskImport"));
        ASSERT_TRUE(press("SaveFilesMenu.ImportYes"));
        run(0.5);
        const std::string status = text("ImportPanel/Status");
        EXPECT_EQ(status.rfind("Not imported: " + copy.filename().string(), 0), 0u) << status;
        // The reason must match too; otherwise a copy refused for some unrelated fault would pass.
        EXPECT_NE(status.find(c.reason), std::string::npos) << status;
        EXPECT_FALSE(shown("Menu/Body/ImportConfirm"));
        EXPECT_EQ(e().activeScene(), "Sahne");
        EXPECT_EQ(loadDouble(host->save(), "YeniPara"), 4242);
        // Neither the backup of the replaced save nor the staged import file may exist after a
        // refusal.
        EXPECT_FALSE(fs::exists(dir / "SaveData.es2.before-import"));
        EXPECT_FALSE(fs::exists(dir / "SaveData.es2.import"));
        ASSERT_TRUE(press("SaveFilesMenu.Close"));
    }
}

TEST(SaveFiles, OnlyRegularFilesAreListedOrRead) {
    char t[] = "/tmp/qm-savefiles-XXXXXX";
    const fs::path dir(mkdtemp(t));
    MemoryLog log;
    auto store = SaveStore::open(dir / "SaveData.es2", log);
    ASSERT_TRUE(store);
    // A save without YeniPara is refused as "not a game save", so the good copy needs it to pass
    // the check at the end.
    storeDouble(*store, "YeniPara", 10);
    store->setInt("Level", 3);
    // Exported into the live save's own folder, so the listing has to tell the two apart.
    const fs::path good = SaveFiles::exportSave(*store, dir, clampTime(0), nullptr);
    ASSERT_FALSE(good.empty());
    // The pipe, the link and the folder all end in ".es2", so the name alone cannot rule them out.
    // The link points to the good copy, so only its being a link can get it refused.
    ASSERT_EQ(mkfifo((dir / "pipe.es2").c_str(), 0600), 0);
    fs::create_symlink(good, dir / "link.es2");
    fs::create_directory(dir / "folder.es2");
    // The live save is never offered, nor anything but the one regular copy.
    auto listed = SaveFiles::list(*store, dir, nullptr);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].path, good);
    std::string why;
    EXPECT_FALSE(SaveFiles::check(*store, dir / "pipe.es2", SaveKeyRules::rules(), nullptr, &why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
    EXPECT_FALSE(SaveFiles::check(*store, dir / "link.es2", SaveKeyRules::rules(), nullptr, &why));
    EXPECT_NE(why.find("link"), std::string::npos) << why;
    // A path where nothing exists is refused as well, with no throw.
    EXPECT_FALSE(SaveFiles::check(*store, dir / "none.es2", SaveKeyRules::rules(), nullptr, &why));
    fs::path copy;
    // On success the check hands back the path of a file that the caller has to remove.
    ASSERT_TRUE(SaveFiles::check(*store, good, SaveKeyRules::rules(), &copy, &why)) << why;
    fs::remove(copy);
    // The store is closed before its folder is deleted.
    store.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qm
