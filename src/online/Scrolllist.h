#pragma once
// The leaderboard list: one row per name;score;third group of the fetched table.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class GameObject;

class Scrolllist : public Component {
public:
    QM_COMPONENT(Scrolllist)
    // The first instance; a later copy destroys its own object.
    static inline Scrolllist* instance5 = nullptr;
    static Scrolllist* Instance() { return instance5; }

    std::string ScrollEntry = "Leaderboard/ScoreEntry";  // row template resource
    Handle<GameObject> ScrollContain;
    Handle<GameObject> LoadingText;
    bool loading = true;
    int yourPosition = 0;
    // The crown of the row made last, in the list it fills.
    Handle<GameObject> King;
    float rowPitch = 150;  // design units from one row's top to the next

    void awake() override;
    void onDestroy() override;
    void update(float dt) override;
    void getScrollEntrys(const std::vector<std::string>& fields);
};

}  // namespace qm
