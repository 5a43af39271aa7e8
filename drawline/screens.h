#pragma once

#include <string>

#include "engine/sprite.h"
#include "shell/base/panel.h"

// The scene's screens as the drawing and the play flow use them. The screens themselves derive
// from these, and the scene's root registers them in UIDraw.
namespace drawline {

// The play screen: titles, the rating banner and the white flash between shapes.
class PlayScreen : public shell::Panel {
public:
    // While a stick is under way the menu and tips buttons cannot be pressed.
    virtual bool IsDrawing() const = 0;
    virtual void SetIsDrawing(bool drawing) = 0;
    virtual void ShowResult(int star, bool bShort) = 0;
    // A white flash of 2 t seconds; hides the menu and the banner.
    virtual void Clear(float t) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetTitle2(const std::string& title) = 0;
};

// The first-time player's guide: a hand that shows to press and hold, then to let go.
class GuideScreen : public shell::Panel {
public:
    virtual void ShowFingerDown() = 0;
    virtual void ShowFingerUp() = 0;
};

// A text shown until the player taps it.
class MessageScreen : public shell::Panel {
public:
    using shell::Panel::Show;
    virtual void Show(const std::string& s) = 0;
};

// The level mode's end: the finished picture and its stars.
class LevelEndScreen : public shell::Panel {
public:
    virtual void SetData(engine::SpriteRef icon, int star) = 0;
};

// The endless mode's end: the floors cleared.
class EndlessEndScreen : public shell::Panel {
public:
    virtual void SetCount(int n) = 0;
};

// The home screen, whose star total follows the record; its back button (and the Back key
// there) leaves the scene for the menu.
class HomeScreen : public shell::Panel {
public:
    virtual void Refresh() = 0;
    virtual void ButtonBack_Click() = 0;
};

// The mode screen: the level mode or the endless mode, on two cards.
class ModeScreen : public shell::Panel {};

// The level pages: four subjects of twelve levels.
class LevelPagesScreen : public shell::Panel {};

// The share screen.
class ShareScreen : public shell::Panel {};

}  // namespace drawline
