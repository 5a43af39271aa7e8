/*
 * Translates SDL mouse and keyboard events into the engine's touches, keys and tilt. The left
 * button is finger 0; finger 1 comes from a Ctrl drag, mirrored about the press point, or from
 * holding the right button. Handle keeps only the newest mouse move, and Tick sends it along with
 * the next step of a running shake, so Tick has to run regularly. What concerns the application
 * instead of the engine is returned as an AppCommand.
 */
#include "platform/sdl/input_mapper.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/services.h"

namespace platform {

namespace gestures = engine::gestures;

namespace {

// Page Up / Page Down move the screen brightness (0..255) by this much.
constexpr int kBrightnessStep = 32;

void StepBrightness(int by) {
    engine::Services& services = engine::Engine::Get().services();
    // Without a known brightness the count starts at 0, so the first Page Up gives 32; from 240 it
    // stops at 255.
    services.SetBrightness(std::clamp(services.brightness().value_or(0) + by, 0, 255));
}

}  // namespace

InputMapper::InputMapper(engine::Input& input) : input_(input) {
    // SDL can have text input running as soon as video starts. Stopping it matches the state in
    // which SetTextEntry has not been called.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

engine::Vec2 InputMapper::ClampToScreen(engine::Vec2 p) {
    return {std::clamp(p.x, 0.0f, engine::kScreenWidth),
            std::clamp(p.y, 0.0f, engine::kScreenHeight)};
}

AppCommand InputMapper::Handle(const SDL_Event& e, const ScreenMapping& mapping) {
    switch (e.type) {
        case SDL_QUIT:
            return AppCommand::Quit;
        case SDL_MOUSEBUTTONDOWN: {
            // The press is not clamped, so that MouseDown can tell the bars from the screen. Moves
            // and releases are clamped, which keeps a drag over the bars at the screen's edge.
            const engine::Vec2 p = mapping.FromTarget(static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) MouseDown(p);
            if (e.button.button == SDL_BUTTON_RIGHT) PinDown(p);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                MouseUp(ClampToScreen(mapping.FromTarget(static_cast<float>(e.button.x),
                                                         static_cast<float>(e.button.y))));
            if (e.button.button == SDL_BUTTON_RIGHT) PinUp();
            break;
        case SDL_MOUSEMOTION:
            MouseMove(ClampToScreen(mapping.FromTarget(static_cast<float>(e.motion.x),
                                                       static_cast<float>(e.motion.y))));
            break;
        case SDL_WINDOWEVENT:
            // A drag that leaves the window keeps going; losing the focus lifts the fingers.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The focus event carries no position, so the finger lifts where the mouse was
                // last seen.
                if (mouseDown_) MouseUp(lastMouse_);
                PinUp();
            }
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign; negating it gives one direction on all
            // systems.
            input_.Wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                ? -e.wheel.y
                                                : e.wheel.y));
            break;
        case SDL_TEXTINPUT:
            if (textEntry_) input_.TypeText(e.text.text);
            break;
        case SDL_KEYUP:
            switch (e.key.keysym.sym) {
                case SDLK_LEFT:
                    left_ = false;
                    ApplyTilt();
                    break;
                case SDLK_RIGHT:
                    right_ = false;
                    ApplyTilt();
                    break;
                case SDLK_UP:
                    up_ = false;
                    ApplyTilt();
                    break;
                case SDLK_DOWN:
                    down_ = false;
                    ApplyTilt();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            // Key repeat is ignored for actions that should happen once per press. Enter,
            // Backspace and the brightness keys act on repeats, so holding Backspace goes on
            // deleting.
            bool repeat = e.key.repeat != 0;
            switch (e.key.keysym.sym) {
                case SDLK_F1:
                    if (!repeat) return AppCommand::ToggleHelp;
                    break;
                case SDLK_F12:
                    if (!repeat) return AppCommand::Screenshot;
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (!repeat) input_.KeyBack();
                    break;
                case SDLK_HOME:
                case SDLK_AC_HOME:
                    if (!repeat) input_.KeyHome();
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    input_.KeyEnter();
                    break;
                case SDLK_BACKSPACE:
                    input_.KeyBackspace();
                    break;
                case SDLK_PAGEUP:
                    StepBrightness(kBrightnessStep);
                    break;
                case SDLK_PAGEDOWN:
                    StepBrightness(-kBrightnessStep);
                    break;
                case SDLK_SPACE:
                    // During text entry the space bar only types. A new press in the middle of a
                    // shake starts it over.
                    if (!textEntry_ && !repeat) {
                        shaking_ = true;
                        shakeFrame_ = 0;
                    }
                    break;
                case SDLK_LEFT:
                    left_ = true;
                    ApplyTilt();
                    break;
                case SDLK_RIGHT:
                    right_ = true;
                    ApplyTilt();
                    break;
                case SDLK_UP:
                    up_ = true;
                    ApplyTilt();
                    break;
                case SDLK_DOWN:
                    down_ = true;
                    ApplyTilt();
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return AppCommand::None;
}

void InputMapper::MouseDown(engine::Vec2 p) {
    if (p.x < 0 || p.y < 0 || p.x > engine::kScreenWidth || p.y > engine::kScreenHeight)
        return;  // a press on the bars around the screen
    if (mouseDown_) return;
    // A move still waiting from before the press must go out first, or it would reach the engine
    // as a drag of the new finger.
    FlushMove();
    mouseDown_ = true;
    // Ctrl counts only at the moment of the press, and a pinned second finger rules out a pinch.
    pinching_ = !pinned_ && (SDL_GetModState() & KMOD_CTRL) != 0;
    secondDown_ = false;
    pressPoint_ = lastMouse_ = p;
    input_.PointerDown(0, p);
}

void InputMapper::MouseMove(engine::Vec2 p) {
    lastMouse_ = p;
    pendingMove_ = p;
    // Finger 1 waits until the drag is kPinchStart long, because at the press point both fingers
    // would lie on the same spot.
    if (mouseDown_ && pinching_ && !secondDown_ &&
        engine::Vec2::Distance(p, pressPoint_) >= kPinchStart) {
        // Finger 0 is brought up to date first. secondDown_ is set only afterwards, or FlushMove
        // would move finger 1 before it is down.
        FlushMove();
        secondDown_ = true;
        input_.PointerDown(1, ClampToScreen(gestures::MirrorAbout(pressPoint_, p)));
    }
}

void InputMapper::MouseUp(engine::Vec2 p) {
    // A release whose press was refused, for instance on the bars, ends here.
    if (!mouseDown_) return;
    // The release point goes out as a move first, so the engine sees the whole drag and nothing
    // stays pending after the fingers lift.
    pendingMove_ = p;
    FlushMove();
    if (secondDown_) input_.PointerUp(1, ClampToScreen(gestures::MirrorAbout(pressPoint_, p)));
    input_.PointerUp(0, p);
    mouseDown_ = pinching_ = secondDown_ = false;
}

void InputMapper::PinDown(engine::Vec2 p) {
    if (p.x < 0 || p.y < 0 || p.x > engine::kScreenWidth || p.y > engine::kScreenHeight)
        return;
    // Finger 1 is already down, so it cannot be pressed again.
    if (pinned_ || secondDown_) return;
    pinned_ = true;
    pinnedAt_ = p;
    input_.PointerDown(1, p);
}

void InputMapper::PinUp() {
    if (!pinned_) return;
    pinned_ = false;
    // The pinned finger lifts where it went down, wherever the mouse is now.
    input_.PointerUp(1, pinnedAt_);
}

void InputMapper::FlushMove() {
    if (!pendingMove_) return;
    engine::Vec2 p = *pendingMove_;
    pendingMove_.reset();
    input_.PointerMove(0, p);
    // While pinching, finger 1 mirrors each move of finger 0 and is held at the screen's edge.
    if (secondDown_) input_.PointerMove(1, ClampToScreen(gestures::MirrorAbout(pressPoint_, p)));
}

engine::Vec3 InputMapper::tilt() const {
    // Left and Up together give about (-0.71, 0.71, 0). Opposite keys such as Left and Right
    // cancel to length 0, which falls back to upright and avoids dividing by zero.
    if (!left_ && !right_ && !up_ && !down_) return gestures::kUpright;
    // Up: held upside down; Down: lying face up; Left and Right lean the phone sideways.
    engine::Vec3 v{0, 0, 0};
    if (left_) v.x -= 1;
    if (right_) v.x += 1;
    if (up_) v.y += 1;
    if (down_) v.z -= 1;
    float len = v.Length();
    return len > 0 ? v / len : gestures::kUpright;
}

void InputMapper::ApplyTilt() {
    // During a shake the arrow keys only change their flags; Tick picks them up through tilt().
    if (!shaking_) input_.Tilt(tilt());
}

void InputMapper::Tick() {
    FlushMove();
    if (!shaking_) return;
    engine::Vec3 rest = tilt();
    if (shakeFrame_ < gestures::kShakeProfile.size()) {
        // The profile replaces y alone, so a sideways or flat lean from held keys lasts through
        // the shake.
        input_.Tilt({rest.x, gestures::kShakeProfile[shakeFrame_], rest.z});
        ++shakeFrame_;
    } else {
        // The tick after the last sample sends the resting tilt once, so the phone does not stay
        // at the last shake value.
        shaking_ = false;
        input_.Tilt(rest);
    }
}

void InputMapper::SetTextEntry(bool on) {
    // Repeated calls with the same value do nothing, so SDL's text input is switched only on a
    // real change.
    if (on == textEntry_) return;
    textEntry_ = on;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace platform
