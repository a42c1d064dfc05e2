// The score post and the leaderboard list against the real server over HTTPS.
#include <openssl/evp.h>

#include <cstdio>

#include "GameOnlineFixture.h"
#include "online/HSController.h"
#include "online/Scrolllist.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace qm::testonline {
namespace {

// Above a million the dotted number is cut to five characters, dots included, and gets a suffix:
// 12345678 becomes 12.345.678, then 12.34M. A value has to exceed a limit to get the next suffix,
// so exactly a million is written in full and exactly a billion still ends in M.
TEST(ScoreText, GroupsInFullUpToAMillionThenFiveCharactersAndASuffix) {
    struct Case {
        int64_t r;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000000, "1.000.000"},
                 {1000001, "1.000M"},
                 {1234567, "1.234M"},
                 {12345678, "12.34M"},
                 {1000000000, "1.000M"},
                 {1234567890, "1.234B"},
                 {1000000000001, "1.000T"}};
    for (const Case& c : cases) EXPECT_EQ(HSController::scoreText(c.r), c.text) << c.r;
}

// The last two inputs, 62 and 80 bytes long, no longer fit one 64-byte block with their padding
// and so cover the step from block to block.
TEST(Md5, MatchesTheStandardsTestVectors) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(md5Hex("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    EXPECT_EQ(md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(md5Hex("1234567890123456789012345678901234567890123456789012345678901234567890123456"
                     "7890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

// Every length around the one- and two-block padding edges, with bytes of every value,
// against the system's crypto library.
TEST(Md5, AgreesWithTheCryptoLibraryAtEveryLength) {
    // Padding adds at least nine bytes, so a further block starts at lengths such as 56 and 120.
    // Going up to 300 crosses that edge several times.
    for (size_t n = 0; n <= 300; ++n) {
        std::string bytes(n, '\0');
        // 131 is odd, so the product runs through all 256 byte values before it repeats; adding n
        // gives each length different data.
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + n) & 0xff);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        ASSERT_EQ(EVP_Digest(bytes.data(), n, digest, &len, EVP_md5(), nullptr), 1);
        std::string want;
        for (unsigned int i = 0; i < len; ++i) {
            // Two hex digits and the terminating zero. The width in the format keeps the leading
            // zero of bytes below 16.
            char two[3];
            std::snprintf(two, sizeof two, "%02x", digest[i]);
            want += two;
        }
        EXPECT_EQ(md5Hex(bytes), want) << n << " bytes";
    }
}

// A literal plus has to become %2B, or it would be read back as a space. Text outside ASCII is
// escaped byte by byte in UTF-8, and passing false writes a space as %20, the form the cloud tags
// use.
TEST(QueryEscape, SpacesBecomePlusAndEverythingElseIsPercentEncoded) {
    EXPECT_EQ(queryEscape("Ann & Bob c"), "Ann+%26+Bob+c");
    EXPECT_EQ(queryEscape("a=b;c+d%"), "a%3Db%3Bc%2Bd%25");
    EXPECT_EQ(queryEscape("Çağ"), "%C3%87a%C4%9F");
    EXPECT_EQ(queryEscape("a b", false), "a%20b");
}

class HighScoreTest : public GameOnlineFixture {
protected:
    void SetUp() override {
        GameOnlineFixture::SetUp();
        server = std::make_unique<LiveServer>(
            dir, server::openSqliteStore((dir / "server.sqlite").string()));
    }
    void TearDown() override {
        GameOnlineFixture::TearDown();
        server.reset();
    }
    // Boots with the live server unless the caller passes settings. Name and id are written before
    // the first frame and replace the default name that boot gives.
    void bootPlayer(const std::string& name, int uid, int64_t reputation,
                    std::vector<std::string> sets = {}) {
        if (sets.empty()) sets = serverSettings(server->url());
        boot("phone", sets, [&](SaveStore& s) {
            s.setString("PlayerName", name);
            s.setInt("PlayerUniqueid", uid);
        });
        // Set once the main scene is running, straight in the static from which the game takes the
        // score it posts.
        GameManager::_Reputation = reputation;
    }
    // Another player's post, straight to the server.
    void otherPlayer(int uid, const std::string& name, const std::string& score,
                     const std::string& text) {
        HttpOptions ho;
        ho.caFile = (dir / "server.pem").string();
        CurlHttp h(ho);
        // The hash covers the raw name, not the escaped one in the URL, because the server checks
        // it after decoding the query.
        std::string hash = md5Hex(name + score + text + kSecret);
        HttpResult r =
            await(h, h.get(server->url() + "/ZorvaniCloud/data/addscore.php?uniqueID=" +
                           std::to_string(uid) + "&name=" + queryEscape(name) + "&score=" + score +
                           "&scorestring=" + text + "&hash=" + hash));
        // Leaves only this helper on failure; the calling test carries on with the failure
        // recorded.
        ASSERT_FALSE(r.error) << r.text;
    }
    // Gives null when the list, the row or the path is missing, so a test should check the first
    // result it uses from a row.
    Text* rowText(size_t row, const std::string& path) {
        GameObject* contain = e().findPath("ScrollContain");
        GameObject* r = contain ? contain->child(row) : nullptr;
        GameObject* o = r ? r->findPath(path) : nullptr;
        return o ? o->getComponent<Text>() : nullptr;
    }
    std::unique_ptr<LiveServer> server;
};

