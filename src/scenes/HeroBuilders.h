#pragma once
// Builders of the hero screens that live inside other subsystems' panels.
#include "platform/content/Settings.h"
#include "platform/engine/Engine.h"
#include "scenes/GameContent.h"

namespace qm {

// The hero creation of the lab: adds the creation tap beside the lab's "GameManager.TouchScreen"
// tap area, and builds the hero stage, creation bar, collect button, "new hero" button and
// the feedback panel inside labBody. settings gives the store page ("rateUrl").
void buildHeroCreation(Engine& e, GameObject* labBody, const GameContent& content,
                       const Settings* settings = nullptr);

// Fills an office's empty hero chooser page / helper chooser page.
void buildHeroChooser(Engine& e, GameObject* chooserPage, const GameContent& content);
void buildHelperChooser(Engine& e, GameObject* chooserPage, const GameContent& content);

// The row of rest capsules (and their shared hero selection) inside parent.
void buildCapsules(Engine& e, GameObject* parent, const GameContent& content);

// The hero entries "HeroBilgi" (created heroes, in the choosers' order) and
// "KurulmamisHerolar", under sceneRoot. Build once per scene.
void buildHeroInfo(Engine& e, GameObject* sceneRoot);

}  // namespace qm

namespace qm {

// Everything above, in the main scene once it is built: hero entries under "SahneCanvas",
// the creation in "Lab/Body", the choosers in the office screen's "HeroSecSayfasi" and
// "YardimciSecSayfasi" pages. (The hero list and the capsules come with buildHeroList.)
// Does nothing in a scene that has "HeroBilgi" already.
void wireHeroScreens(Engine& e, const GameContent& content, const Settings* settings);

}  // namespace qm
