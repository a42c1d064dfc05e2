// The cloud panel and the automatic upload against the real server over HTTPS.
#include <algorithm>

#include "GameOnlineFixture.h"
#include "online/AutoCloudSave.h"
#include "state/GameManager.h"

namespace qm::testonline {
namespace {

// Tests the panel through a running game and checks the result in the server's own store. One
// server lives for the whole test while boot may replace the game, so a second device can find
// what the first one sent.
class CloudSaveTest : public GameOnlineFixture {
protected:
    // The base must go first: it creates dir and writes server.pem and server.key there, which
    // LiveServer loads in its constructor.
    void SetUp() override {
        GameOnlineFixture::SetUp();
        server = std::make_unique<LiveServer>(
            dir, server::openSqliteStore((dir / "server.sqlite").string()));
    }
    // The game is destroyed while the server still runs. The base also deletes the folder before
    // the server stops, which works because POSIX keeps an unlinked file usable for whoever has it
    // open.
    void TearDown() override {
        GameOnlineFixture::TearDown();
        server.reset();
    }
    // A tag is the id directly followed by the pin, both in lower case: "alice" and "ab12" are
    // stored under "aliceab12".
    int copies(const std::string& tag) { return server->store().countSaves(tag); }
    // Compares whole lines, so a line with anything before or after the text is not counted.
    long logCount(const std::string& line) {
        const auto& l = host->log().lines();
        return std::count(l.begin(), l.end(), line);
    }
    std::unique_ptr<LiveServer> server;
};

TEST_F(CloudSaveTest, UploadThenDownloadIntoAFreshFolderRestoresTheGame) {
    boot("phone1", serverSettings(server->url()));
    ASSERT_TRUE(press("BottomButtons.Officess"));
    ASSERT_TRUE(press("OfisKiralaUpgrade.SatinAl"));  // office 1
    run(0.5);
    // Written straight to the store, so the restore is checked for a plain key as well as for the
    // purchase made through the game.
    e().save().setInt("SatinAlinmisKarakter1", 1);
    const double cash = GameManager::_Para;
    ASSERT_EQ(e().save().getInt("OfisSatinAlindimiNum1"), 1);

    ZeltCloudData* z = openCloud();
    ASSERT_TRUE(z);
    typeInto(z->idarea, "Alice");
    typeInto(z->pinarea, "AB12");
    EXPECT_EQ(z->idarea->text(), "alice");
    EXPECT_EQ(z->pinarea->text(), "ab12");
    ASSERT_TRUE(press("ZeltCloudData.Upld"));
    run(0.2);
    EXPECT_TRUE(shown("CloudPanel/Saved"));
    EXPECT_FALSE(shown("CloudPanel/wrong"));
    EXPECT_EQ(copies("aliceab12"), 1);
    // A successful upload by hand also switches the automatic upload on and records that in the
    // save.
    EXPECT_EQ(e().save().getInt("AutoCloudSaveOpened"), 1);

    // Another device: a fresh folder with a new game.
    boot("phone2", serverSettings(server->url()));
    // Guards the comparison after the download: a new game starts with another amount, so finding
    // cash later can only come from the restored save.
    EXPECT_NE(GameManager::_Para, cash);
    z = openCloud();
    ASSERT_TRUE(z);
    typeInto(z->idarea, "alice");
    typeInto(z->pinarea, "ab12");
    ASSERT_TRUE(press("ZeltCloudData.Downld"));
    // The download restarts the game. Two seconds later it is in the start scene, and seven more,
    // the time boot also allows, bring it back to the main scene.
    run(2);
    EXPECT_EQ(e().activeScene(), "StartScene");
    run(7);
    ASSERT_EQ(e().activeScene(), "Sahne");
    EXPECT_DOUBLE_EQ(GameManager::_Para, cash);
    EXPECT_EQ(e().save().getInt("OfisSatinAlindimiNum1"), 1);
    EXPECT_EQ(e().save().getInt("SatinAlinmisKarakter1"), 1);
    EXPECT_EQ(e().save().getString("Cloudidvariable"), "alice");
    EXPECT_EQ(ZeltCloudData::AutoSaveOpen, 1);
    // The game it replaced is kept beside the save.
    EXPECT_TRUE(fs::exists(dir / "phone2" / "SaveData.es2.before-download"));
    EXPECT_TRUE(host->log().contains("downloaded"));
}

TEST_F(CloudSaveTest, InputRules) {
    boot("phone", serverSettings(server->url()));
    ZeltCloudData* z = openCloud();
    ASSERT_TRUE(z);
    // Both buttons need a non-empty id and a pin of exactly four characters. Three or five leave
    // them off, so a longer pin is not cut to fit. The last pin takes eight bytes in UTF-8 but
    // counts as four characters.
    struct Case {
        const char *id, *pin;
        bool on;
    } cases[] = {{"alice", "abc", false}, {"alice", "abcde", false}, {"", "abcd", false},
                 {"alice", "", false},    {"alice", "abcd", true},   {"ALİCE", "ÇĞÜŞ", true}};
    for (const Case& c : cases) {
        typeInto(z->idarea, c.id);
        typeInto(z->pinarea, c.pin);
        EXPECT_EQ(z->savebtn->interactable, c.on) << c.id << " " << c.pin;
        EXPECT_EQ(z->loadbtn->interactable, c.on) << c.id << " " << c.pin;
    }
    typeInto(z->idarea, "BoB");
    typeInto(z->pinarea, "X1Y2");
    EXPECT_EQ(z->idarea->text(), "bob");
    EXPECT_EQ(z->pinarea->text(), "x1y2");
}

TEST_F(CloudSaveTest, PauseAndResumeWithinTenSecondsUploadOnce) {
    boot("phone", serverSettings(server->url()));
    ZeltCloudData* z = openCloud();
    typeInto(z->idarea, "carol");
    typeInto(z->pinarea, "9876");
    ASSERT_TRUE(press("ZeltCloudData.Upld"));
    run(0.2);
    ASSERT_EQ(copies("carol9876"), 1);

    // The pause makes the second copy: the first came from the button.
    host->pause();
    run(0.5);
    EXPECT_EQ(copies("carol9876"), 2);
    host->resume();
    run(5);
    // Resuming 0.5 seconds after the pause, and five seconds of play after that, must not add a
    // copy.
    EXPECT_EQ(copies("carol9876"), 2);
    EXPECT_EQ(logCount("SAVED CLOUD"), 1);
    // Ten seconds after it started, the next pause uploads again.
    run(5);
    // 0.5 + 5 + 5 seconds have passed since the last automatic upload began, just over the ten it
    // has to wait.
    host->pause();
    run(0.5);
    EXPECT_EQ(copies("carol9876"), 3);
    EXPECT_FALSE(host->log().contains("cloud copy differs from the upload"));
}

TEST_F(CloudSaveTest, QuitWaitsForTheAutomaticUpload) {
    boot("phone", serverSettings(server->url()));
    // Id, pin and switch are set directly instead of through the panel, so no earlier upload
    // exists and the single copy must come from quitting.
    e().save().setString("Cloudidvariable", "dave");
    e().save().setString("Cloudpinvariable", "0000");
    ZeltCloudData::AutoSaveOpen = 1;
    e().save().setString("TestMarker", "sent at quit");
    host->quit();
    // No frames are run after quit, so the copy is here only if quit itself waited for the
    // transfer to end.
    EXPECT_EQ(copies("dave0000"), 1);
    auto copy = server->store().getSave("dave0000");
    ASSERT_TRUE(copy);
    // The save is sent as its raw file, in which the text value can be found as plain bytes.
    EXPECT_NE(copy->find("sent at quit"), std::string::npos);
}

TEST_F(CloudSaveTest, ADeviceWithAnIdOpensLocked) {
    // The keys are written before the first frame, so the panel finds an id that this session did
    // not type.
    boot("phone", serverSettings(server->url()), [](SaveStore& s) {
        s.setString("Cloudidvariable", "erin");
        s.setString("Cloudpinvariable", "4321");
    });
    ZeltCloudData* z = openCloud();
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->idarea->readOnly);
    EXPECT_TRUE(z->pinarea->readOnly);
    EXPECT_EQ(z->idarea->text(), "erin");
    EXPECT_EQ(z->pinarea->text(), "4321");
    EXPECT_FALSE(UiInput::usable(z->idarea->gameObject()));
    EXPECT_TRUE(z->savebtn->interactable);
    EXPECT_FALSE(z->loadbtn->interactable);
    // press looks only for usable buttons, so false means that the download cannot be clicked.
    EXPECT_FALSE(press("ZeltCloudData.Downld"));
}

TEST_F(CloudSaveTest, NoServerSetSaysSoAndSendsNothing) {
    boot("phone", {});
    ZeltCloudData* z = openCloud();
    ASSERT_TRUE(z);
    EXPECT_TRUE(shown("CloudPanel/NoServer"));
    // The same id and pin enable both buttons in the other tests, so here the missing server
    // address is what keeps them off.
    typeInto(z->idarea, "alice");
    typeInto(z->pinarea, "ab12");
    EXPECT_FALSE(z->savebtn->interactable);
    EXPECT_FALSE(z->loadbtn->interactable);
}

// Every way a transfer can fail leaves the local save as it was and shows `wrong`
// (nothing at all for the automatic upload), and the game carries on.
TEST_F(CloudSaveTest, FaultsLeaveTheLocalSaveUntouched) {
    makeCert(dir, "stranger");
    std::string foreign = foreignDatabase(dir);
    std::string closedPort;
    {
        // Binds a port and gives it up at the end of the block, which leaves an address where
        // nothing listens.
        FakeServer gone(dir, [](const httplib::Request&, httplib::Response&) {});
        closedPort = gone.url();
    }
    FakeServer failing(dir, [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    FakeServer garbage(dir, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a database at all", "application/octet-stream");
    });
    FakeServer notSave(dir, [foreign](const httplib::Request&, httplib::Response& res) {
        res.set_content(foreign, "application/octet-stream");
    });
    // Answers after 3500 ms, past the 2000 ms of netTimeoutMs, so the client gives up first.
    FakeServer slow(dir, [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        res.set_content("late", "text/plain");
    });
    FakeServer huge(dir, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(6u << 20, 'x'), "application/octet-stream");
    });
    // The download fails in each case, so only the upload needs a flag. It succeeds against the
    // two servers that answer 200 with a wrong body, because that body matters only to a download.
    struct Case {
        const char* what;
        std::string base;
        const char* ca;
        bool uploadFails;
    } cases[] = {
        {"server down", closedPort, "server.pem", true},
        {"server error", failing.url(), "server.pem", true},
        {"garbage download", garbage.url(), "server.pem", false},
        {"SQLite file that is not a save", notSave.url(), "server.pem", false},
        {"wrong CA", server->url(), "stranger.pem", true},
        {"slow server", slow.url(), "server.pem", true},
        {"answer too large", huge.url(), "server.pem", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a data folder of its own, so no save carries over from the case before.
        boot(std::string("phone-") + c.what, serverSettings(c.base, c.ca));
        e().save().setString("TestMarker", "local");
        ZeltCloudData* z = openCloud();
        ASSERT_TRUE(z);
        typeInto(z->idarea, "frank");
        typeInto(z->pinarea, "5555");
        ASSERT_TRUE(press("ZeltCloudData.Downld"));
        run(3);
        EXPECT_EQ(e().activeScene(), "Sahne");
        EXPECT_TRUE(shown("CloudPanel/wrong"));
        EXPECT_FALSE(shown("CloudPanel/loading"));
        EXPECT_EQ(e().save().getString("TestMarker"), "local");
        // The round before left this static at 1. Zero here needs the new game to have reset it,
        // and shows that a failed download does not switch the automatic upload on.
        EXPECT_EQ(ZeltCloudData::AutoSaveOpen, 0);

        ASSERT_TRUE(press("ZeltCloudData.Upld"));
        run(1);
        EXPECT_EQ(shown("CloudPanel/wrong"), c.uploadFails);
        EXPECT_EQ(shown("CloudPanel/Saved"), !c.uploadFails);

        // The automatic upload round trip says nothing and replaces nothing.
        ZeltCloudData::AutoSaveOpen = 1;
        press("MenuSettings.closecloud");
        host->pause();
        run(1);
        host->resume();
        run(1);
        EXPECT_EQ(e().save().getString("TestMarker"), "local");
        EXPECT_FALSE(shown("CloudPanel/wrong"));
        EXPECT_EQ(e().activeScene(), "Sahne");
        // Expected in the cases where uploads fail too, so this line tells that the automatic
        // upload ran, not that a copy arrived.
        EXPECT_TRUE(host->log().contains("SAVED CLOUD"));
    }
}

}  // namespace
}  // namespace qm::testonline
