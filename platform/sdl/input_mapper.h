#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>

#include "engine/math.h"
#include "platform/sdl/screen_mapping.h"

namespace engine {
class Input;
}

namespace platform {

// What a desktop event means for the app itself rather than the game.
enum class AppCommand { None, Quit, ToggleHelp, Screenshot };

// Turns SDL events into the engine's input, in reference screen pixels: the mouse is the first
// finger; Ctrl + drag adds a second finger mirrored about the press point (a pinch); Escape is
// Back, Home is Home; arrow keys tilt the phone and Space shakes it; Page Up / Page Down turn
// the screen brightness up and down; typed text (input methods
// included), Backspace and Enter go to the focused text field.
class InputMapper {
public:
    // Screen pixels the mouse must move with Ctrl held before the second finger lands, so that
    // a pinch never starts with both fingers on one point.
    static constexpr float kPinchStart = 16;

    // Text entry starts off (SDL turns it on with the video).
    explicit InputMapper(engine::Input& input);

    // `mapping` turns window coordinates into reference pixels.
    AppCommand Handle(const SDL_Event& event, const ScreenMapping& mapping);
    // Once a frame, before the engine steps: flushes the mouse position and plays the shake.
    void Tick();
    // Text entry on or off (on while a text field has the focus); Space types instead of
    // shaking then.
    void SetTextEntry(bool on);
    bool textEntry() const { return textEntry_; }
    // The accelerometer the keys ask for now.
    engine::Vec3 tilt() const;

private:
    void MouseDown(engine::Vec2 p);
    void MouseMove(engine::Vec2 p);
    void MouseUp(engine::Vec2 p);
    // The right button holds a second finger still where it went down, so two places can be
    // held at once (a left press elsewhere is the first finger).
    void PinDown(engine::Vec2 p);
    void PinUp();
    void FlushMove();
    void ApplyTilt();
    static engine::Vec2 ClampToScreen(engine::Vec2 p);

    engine::Input& input_;
    bool mouseDown_ = false;
    bool pinching_ = false;  // Ctrl was held at the press
    bool secondDown_ = false;
    bool pinned_ = false;  // the right button holds the second finger
    engine::Vec2 pinnedAt_;
    engine::Vec2 pressPoint_;
    engine::Vec2 lastMouse_;
    std::optional<engine::Vec2> pendingMove_;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    size_t shakeFrame_ = 0;
    bool shaking_ = false;
    bool textEntry_ = false;
};

}  // namespace platform