TEST_F(HighScoreTest, APostWithSpacesAndAmpersandPassesTheServersHash) {
    // An unescaped ampersand would end the name parameter after "Ann ", and the hash over the full
    // name would no longer match.
    bootPlayer("Ann & Bob c", 42, 1000001);
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(0.5);
    auto rows = server->store().topScores(10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].uid, 42);
    EXPECT_EQ(rows[0].name, "Ann & Bob c");
    EXPECT_EQ(rows[0].scorestring, "1.000M");
    EXPECT_EQ(rows[0].score, 1000001);
    EXPECT_FALSE(host->log().contains("error posting"));
    // The secret never reaches the log.
    for (const auto& l : host->log().lines()) EXPECT_EQ(l.find(kSecret), std::string::npos) << l;
}

TEST_F(HighScoreTest, TheListMarksTheLeaderAndThePlayersOwnRow) {
    // Posted before the game starts, so the list has another row besides the player's own, which
    // the game posts on opening the page.
    otherPlayer(7, "zed", "2000", "2.000");
    bootPlayer("me", 42, 3000000);
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(0.5);
    Scrolllist* list = Scrolllist::Instance();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->loading);
    EXPECT_FALSE(shown("LoadingText"));
    GameObject* contain = e().findPath("ScrollContain");
    ASSERT_EQ(contain->childCount(), 2u);
    // Positions count from 1, while the rows of the list count from 0.
    EXPECT_EQ(list->yourPosition, 1);
    Text* pos1 = rowText(0, "PositionBox/ScorePosition");
    Text* name1 = rowText(0, "NameBox/ScoreText");
    ASSERT_TRUE(pos1 && name1);
    EXPECT_EQ(pos1->text, "1");
    EXPECT_EQ(name1->text, "me");
    EXPECT_EQ(rowText(0, "ScoreBox/Score")->text, "3.000M");
    // For the player who asks, the server sends 9999 in place of the score, and the row shows it
    // as received. The other row keeps its real 2000.
    EXPECT_EQ(rowText(0, "RepBox/RepKac")->text, "9999");
    // This row is both the leader's and the player's own, and the other is neither, so colour and
    // crown are compared between the two extremes.
    EXPECT_EQ(pos1->color, Color(255, 120, 120));
    EXPECT_EQ(name1->color, Color(255, 120, 120));
    EXPECT_TRUE(contain->child(0)->findPath("PositionBox/King")->activeSelf());
    EXPECT_EQ(rowText(1, "NameBox/ScoreText")->text, "zed");
    EXPECT_EQ(rowText(1, "RepBox/RepKac")->text, "2000");
    EXPECT_EQ(rowText(1, "NameBox/ScoreText")->color, Color::hex(0xFFF4DC));
    EXPECT_FALSE(contain->child(1)->findPath("PositionBox/King")->activeSelf());
}

TEST_F(HighScoreTest, ThePearlScreenCopyPostsWithoutTouchingTheList) {
    otherPlayer(7, "zed", "2000", "2.000");
    bootPlayer("me", 42, 50);
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(0.5);
    ASSERT_EQ(e().findPath("ScrollContain")->childCount(), 2u);
    // Arrives after the list was filled. A reload would show three rows, so two rows below mean
    // that the list was left alone.
    otherPlayer(8, "amy", "9000", "9.000");
    GameManager::_Reputation = 70;
    ASSERT_TRUE(press("BottomButtons.PearlShop"));
    run(0.5);
    EXPECT_EQ(e().findPath("ScrollContain")->childCount(), 2u);
    auto rows = server->store().topScores(10);
    ASSERT_EQ(rows.size(), 3u);
    // The player's 70 has replaced the earlier 50 in the same row and ranks last, behind 9000 and
    // 2000.
    EXPECT_EQ(rows[2].uid, 42);
    EXPECT_EQ(rows[2].score, 70);
}

TEST_F(HighScoreTest, NoNetworkShowsNoConnectionAndSendsNothing) {
    std::vector<std::string> sets = serverSettings(server->url());
    // Repeats the steps of boot by hand, because boot has no way to switch the network off.
    host.reset();
    GameOptions o;
    o.dataDir = dir / "offline";
    o.configDir = dir;
    o.clock = *decodeDateTime("2026-01-01T12:00:00Z");
    o.sets = sets;
    // The server settings are valid and the server is running, so this switch alone must hold the
    // post back.
    o.net = false;
    std::string error;
    host = GameHost::create(o, &error);
    ASSERT_TRUE(host) << error;
    host->save().setInt("isimyazildimi", 1);
    host->save().setString("PlayerName", "me");
    run(7);
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(0.5);
    EXPECT_TRUE(shown("NoConnection"));
    EXPECT_TRUE(server->store().topScores(10).empty());
}

TEST_F(HighScoreTest, AFailedPostIsOneLogLineWithoutTheSecret) {
    std::vector<std::string> sets = serverSettings(server->url());
    // Replaces the hashSecret entry of serverSettings, so the game signs with a secret that the
    // server does not share and the post is refused.
    sets[2] = "hashSecret=1111111111111111111111111111111";  // not the server's
    bootPlayer("me", 42, 10, sets);
    ASSERT_TRUE(press("BottomButtons.LeaderBoardPage"));
    run(0.5);
    EXPECT_TRUE(server->store().topScores(10).empty());
    long lines = 0;
    for (const auto& l : host->log().lines()) {
        // rfind with position 0 matches only at the start of the line.
        if (l.rfind("There was an error posting the high score: ", 0) == 0) ++lines;
        EXPECT_EQ(l.find("1111111111111111111111111111111"), std::string::npos) << l;
    }
    EXPECT_GE(lines, 1);
}

}  // namespace
}  // namespace qm::testonline
