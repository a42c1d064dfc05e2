// The score server's rules, on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "OnlineHarness.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"
#include "platform/store/SaveStore.h"

namespace qm::testonline {
namespace {

// The bytes of a real save holding marker = n.
std::string saveBytes(const fs::path& dir, int n) {
    MemoryLog log;
    // One folder for each n, so saves made in the same test do not share a store.
    fs::path sub = dir / ("save" + std::to_string(n));
    fs::create_directories(sub);
    std::string bytes;
    {
        // The copy is written while the store is open, and the block closes the store before the
        // copy is read back.
        auto s = SaveStore::open(sub / "SaveData.es2", log);
        s->setInt("marker", n);
        s->exportTo(sub / "copy.es2");
    }
    std::ifstream in(sub / "copy.es2", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return bytes;
}

// Runs each test once per backend, named by the parameter. SetUp starts a server with default
// options; a test that needs other limits calls start again with its own.
class ServerTest : public ::testing::TestWithParam<std::string> {
protected:
    // The cluster is started once for the suite, and each test gets a database of its own in it.
    // It stays null where PostgreSQL cannot be started.
    static void SetUpTestSuite() { pg_ = Postgres::start(); }
    static void TearDownTestSuite() { pg_.reset(); }

    void SetUp() override {
        dir = tempDir("qm-srv");
        makeCert(dir, "server");
        start({});
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(dir);
    }
    void start(server::ServerOptions o) {
        // The old server must be gone before the store is made: PostgreSQL will not drop a
        // database that still has connections, and a second start in one test reuses the same
        // name.
        server.reset();
        std::unique_ptr<server::ServerStore> store;
        if (GetParam() == "postgres") {
            // Returns from start only, but GoogleTest does not run the body of a test that was
            // skipped during SetUp. TearDown still runs, with server null.
            if (!pg_) GTEST_SKIP() << "PostgreSQL 15 is not installed";
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            // The name of a parameterised test contains a slash, as in
            // "ClientsAreRateLimited/postgres", so everything but letters and digits becomes an
            // underscore. The cast keeps isalnum defined for bytes above 127.
            std::string name = std::string("t_") + info->name();
            for (char& c : name)
                if (!isalnum(static_cast<unsigned char>(c))) c = '_';
            store = server::openPostgresStore(pg_->freshDatabase(name), 4);
        } else {
            store = server::openSqliteStore((dir / "server.sqlite").string());
        }
        server = std::make_unique<LiveServer>(dir, std::move(store), o);
        HttpOptions ho;
        ho.caFile = (dir / "server.pem").string();
        http = std::make_unique<CurlHttp>(ho);
    }

    HttpResult get(const std::string& pathAndQuery) {
        return await(*http, http->get(server->url() + pathAndQuery));
    }
    // The tag is escaped, so a slash or a tab reaches the server as part of the tag and is judged
    // there.
    HttpResult upload(const std::string& tag, const std::string& bytes) {
        return await(*http, http->post(server->url() + "/cloud?webfilename=SaveData.es2&tag=" +
                                           queryEscape(tag, false),
                                       bytes, "application/octet-stream"));
    }
    HttpResult download(const std::string& tag) {
        return get("/cloud?webfilename=SaveData.es2&tag=" + queryEscape(tag, false));
    }
    // An empty hash means "sign it correctly", so a case that passes none can be refused only for
    // its fields. The id is not part of the hash. Id and score go into the URL as given and must
    // not need escaping.
    HttpResult post(const std::string& uid, const std::string& name, const std::string& score,
                    const std::string& scorestring, std::string hash = "") {
        if (hash.empty()) hash = md5Hex(name + score + scorestring + kSecret);
        return get("/ZorvaniCloud/data/addscore.php?uniqueID=" + uid +
                   "&name=" + queryEscape(name) + "&score=" + score +
                   "&scorestring=" + queryEscape(scorestring) + "&hash=" + hash);
    }
    // With an id the server marks that player's row; without one the rows come back unmarked.
    std::string table(const std::string& uid = "") {
        HttpResult r =
            get("/ZorvaniCloud/data/display.php" + (uid.empty() ? "" : "?uniqueID=" + uid));
        EXPECT_FALSE(r.error) << r.text;
        return r.text;
    }

    static inline std::unique_ptr<Postgres> pg_;
    fs::path dir;
    std::unique_ptr<LiveServer> server;
    std::unique_ptr<CurlHttp> http;
};

// The names hold quotes, SQL comment marks, wildcards, a backslash and UTF-8 text. None has a
// semicolon, because that separates the fields of the list and is refused in a name.
TEST_P(ServerTest, NamesAreStoredAndListedVerbatim) {
    const std::vector<std::string> names = {
        "Ann & Bob",          "x' OR '1'='1", "Robert') DROP TABLE scores--",
        "50% _off_ \\ \"q\"", "Çağrı Öztürk", "/* c */ --"};
    for (size_t i = 0; i < names.size(); ++i) {
        // Scores fall from 100 by one each time, so the list comes back in the order of names,
        // with rows such as "Ann & Bob;100;100;".
        HttpResult r =
            post(std::to_string(i + 1), names[i], std::to_string(100 - i), std::to_string(100 - i));
        ASSERT_FALSE(r.error) << names[i] << ": " << r.text;
    }
    std::string want;
    for (size_t i = 0; i < names.size(); ++i)
        want += names[i] + ";" + std::to_string(100 - i) + ";" + std::to_string(100 - i) + ";";
    EXPECT_EQ(table(), want);
}

TEST_P(ServerTest, BadPostsAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::string uid, name, score, scorestring, hash;
        long status;
    };
    // Right for ann with 5 and 5. Sent with score 6 it no longer fits and gives 403; sent with a
    // bad id it makes sure that the id is what gets refused.
    std::string good = md5Hex(std::string("ann") + "5" + "5" + kSecret);
    const std::vector<Case> cases = {
        {"hash of another secret", "1", "ann", "5", "5", md5Hex(std::string("ann55") + "1"), 403},
        {"hash of another score", "1", "ann", "6", "6", good, 403},
        {"short hash", "1", "ann", "5", "5", "abc", 400},
        {"no id", "", "ann", "5", "5", good, 400},
        {"id zero", "0", "ann", "5", "5", good, 400},
        {"id with letters", "1a", "ann", "5", "5", good, 400},
        {"empty name", "1", "", "5", "5", "", 400},
        {"name with the separator", "1", "a;b", "5", "5", "", 400},
        {"name too long", "1", std::string(41, 'n'), "5", "5", "", 400},
        {"score not a number", "1", "ann", "five", "5", "", 400},
        {"negative score", "1", "ann", "-5", "5", "", 400},
        {"score string with a separator", "1", "ann", "5", "5;", "", 400},
    };
    // A well-formed hash that does not match gives 403, and a malformed or missing field gives
    // 400.
    for (const Case& c : cases) {
        HttpResult r = post(c.uid, c.name, c.score, c.scorestring, c.hash);
        EXPECT_TRUE(r.error) << c.what;
        EXPECT_EQ(r.code, c.status) << c.what << ": " << r.text;
    }
    EXPECT_EQ(table(), "");
    // One log line per refusal.
    EXPECT_EQ(server->log().size(), cases.size());
}

TEST_P(ServerTest, OneRowPerPlayerBestFirstTopHundred) {
    ASSERT_FALSE(post("7", "seven", "10", "10").error);
    // The second post under id 7 replaces both name and score instead of adding a row.
    ASSERT_FALSE(post("7", "seven again", "20", "20").error);
    EXPECT_EQ(table(), "seven again;20;20;");
    for (int i = 1; i <= 105; ++i)
        ASSERT_FALSE(post(std::to_string(1000 + i), "p" + std::to_string(i),
                          std::to_string(i * 1000), std::to_string(i * 1000))
                         .error);
    // 1105 is the id of p105, the best of 106 players, whose score field is therefore sent as 9999
    // while p104 keeps 104000.
    std::string t = table("1105");
    // A hundred rows with three semicolons each.
    EXPECT_EQ(std::count(t.begin(), t.end(), ';'), 300);
    EXPECT_EQ(t.rfind("p105;105000;9999;p104;104000;104000;", 0), 0u) << t.substr(0, 80);
    EXPECT_EQ(t.find("seven"), std::string::npos);
}

TEST_P(ServerTest, CloudKeepsTheLastCopiesByteForByte) {
    server::ServerOptions o;
    // Five uploads with room for three: the two oldest must go. Each save has its own marker, so
    // equal bytes can only be those of the fifth.
    o.keepCopies = 3;
    start(o);
    std::vector<std::string> copies;
    for (int i = 0; i < 5; ++i) {
        copies.push_back(saveBytes(dir, i));
        HttpResult r = upload("alice1234", copies.back());
        ASSERT_FALSE(r.error) << r.text;
    }
    HttpResult r = download("alice1234");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.text, copies.back());
    EXPECT_EQ(server->store().countSaves("alice1234"), 3);
    EXPECT_EQ(download("bob0000").code, 404);
}

TEST_P(ServerTest, OnlySoundSavesUnderGoodTagsAreAccepted) {
    server::ServerOptions o;
    o.maxUpload = 64 * 1024;
    start(o);
    std::string save = saveBytes(dir, 1);
    // The zeros alone exceed the 64 KiB limit, whatever the size of the save, so the answer is 413
    // before the content matters.
    std::string big = save + std::string(100 * 1024, '\0');
    struct Case {
        const char* what;
        std::string tag, bytes;
        long status;
    } cases[] = {
        {"garbage", "alice1234", "this is not a database", 400},
        {"another database", "alice1234", foreignDatabase(dir), 400},
        {"oversized", "alice1234", big, 413},
        {"empty", "alice1234", "", 400},
        {"slash in tag", "a/b1234", save, 400},
        {"long tag", std::string(65, 't'), save, 400},
        {"control character in tag", "a\tb1234", save, 400},
    };
    // The cases with a bad tag carry a sound save, so the tag must be the reason for the refusal.
    for (const Case& c : cases) {
        HttpResult r = upload(c.tag, c.bytes);
        EXPECT_TRUE(r.error) << c.what;
        EXPECT_EQ(r.code, c.status) << c.what << ": " << r.text;
    }
    EXPECT_EQ(server->store().countSaves("alice1234"), 0);
    // Built by hand, because upload always sends SaveData.es2 as the file name.
    HttpResult wrongName =
        await(*http, http->post(server->url() + "/cloud?webfilename=other.db&tag=alice1234", save,
                                "application/octet-stream"));
    EXPECT_EQ(wrongName.code, 400);
}

TEST_P(ServerTest, ClientsAreRateLimited) {
    server::ServerOptions o;
    // One token takes two seconds to come back, so none returns during the quick requests below.
    // The probe and the three requests use up the four, and the fifth request gets 429.
    o.ratePerSecond = 0.5;
    o.rateBurst = 4;  // one goes to the start-up probe
    start(o);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(get("/health").error) << i;
    HttpResult r = get("/health");
    EXPECT_EQ(r.code, 429);
    auto log = server->log();
    // Requests that are let through leave no line; only the refusal is logged.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("429"), std::string::npos);
}

// start compares the parameter with "postgres" and uses SQLite for anything else. The value is
// also the test's name suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, ServerTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qm::testonline
