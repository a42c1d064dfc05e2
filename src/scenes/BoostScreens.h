#pragma once
// Builders of the reward screens inside the main scene's panels.
#include "platform/engine/Engine.h"
#include "scenes/Navigation.h"
#include "scenes/RewardContent.h"

namespace qm {

struct BoostScreens {
    GameObject* canvas = nullptr;  // the main scene's canvas (popups go here)
    GameObject* powerUps = nullptr;
    PanelShell chests;
    GameObject* shopper = nullptr;
    GameObject* quests = nullptr;
    GameObject* sell = nullptr;
    GameObject* marketPages[4] = {};
};

void registerRewardResources(Engine& e);
void buildBoostScreens(Engine& e, const BoostScreens& s, const RewardContent& content);
// The gift panel (a modal of the canvas) and the gift button in the lab view.
GameObject* buildGiftPanel(Engine& e, GameObject* canvas);
void buildGiftButton(Engine& e, GameObject* labBody, GameObject* panel);
// Shortcuts to the free sources of crystals and chests, in the e-shop.
void buildEshopLinks(Engine& e, GameObject* eshop);

}  // namespace qm
