/*
 * Registers the game's resources subsystem by subsystem, then ties each scene name to a lambda
 * that builds that scene on the engine it is handed.
 */
#include "scenes/Scenes.h"
#include "scenes/GuideBuilders.h"

#include "scenes/BoostScreens.h"

namespace qm {

void registerScenes(Engine& e, const GameContent& content, const Settings& settings) {
    registerLabResources(e, content);
    registerOfficeResources(e, content);
    registerHeroResources(e, content);
    registerOnlineResources(e);
    registerGuideResources(e);
    registerRewardResources(e);
    e.registerScene("StartScene", [](Engine& en) { buildStartScene(en); });
    // The lambda holds content by reference, and the one for Sahne holds settings the same way, so
    // both objects must outlive any later build of these scenes.
    e.registerScene("Story", [&content](Engine& en) { buildStoryScene(en, content); });
    e.registerScene("Sahne",
                    [&content, &settings](Engine& en) { buildMainScene(en, content, settings); });
    e.registerScene("CharacterRent", [](Engine& en) { buildCharacterRentScene(en); });
    e.registerScene("MinionShop", [](Engine& en) { buildMinionShopScene(en); });
    e.registerScene("PearlResetLoad", [](Engine& en) { buildPearlResetScene(en); });
    e.registerScene("ResetAllGame", [](Engine& en) { buildResetAllGameScene(en); });
    e.registerScene("StartOver", [](Engine& en) { buildStartOverScene(en); });
}

}  // namespace qm
