#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen during this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // moved since the previous frame
    Vec2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, Home, Enter, Backspace };

// One pointer change of this frame, in the order it happened.
struct PointerAction {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int finger = 0;
    Vec2 position;
};

// One piece of text editing of this frame, in the order it happened.
struct TextAction {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    std::string text;  // UTF-8, for Kind::Text
};

// Pointer, touches, keys and typed text. Backends and tests inject events at any time; they are
// queued and applied in order when the next frame begins, so a press and a release injected
// before one frame are both seen in it. The state stays readable until the next frame begins.
// The mouse is finger 0, the primary pointer.
class Input {
public:
    // Frame hooks, called by the engine.
    void BeginFrame();
    void EndFrame() {}

    // The primary pointer (finger 0).
    Vec2 pointerPosition() const;
    Vec3 mousePosition() const { return pointerPosition(); }
    bool pointerHeld() const;
    bool pointerPressed() const;   // went down this frame
    bool pointerReleased() const;  // went up this frame
    // Button 0 is the primary pointer; other buttons never read as pressed.
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld(); }
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerPressed(); }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerReleased(); }

    // Fingers down this frame, or lifted this frame (phase Ended or Canceled), by finger id.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool IsFingerDown(int finger) const;
    // Last known position of a finger (the mouse's even while not pressed).
    bool FingerPosition(int finger, Vec2& out) const;

    // Keys pressed this frame.
    bool GetKeyDown(Key key) const;
    bool backPressed() const { return GetKeyDown(Key::Back); }
    // The key went down this frame and nobody took it yet; the first caller takes it, so one
    // press acts once however many screens listen for it.
    bool TakeKeyDown(Key key);
    bool homePressed() const { return GetKeyDown(Key::Home); }
    // Text typed this frame, and every editing action of the frame in order.
    const std::string& inputString() const { return typed_; }
    const std::vector<TextAction>& textActions() const { return textActions_; }
    const std::vector<PointerAction>& pointerActions() const { return pointerActions_; }

    // Injection.
    void PointerDown(int finger, Vec2 screen);
    void PointerMove(int finger, Vec2 screen);
    void PointerUp(int finger, Vec2 screen);
    void PointerCancel(int finger);
    // A press and release at one point.
    void Tap(Vec2 screen, int finger = 0);
    void KeyBack();
    void KeyHome();
    void KeyEnter();
    void KeyBackspace();
    void TypeText(std::string utf8);
    // Sets the accelerometer reading (units of gravity) when the next frame begins.
    void Tilt(Vec3 acceleration);
    // A turn of the mouse wheel (desktop): positive away from the player, in notches.
    void Wheel(float notches);
    // The wheel's turn during this frame.
    float wheelDelta() const { return wheel_; }

private:
    struct Queued {
        enum class Kind { Pointer, Key, Text, Tilt, Wheel };
        Kind kind = Kind::Pointer;
        PointerAction pointer;
        Key key = Key::Back;
        std::string text;
        Vec3 tilt;
        float wheel = 0;
    };
    struct Finger {
        bool down = false;
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool moved = false;
        Vec2 position;
        Vec2 frameStart;
        Vec2 pressPosition;
    };

    void QueuePointer(PointerAction::Kind kind, int finger, Vec2 screen);
    void QueueKey(Key key);
    void ApplyPointer(const PointerAction& a);
    void ApplyKey(Key key);
    void RebuildTouches();
    const Finger* primary() const;

    std::vector<Queued> queue_;
    std::vector<Queued> spare_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<PointerAction> pointerActions_;
    std::vector<TextAction> textActions_;
    std::string typed_;
    bool keys_[4] = {};
    bool taken_[4] = {};  // keys_ a listener has taken this frame
    float wheel_ = 0;
};

}  // namespace engine
