/*
 * Holds what the menu layouts share: the registration of placeholder pictures and helpers that
 * build screens, buttons and the settings pop-up. Pictures are found by path, so a name registered
 * here must match the one a layout or LevelItem asks for. The helpers create and return objects
 * but attach no handlers; that is left to the caller.
 */
#include "shell/menu/menu_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/menu/level_item.h"
#include "shell/widgets/widget_sprites.h"

namespace shell::menu_layout {

namespace {
constexpr engine::Color kTile{0.97f, 0.70f, 0.40f};
constexpr engine::Color kGrey{0.62f, 0.62f, 0.62f};
}  // namespace

void RegisterMenuSprites() {
    RegisterWidgetSprites();
    kit::Placeholder("Menu/button", kit::color::kAccent, "", {460, 124});
    kit::Placeholder("Menu/cloud", {1, 1, 1, 0.85f}, "", {160, 90}, "circle");
    kit::Placeholder("Menu/logo", {0.96f, 0.56f, 0.33f}, "脑洞", {260, 260}, "circle");
    kit::Placeholder("Menu/balloon", {0.55f, 0.78f, 0.95f}, "热气球", {150, 190}, "circle");
    kit::Placeholder("Menu/earth", {0.35f, 0.62f, 0.85f}, "地球", {300, 300}, "circle");
    kit::Placeholder("Menu/day", {1.0f, 0.88f, 0.66f}, "", {140, 180});
    kit::Placeholder("Menu/day_cover", {0.25f, 0.22f, 0.2f, 0.45f}, "", {140, 180});
    kit::Placeholder("Menu/tick", {0.36f, 0.70f, 0.40f}, "已签", {84, 84}, "circle");
    kit::Placeholder("Menu/level_tile", kTile, "", {180, 170});
    kit::Placeholder("Menu/lock", {0.40f, 0.36f, 0.34f}, "锁", {60, 60}, "circle");
    kit::Placeholder("Menu/bar", {0.55f, 0.40f, 0.28f, 0.25f}, "", {24, 1000}, "rect");
    kit::Placeholder("Menu/bar_handle", {0.78f, 0.45f, 0.22f}, "", {24, 100});
    // Stage numbers: dark digits straight on the tile, and grey boxed ones while locked.
    for (int d = 0; d <= 9; ++d) {
        std::string digit = std::to_string(d);
        // Paths come from LevelItem::DigitPath, the same function that loads them, so the two
        // cannot drift apart. Digit 3 yields "Level_3" with a fully transparent face, which lets
        // the tile show through, and "Level_g3" on solid grey.
        kit::Placeholder(LevelItem::DigitPath(LevelItem::kLevelPath, d, false), {1, 1, 1, 0}, digit,
                         {76, 112});
        kit::Placeholder(LevelItem::DigitPath(LevelItem::kLevelPath, d, true), kGrey, digit,
                         {76, 112});
    }
}

engine::Object* AddScreen(engine::Object* canvas, const std::string& name, bool opaque) {
    engine::Object* screen = kit::AddGroup(canvas, name);
    if (opaque) kit::AddBlock(screen, "Ground", kit::color::kGround);
    // Switched off at once, so components the caller adds afterwards do not wake until the screen
    // is shown.
    screen->SetActive(false);
    return screen;
}

engine::Button* AddMenuButton(engine::Object* parent, const std::string& name,
                              const std::string& label, engine::Vec2 pos, engine::Vec2 size) {
    return kit::AddButton(parent, name, label, pos, size, "Menu/button");
}

SettingsPopup AddSettingsPopup(engine::Object* screen) {
    SettingsPopup out;
    engine::Object* box = AddPopup(screen, "SetPanel", {560, 540});
    // The pop-up to show or hide is the parent of the returned box, not the box itself.
    out.popup = box->parent();
    kit::AddText(box, "Title", "设置", {0, 190}, kit::kTitleSize, kit::color::kInk, {400, 90});
    // The two rows lie 60 above and 60 below the middle of the box, between the title at 190 and
    // the close button at -190.
    out.music = AddToggleRow(box, "MusicToggle", "音乐", 60);
    out.sound = AddToggleRow(box, "SoundToggle", "音效", -60);
    out.close = AddMenuButton(box, "SetClose", "关闭", {0, -190}, {300, 110});
    return out;
}

}  // namespace shell::menu_layout
