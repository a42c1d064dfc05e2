#pragma once
// Pieces of the main scene's frame: the persistent top bar and the panel shells.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Color.h"
#include "scenes/Build.h"

namespace qm {

class Button;

// The top bar "TopCanvas" as a root object (it keeps itself across scene loads).
GameObject* buildTopBar(Engine& e);

// A panel shell: background, title bar, close button and the content area "Body".
struct PanelShell {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* close = nullptr;
};
enum class PanelClose { Bottom, Baska, Lab, Custom };
// Between the top and the bottom bar.
PanelShell buildFullPanel(Engine& e, GameObject* parent, const std::string& name,
                          const build::Caption& title, Color accent);
// Centred over the main view, above the dimming image.
PanelShell buildModalPanel(Engine& e, GameObject* parent, const std::string& name,
                           const build::Caption& title, Color accent, PanelClose close);
// The round "X" of a panel or popup: drawn small in its corner, pressed over a
// finger-sized area.
Button* buildCloseButton(Engine& e, GameObject* parent, const build::Place& at);
// A small picture composed of shapes (coin, crystal, diamond, star, ...).
GameObject* buildIcon(Engine& e, GameObject* parent, const std::string& kind, float x, float y,
                      float size, float ax = 0.5f, float ay = 0.5f);
// The same placed like any object; icons are square, so only the width counts.
inline GameObject* buildIcon(Engine& e, GameObject* parent, const std::string& kind,
                             const build::Place& at) {
    return buildIcon(e, parent, kind, at.x, at.y, at.w, at.ax, at.ay);
}

// Top bar pieces of the rewarded videos (RewardScreens.cpp): the popup, the reward button
// and the timer of a running ten-fold reward.
class RewardBonuses;
GameObject* buildRewardPopup(Engine& e, GameObject* top);
GameObject* buildRewardButton(Engine& e, GameObject* hud);
GameObject* buildBonusTimer(Engine& e, GameObject* hud, RewardBonuses* bonuses);

// Heights of the bars in design units.
inline constexpr float kTopBarHeight = 260;
// The reward slot of the top bar (the reward button, or the timer of a running ten-fold
// reward): the left end of the bar's second row, centred kTopBarRow2 below its top edge.
inline constexpr float kTopBarRow2 = -150;
inline constexpr float kRewardSlotX = 8, kRewardSlotW = 260, kRewardSlotH = 60;
inline constexpr float kBottomBarHeight = 230;

}  // namespace qm
