#pragma once
// The settings menu: music and effects switches, the language, the player's name, the
// cloud and credits panels and the guarded reset button.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace qm {

class Toggle;
class Dropdown;
class Button;
class Text;
class GameObject;
class Engine;

class MenuSettings : public Component {
public:
    QM_COMPONENT(MenuSettings)
    // 0 = sound effects on, 1 = off.
    static inline int32_t EfektOnOf = 0;

    Toggle* music = nullptr;
    Toggle* effx = nullptr;
    Toggle* infobox = nullptr;  // shown, read by nothing
    Dropdown* _language = nullptr;
    Handle<GameObject> cloudopen;
    GameObject* _credits = nullptr;
    Toggle* resetcheck = nullptr;
    Button* _resetbtn = nullptr;
    Text* _isim = nullptr;
    // Comfort: how the screen is drawn; the game's values never depend on them.
    Toggle* reduceMotion = nullptr;
    Toggle* largerText = nullptr;
    Toggle* highContrast = nullptr;
    std::string otherGameUrl;

    void start() override;

    void Musica();
    void Effecto();
    void Resetta();
    void Languager();
    void opencloud();
    void closecloud();
    void Creditsopen();
    // Opens the other game's store page.
    void OtherGame();
    // Stores the comfort boxes' ticks and applies them to the screen at once.
    void Comfort();

    // The comfort choices stored in the save ("ReduceMotion", "LargerText",
    // "HighContrast", 0 or 1) over those of the settings file.
    static void applyComfort(Engine& e);
};

}  // namespace qm
