#pragma once
// Opener of a lab item list, the one implementation behind both shops' openers: reveals
// the next row once the previous item is bought and keeps the shop's two totals lines.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Lang;
class Text;

class LabItemList : public Component {
public:
    explicit LabItemList(const int32_t& bought) : bought_(bought) {}

    bool kasmaonle = false;
    GameObject* _rect = nullptr;
    // The list's height per row (an editor value; the scene sets its own row step).
    float rowStep = 128.5f;

    void start() override;
    void update(float dt) override;

protected:
    // The two totals lines in the table of the player's language.
    virtual void showTotals(const Lang& lang) = 0;

private:
    Routine Open(int k);
    Routine FullList(int k);

    const int32_t& bought_;
    std::shared_ptr<const Lang> lang_;
};

}  // namespace qm
