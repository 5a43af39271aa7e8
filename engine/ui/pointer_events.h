#pragma once

#include "engine/math.h"

namespace engine {

class Object;
struct TextAction;

enum class PointerEventKind {
    PointerDown,
    PointerUp,
    PointerClick,
    PointerEnter,
    PointerExit,
    BeginDrag,
    Drag,
    EndDrag,
};

// What a UI pointer handler receives. Positions are screen pixels, origin bottom-left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  // since this finger's previous event
    Vec2 pressPosition;
    Object* pressed = nullptr;  // the object that took the press, if any
    Object* over = nullptr;     // the UI object under the pointer, if any
    bool dragging = false;
};

// Components implement these to take UI pointer events. An event goes to the object under the
// pointer or its nearest ancestor with an active, enabled handler of that kind; release and drag
// events go to the object that took the press (or began the drag).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

// A component implementing several handler interfaces that takes only some kinds of events;
// for the others it neither runs nor stops the search for a handler further up.
class PointerEventFilter {
public:
    virtual ~PointerEventFilter() = default;
    virtual bool HandlesPointerEvent(PointerEventKind kind) const = 0;
};

// The selected UI object: the nearest select handler above a press; a press elsewhere (or on
// nothing) deselects it.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// The selected object receives the frame's typed text, backspaces and Enter.
class TextInputHandler {
public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(const TextAction& action) = 0;
};

}  // namespace engine
