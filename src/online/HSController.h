#pragma once
// The network side of the high-score table: posts the player's reputation with its hash
// and fetches the table for the leaderboard list.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class HSController : public Component {
public:
    QM_COMPONENT(HSController)
    // The first instance; a second one does not replace it.
    static inline HSController* instance6 = nullptr;
    static HSController* Instance() { return instance6; }

    Handle<GameObject> _NoConnection;
    // Shown when no score server is set (then nothing is sent).
    Handle<GameObject> _NoServer;
    bool pearlreseticin = false;
    std::string secretKey;  // a setting; never logged
    std::string addScoreURL;
    std::string highscoreURL;

    std::string uniqueID;
    std::string name3;
    double score = 0;
    std::string scorestring;
    std::vector<std::string> onlineHighscore;

    void awake() override;
    void onEnable() override { connect(); }
    void start() override { connect(); }
    void onDestroy() override;

    void updateOnlineHighscoreData();
    // The hash of the current score values: MD5 of name, score text, score string, secret.
    std::string hash() const;
    // The full post address for the current score values.
    std::string postAddress() const;
    void PostScores();
    void GetScores();

    // reputation 1234567 -> "1.234M"; 1000000 and below in full.
    static std::string scoreText(int64_t reputation);

private:
    void connect();
    Routine post();
    Routine fetch();
};

}  // namespace qm
