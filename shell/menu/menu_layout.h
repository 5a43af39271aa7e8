#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "shell/base/scene_kit.h"
#include "shell/widgets/popup.h"
#include "shell/widgets/sound_switches.h"

namespace engine {
class Button;
class Object;
class Text;
class Toggle;
}  // namespace engine

// Building blocks of the menu scene's screens, shared by their layouts.
namespace shell::menu_layout {

inline constexpr engine::Vec2 kBigButton{460, 124};
inline constexpr engine::Vec2 kBackButton{170, 96};

// The menu's own pictures (placeholders until art exists), the stage digits and the shared
// widgets' included.
void RegisterMenuSprites();

// A screen below the menu root, hidden until CanvasUI shows it. Screens that open over
// another one get an opaque ground that also keeps taps from the screen beneath.
engine::Object* AddScreen(engine::Object* canvas, const std::string& name, bool opaque);
// A warm, label-free button face with its text.
engine::Button* AddMenuButton(engine::Object* parent, const std::string& name,
                              const std::string& label, engine::Vec2 pos,
                              engine::Vec2 size = kBigButton);

// The settings pop-up of the home screen and the chooser: music and sound toggles and a close
// button; the caller binds them.
struct SettingsPopup {
    engine::Object* popup = nullptr;
    ToggleRow music;
    ToggleRow sound;
    engine::Button* close = nullptr;
};
SettingsPopup AddSettingsPopup(engine::Object* screen);

// Hands the pop-up's parts to a screen with the settings fields and handlers of the home screen
// and the chooser, and binds its toggles and close button.
template <class Screen>
void BindSettingsPopup(const SettingsPopup& settings, Screen* screen) {
    screen->setPanel = settings.popup;
    screen->musictoggle = settings.music.toggle;
    screen->musicCheckOpen = settings.music.mutedMark;
    screen->soundtoggle = settings.sound.toggle;
    screen->soundCheckOpen = settings.sound.mutedMark;
    settings.music.toggle->onValueChanged.AddListener(screen, &Screen::ToggleMusic_Changed);
    settings.sound.toggle->onValueChanged.AddListener(screen, &Screen::ToggleSound_Changed);
    settings.close->onClick.AddListener(screen, &Screen::onClickSetclose);
}

// The screens.
void BuildHomeScreen(engine::Object* canvas);
void BuildChooseScreen(engine::Object* canvas);
void BuildLevelScreen(engine::Object* canvas);
void BuildEntryScreens(engine::Object* canvas);

}  // namespace shell::menu_layout
