#pragma once
// The guided first play's pieces for the screen builders (GuideScreens.cpp).
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace qm {

// A hidden guide pointer at the control find returns, with its caption's table key. The
// guide's hand draws it; the object only says when and where.
GameObject* buildGuidePointer(Engine& e, GameObject* parent, const std::string& name,
                              std::function<GameObject*(Engine&)> find, const std::string& caption);

// The resource "guides/GuidesAll".
void registerGuideResources(Engine& e);

// The guide's creator (over every screen), the shop guides on the two lab shop panels and
// the tour panel on the main canvas.
void buildGuide(Engine& e, GameObject* canvas, GameObject* idleShop, GameObject* clickerShop);

}  // namespace qm
