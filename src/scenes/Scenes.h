#pragma once
#include "platform/content/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Color.h"
#include "scenes/GameContent.h"
#include "scenes/Navigation.h"

namespace qm {

namespace build {
struct Place;
}

// Registers every scene and resource of the game.
void registerScenes(Engine& e, const GameContent& content, const Settings& settings);

// Scene builders, one file each.
void buildStartScene(Engine& e);
void buildStoryScene(Engine& e, const GameContent& content);
void buildMainScene(Engine& e, const GameContent& content, const Settings& settings);
void buildCharacterRentScene(Engine& e);  // OtherScenes.cpp
void buildMinionShopScene(Engine& e);     // OtherScenes.cpp
void buildResetAllGameScene(Engine& e);   // OtherScenes.cpp
void buildStartOverScene(Engine& e);      // OtherScenes.cpp

// What happened to the save, from the store (StartScene.cpp): a repair at start until
// closed (closable adds the close button), a failing store until it works again.
GameObject* buildSaveNotice(Engine& e, GameObject* parent, const build::Place& at, bool closable);

// Panels of the main scene, each filled by its subsystem's builder (the panel object is
// made, titled and given its close button by the main scene).
void buildLabView(Engine& e, GameObject* panel, const GameContent& content);        // LabScreen.cpp
void buildTapHint(Engine& e, GameObject* labBody);                                  // LabScreen.cpp
void buildIdleShop(Engine& e, GameObject* panel, const GameContent& content);       // LabScreen.cpp
void buildClickerShop(Engine& e, GameObject* panel, const GameContent& content);    // LabScreen.cpp
void buildBlueprintShop(Engine& e, GameObject* panel, const GameContent& content);  // LabScreen.cpp
// The office screen and the hero list fill a full panel's body; their guide steps and the
// list's loading cover need the panel's close button.
void buildOfficeScreen(Engine& e, const PanelShell& panel,
                       const GameContent& content);  // OfficeScreen.cpp
void buildHeroList(Engine& e, const PanelShell& panel,
                   const GameContent& content);  // HeroScreens.cpp
// The pearl screen: its component on the panel's root, the cards in its body.
void buildPearlShop(Engine& e, GameObject* root, GameObject* body,
                    const GameContent& content);  // PearlScreens.cpp
void buildPearlResetScene(Engine& e);             // PearlScreens.cpp
// The settings menu in the menu panel's body; its cloud button opens cloudPanel.
void buildSettingsMenu(Engine& e, GameObject* panel, const Settings& settings,
                       GameObject* cloudPanel);  // SettingsScreen.cpp

// Resources (made by path at run time) of each subsystem.
void registerLabResources(Engine& e, const GameContent& content);
void registerOfficeResources(Engine& e, const GameContent& content);
void registerHeroResources(Engine& e, const GameContent& content);
void registerOnlineResources(Engine& e);  // OnlineScreens.cpp

// Online pieces (OnlineScreens.cpp): the leaderboard page, the score post of the pearl
// screen, the automatic cloud upload on the main scene's game object, and the cloud panel
// (a child of the menu panel, hidden until opened).
void buildLeaderboard(Engine& e, GameObject* body, const Settings& settings);
void buildScorePost(Engine& e, GameObject* parent, const Settings& settings);
void addAutoCloudSave(GameObject* game, const Settings& settings);
GameObject* buildCloudPanel(Engine& e, GameObject* menu, const Settings& settings);

// Colours of the game's look.
namespace palette {
inline constexpr Color night = Color::hex(0x1B1733);
inline constexpr Color dusk = Color::hex(0x3B2B63);
inline constexpr Color panel = Color::hex(0x2A2350);
inline constexpr Color gold = Color::hex(0xF4C542);
inline constexpr Color mint = Color::hex(0x5AD7A0);
inline constexpr Color coral = Color::hex(0xFF7A6B);
inline constexpr Color sky = Color::hex(0x6EC6FF);
inline constexpr Color cream = Color::hex(0xFFF4DC);
inline constexpr Color ink = Color::hex(0x141026);
// Deep fills for buttons that are greyed while they cannot be used: light text reads on
// them in both states.
inline constexpr Color mintDeep = Color::hex(0x1F7A55);
inline constexpr Color skyDeep = Color::hex(0x1E6AA0);
inline constexpr Color goldDeep = Color::hex(0x8A6410);
// The three hero gem colours, everywhere a gem is drawn.
inline constexpr Color gemGreen = Color::hex(0x49C46B);
inline constexpr Color gemBlue = Color::hex(0x4C8DF0);
inline constexpr Color gemPurple = Color::hex(0xA65BE8);
// Accents of single screens, named so that every builder uses the same ones.
inline constexpr Color panelDeep = Color::hex(0x1E1840);
inline constexpr Color pearl = Color::hex(0xE07AA8);
inline constexpr Color pearlDeep = Color::hex(0xA8467A);
inline constexpr Color pearlLight = Color::hex(0xFFD6E8);
inline constexpr Color goldWarm = Color::hex(0xE8B03A);
inline constexpr Color goldDark = Color::hex(0xC98F1E);
inline constexpr Color red = Color::hex(0xD94A4A);
inline constexpr Color giftRed = Color::hex(0xE0555A);
inline constexpr Color violet = Color::hex(0x8C6BD8);
inline constexpr Color purple = Color::hex(0xB36AE2);
inline constexpr Color lilac = Color::hex(0xC98BF0);
inline constexpr Color amber = Color::hex(0xE8A04A);
inline constexpr Color slate = Color::hex(0x6A6A80);
inline constexpr Color sliderBack = Color::hex(0x4A3F7A);
inline constexpr Color nightDeep = Color::hex(0x0E0B1E);
inline constexpr Color yellow = Color::hex(0xFFD84A);
inline constexpr Color wood = Color::hex(0x8A5A3C);
inline constexpr Color indigo = Color::hex(0x4B3F8C);
inline constexpr Color redDeep = Color::hex(0xA83A3A);
// The quieter second line of text on the dark office and hero cards.
inline constexpr Color muted = Color::hex(0xC8C0F0);
inline constexpr Color paleGold = Color::hex(0xFFF0A0);
// The offices: a card and its room, the seats, the buy area, the bank with its vault, cash
// and shutter, and the lock plates.
inline constexpr Color officeCard = Color::hex(0x342A66);
inline constexpr Color officeEdge = Color::hex(0x6A5CC0);
inline constexpr Color officeRoom = Color::hex(0x4A3D8A);
inline constexpr Color officeRoomDeep = Color::hex(0x2A2250);
inline constexpr Color seat = Color::hex(0x241C48);
// A sunken area on a card: the cash line and the power strip.
inline constexpr Color well = Color::hex(0x231B47);
inline constexpr Color buyArea = Color::hex(0x261E4E);
inline constexpr Color buyAreaDeep = Color::hex(0x1B1538);
inline constexpr Color bank = Color::hex(0x2F2660);
inline constexpr Color bankDeep = Color::hex(0x211A48);
inline constexpr Color vault = Color::hex(0x17122E);
inline constexpr Color vaultEdge = Color::hex(0x8C7CE0);
inline constexpr Color cashStack = Color::hex(0x4FBF60);
inline constexpr Color cashStackLight = Color::hex(0x6ED77A);
inline constexpr Color cashStackEdge = Color::hex(0x2E7F3A);
inline constexpr Color cashRain = Color::hex(0x7EE08A);
inline constexpr Color shutter = Color::hex(0x5A5470);
inline constexpr Color shutterDeep = Color::hex(0x3A3550);
inline constexpr Color shutterEdge = Color::hex(0x8A84A0);
inline constexpr Color plate = Color::hex(0x201A3C);
inline constexpr Color plateDeep = Color::hex(0x151129);
// The hero screens: cards, locks, the crystal price, the rest capsules, the helpers' suit.
inline constexpr Color heroCard = Color::hex(0x3A3170);
inline constexpr Color heroCardDeep = Color::hex(0x231D47);
inline constexpr Color lock = Color::hex(0x19152F);
inline constexpr Color lockIcon = Color::hex(0x5B527F);
inline constexpr Color crystalPale = Color::hex(0x8FF3F0);
inline constexpr Color lilacPale = Color::hex(0xD9B8FF);
inline constexpr Color capsuleGlass = Color::hex(0x24456B);
inline constexpr Color capsuleGlassDeep = Color::hex(0x16223D);
inline constexpr Color suit = Color::hex(0x3A3F5C);
// The daily gift's lid.
inline constexpr Color giftLid = Color::hex(0xF07070);
// The lab: its room, the central machine, the minions, the coins and bills of a tap.
inline constexpr Color labWall = Color::hex(0x35507A);
inline constexpr Color labWallDeep = Color::hex(0x243A5C);
inline constexpr Color labFloor = Color::hex(0x4A3A5A);
inline constexpr Color labFloorDeep = Color::hex(0x2A2038);
inline constexpr Color shelf = Color::hex(0x8A5A2B);
inline constexpr Color shelfEdge = Color::hex(0x5A3A1B);
inline constexpr Color desk = Color::hex(0x6B4B2B);
inline constexpr Color machine = Color::hex(0x5B6275);
inline constexpr Color machineDeep = Color::hex(0x2C3040);
inline constexpr Color ocean = Color::hex(0x1E5AA8);
inline constexpr Color minionShade = Color::hex(0xE0A020);
inline constexpr Color chrome = Color::hex(0xC0C6D6);
inline constexpr Color gunmetal = Color::hex(0x44495A);
inline constexpr Color denim = Color::hex(0x3A6EA5);
inline constexpr Color coinRim = Color::hex(0xB07A10);
inline constexpr Color bill = Color::hex(0x3FBF6F);
inline constexpr Color billEdge = Color::hex(0x1F7F3F);
inline constexpr Color billText = Color::hex(0xE8FFE8);
// The flash over an item row when it is upgraded.
inline constexpr Color burst = paleGold.withAlpha(160);
// Item row icons past the first four.
inline constexpr Color lavender = Color::hex(0xB07CFF);
inline constexpr Color pink = Color::hex(0xFF9FB8);
// The quieter text of a hint standing in an empty field.
inline constexpr Color hintText = Color::hex(0xB8B0D8);
// The autumn theme of the start screen, and the flask's brew.
inline constexpr Color pumpkin = Color::hex(0xE8742C);
inline constexpr Color plum = Color::hex(0x2B0F3A);
inline constexpr Color mintShade = Color::hex(0x2E9C74);
// The main scene: its sky, the bottom bar, the shop tabs, the badge and the panel accents.
inline constexpr Color labSky = Color::hex(0x2D4B73);
inline constexpr Color bar = Color::hex(0x211A40);
inline constexpr Color barDeep = Color::hex(0x120E26);
inline constexpr Color tab = Color::hex(0xA85E1C);
inline constexpr Color tabDeep = Color::hex(0x7A3F0E);
inline constexpr Color alert = Color::hex(0xC62828);
inline constexpr Color boost = Color::hex(0xE0A030);
inline constexpr Color steel = Color::hex(0x6A7BA8);
inline constexpr Color pearlPale = Color::hex(0xF7A8C8);
inline constexpr Color salmon = Color::hex(0xFF8C6B);
// The video reward: its button, the watch button and the office picture.
inline constexpr Color video = Color::hex(0xC0394A);
inline constexpr Color videoDeep = Color::hex(0x8A2440);
inline constexpr Color boostDeep = Color::hex(0xB8702A);
inline constexpr Color mintDim = Color::hex(0x3FBF88);
inline constexpr Color periwinkle = Color::hex(0x8FA8FF);
// The e-shop's title bar and the shop button's far end.
inline constexpr Color shopRed = Color::hex(0xD9534F);
inline constexpr Color shopRedDeep = Color::hex(0x9B2F4A);
inline constexpr Color giftRedDeep = Color::hex(0xA83250);
// Icon art: the reputation star, the coin, the crystal, the gems' shine, bags, pearls,
// blueprints and the two chests.
inline constexpr Color star = Color::hex(0xFFB347);
inline constexpr Color starCore = Color::hex(0xFFE08A);
inline constexpr Color coinDeep = Color::hex(0xD99A1E);
inline constexpr Color coinEdge = Color::hex(0xFFE48A);
inline constexpr Color coinInk = Color::hex(0x8A5A00);
inline constexpr Color crystal = Color::hex(0x5FE3F0);
inline constexpr Color crystalDeep = Color::hex(0x1EA7C9);
inline constexpr Color crystalFacet = Color::hex(0xC9FBFF);
inline constexpr Color gemGreenLight = Color::hex(0xB9F7C6);
inline constexpr Color gemBlueLight = Color::hex(0xBCD6FF);
inline constexpr Color gemPurpleLight = Color::hex(0xE4C6FF);
inline constexpr Color bagHandle = Color::hex(0xE8C07A);
inline constexpr Color pearlWhite = Color::hex(0xFFF8F0);
inline constexpr Color blueprint = Color::hex(0x3A78D8);
inline constexpr Color chestWood = Color::hex(0xA0622D);
inline constexpr Color chestLid = Color::hex(0xC47A38);
inline constexpr Color legendBox = Color::hex(0x6A3FB0);
inline constexpr Color legendLid = Color::hex(0x8C5AD8);
}  // namespace palette

}  // namespace qm
