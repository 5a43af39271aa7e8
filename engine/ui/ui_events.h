#pragma once

#include <map>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Canvas;
class Graphic;
class Object;

// Sends the frame's pointer events to UI elements, and presses that hit none to the collider
// under the primary pointer (OnMouseDown, OnMouseDrag, OnMouseUp).
//
// The element hit is the topmost raycast-target graphic under the pointer, in draw order across
// the loaded scenes' canvases, inside the viewports around it. Each finger has its own press:
// a press goes to the hit object or its nearest ancestor that handles it; release, drag and
// click go to the object that took the press (or began the drag); a click needs the release
// over that same object and no drag; a drag begins once the pointer has moved dragThreshold
// pixels, at the nearest drag handler above the pressed element, which then loses its press.
// While a finger is down, objects it moves onto get enter and those it leaves get exit (every
// object on the way up the hierarchy); lifting it exits them all.
class UIEvents {
public:
    float dragThreshold = 10;  // screen pixels

    // Called once a frame, right after Input::BeginFrame.
    void Process();

    // Whether the finger (the mouse for 0, even unpressed) is over a raycast-target element.
    bool IsPointerOverUI(int finger = 0) const;
    // The topmost raycast-target graphic under a screen point, or nullptr.
    Graphic* RaycastTop(Vec2 screen) const;
    // The object a press of the finger went to, and whether it is dragging.
    Object* pressedObject(int finger = 0) const;
    bool IsDragging(int finger = 0) const;

    // The selected object (a focused input field); a press elsewhere deselects it.
    Object* selected() const { return selected_.get(); }
    void SetSelected(Object* object);

private:
    struct Finger {
        bool down = false;
        Vec2 position;
        Vec2 pressPosition;
        Vec2 delta;
        Ref<Object> pressed;
        Ref<Object> dragTarget;
        bool dragging = false;
        bool clickable = false;
        std::vector<Ref<Object>> hovered;  // entered objects, deepest first
    };

    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position, bool canceled);
    void Hover(int finger, Finger& f, Object* over);
    PointerEvent MakeEvent(int finger, const Finger& f, Object* over) const;
    Object* HitObject(Vec2 screen) const;
    void PressCollider(Vec2 screen);
    void DeliverText();

    std::map<int, Finger> fingers_;
    mutable std::vector<const Canvas*> canvases_;  // room for the hit tests
    Ref<Object> selected_;
    Ref<Object> mouseTarget_;  // the object whose collider took the primary press
    bool mouseMoved_ = false;
};

}  // namespace engine
