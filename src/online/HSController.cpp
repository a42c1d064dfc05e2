/*
 * Exchanges scores with the server whenever the component is enabled or started. connect first
 * settles which notices to show, then starts the fetch and the post as separate routines that do
 * not wait for each other. The post builds its values from the save and GameManager; the fetch
 * splits the reply into fields and hands them to Scrolllist, which groups them into rows.
 */
#include "online/HSController.h"

#include "online/Scrolllist.h"
#include "platform/engine/Engine.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"
#include "platform/store/Encoding.h"
#include "platform/store/SaveStore.h"
#include "state/ExtensionMethod.h"
#include "state/GameManager.h"

namespace qm {

void HSController::awake() {
    if (!instance6) instance6 = this;
}

void HSController::onDestroy() {
    // A later instance that never held the pointer must not clear it.
    if (instance6 == this) instance6 = nullptr;
}

void HSController::connect() {
    bool noServer = addScoreURL.empty() || highscoreURL.empty();
    if (_NoServer) _NoServer->setActive(noServer);
    if (!engine().device().networkReachable()) {
        if (_NoConnection) _NoConnection->setActive(true);
        return;
    }
    if (_NoConnection) _NoConnection->setActive(false);
    if (noServer) {
        // Nothing to ask: the list is shown empty at once rather than loading forever.
        if (!pearlreseticin && Scrolllist::Instance()) Scrolllist::Instance()->loading = false;
        return;
    }
    // With pearlreseticin set, the score is posted but the list is left alone.
    if (!pearlreseticin) GetScores();
    PostScores();
}

std::string HSController::scoreText(int64_t r) {
    std::string dotted = ExtensionMethod::formatStringWithDot(std::to_string(r));
    if (r <= 1000000) return dotted;
    const char* suffix = r > 1000000000000LL ? "T" : r > 1000000000LL ? "B" : "M";
    // Five characters include the dots: 12345678 becomes 12.345.678 and then 12.34M.
    return dotted.substr(0, 5) + suffix;
}

void HSController::updateOnlineHighscoreData() {
    SaveStore& s = engine().save();
    uniqueID = std::to_string(s.getInt("PlayerUniqueid"));
    name3 = s.getString("PlayerName");
    if (s.getInt("Vostrika") == 0) {
        score = static_cast<double>(GameManager::_Reputation);
        scorestring = scoreText(GameManager::_Reputation);
    } else {
        // Any nonzero Vostrika posts a score of 1 in place of the reputation.
        score = 1;
        scorestring = "1";
    }
}

std::string HSController::hash() const {
    // Hashes the plain name and score string, not the escaped forms sent in the address.
    return md5Hex(name3 + encodeDouble(score) + scorestring + secretKey);
}

std::string HSController::postAddress() const {
    // No question mark is added here, so addScoreURL must already end where the parameters begin.
    return addScoreURL + "uniqueID=" + uniqueID + "&name=" + queryEscape(name3) +
           "&score=" + encodeDouble(score) + "&scorestring=" + queryEscape(scorestring) +
           "&hash=" + hash();
}

void HSController::PostScores() {
    startRoutine(post());
}

void HSController::GetScores() {
    startRoutine(fetch());
}

Routine HSController::post() {
    // Refreshed first, so the address and its hash use the same values.
    updateOnlineHighscoreData();
    HttpResult r = co_await transfer(engine().http().get(postAddress()));
    if (r.error) engine().log().write("There was an error posting the high score: " + r.text);
}

Routine HSController::fetch() {
    if (Scrolllist* list = Scrolllist::Instance()) list->loading = true;
    // The unique id lets the server mark the player's own row.
    std::string id = std::to_string(engine().save().getInt("PlayerUniqueid"));
    HttpResult r = co_await transfer(engine().http().get(highscoreURL + "?uniqueID=" + id));
    if (!r.error) {
        onlineHighscore.clear();
        size_t from = 0;
        for (;;) {
            size_t semi = r.text.find(';', from);
            if (semi == std::string::npos) {
                // The rest after the last semicolon is kept even if empty; an empty reply gives
                // one empty field, which makes no row.
                onlineHighscore.push_back(r.text.substr(from));
                break;
            }
            onlineHighscore.push_back(r.text.substr(from, semi - from));
            from = semi + 1;
        }
    } else {
        engine().log().write("There was an error getting the high score: " + r.text);
    }
    // Asked for again, because the list may have gone during the wait. After an error it gets the
    // fields of the last good fetch.
    if (Scrolllist* list = Scrolllist::Instance()) {
        list->loading = false;
        list->getScrollEntrys(onlineHighscore);
    }
}

}  // namespace qm
