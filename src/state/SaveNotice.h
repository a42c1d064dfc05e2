#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class SaveStore;
class Text;

// Tells the player what happened to the save: repaired or lost at this start (until the
// player closes it), or stores not reaching the disk right now (until one succeeds again).
class SaveNotice : public Component {
public:
    QM_COMPONENT(SaveNotice)
    GameObject* _box = nullptr;  // what shows; this object stays active to keep watching
    Text* _text = nullptr;
    GameObject* _close = nullptr;  // closes the repair notice; the start screen has none
    void start() override;
    void update(float dt) override;
    void Close();

    // The language-table key of what the player should be told now ("" for nothing).
    static std::string noticeKey(const SaveStore& save, const SaveStore& prefs, bool repairClosed);

private:
    void refresh();
    bool closed_ = false;
    bool started_ = false;
    std::string shown_;
};

}  // namespace qm
