#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

using Kind = PointerEventKind;

// Whether `c` takes events of this kind; runs its handler when an event is given.
bool Handle(Component* c, Kind kind, const PointerEvent* e) {
    if (!c->isActiveAndEnabled() || c->destroyPending()) return false;
    if (auto* filter = dynamic_cast<PointerEventFilter*>(c))
        if (!filter->HandlesPointerEvent(kind)) return false;
    auto run = [e](auto* handler, auto method) {
        if (!handler) return false;
        if (e) (handler->*method)(*e);
        return true;
    };
    switch (kind) {
        case Kind::PointerDown:
            return run(dynamic_cast<PointerDownHandler*>(c), &PointerDownHandler::OnPointerDown);
        case Kind::PointerUp:
            return run(dynamic_cast<PointerUpHandler*>(c), &PointerUpHandler::OnPointerUp);
        case Kind::PointerClick:
            return run(dynamic_cast<PointerClickHandler*>(c), &PointerClickHandler::OnPointerClick);
        case Kind::PointerEnter:
            return run(dynamic_cast<PointerEnterHandler*>(c), &PointerEnterHandler::OnPointerEnter);
        case Kind::PointerExit:
            return run(dynamic_cast<PointerExitHandler*>(c), &PointerExitHandler::OnPointerExit);
        case Kind::BeginDrag:
            return run(dynamic_cast<BeginDragHandler*>(c), &BeginDragHandler::OnBeginDrag);
        case Kind::Drag:
            return run(dynamic_cast<DragHandler*>(c), &DragHandler::OnDrag);
        case Kind::EndDrag:
            return run(dynamic_cast<EndDragHandler*>(c), &EndDragHandler::OnEndDrag);
    }
    return false;
}

bool Handles(const Object* o, Kind kind) {
    for (const auto& c : o->components())
        if (Handle(c.get(), kind, nullptr)) return true;
    return false;
}

// Runs the handlers of one object (no search upwards); false when it has none.
bool Execute(Object* o, Kind kind, const PointerEvent& e) {
    if (!o) return false;
    bool handled = false;
    // By index: a handler may add components.
    for (size_t i = 0; i < o->components().size(); ++i)
        handled |= Handle(o->components()[i].get(), kind, &e);
    return handled;
}

// The object itself or its nearest ancestor that handles the kind.
Object* FindHandler(Object* o, Kind kind) {
    for (; o; o = o->parent())
        if (Handles(o, kind)) return o;
    return nullptr;
}

Object* ExecuteUpwards(Object* o, Kind kind, const PointerEvent& e) {
    Object* target = FindHandler(o, kind);
    if (target) Execute(target, kind, e);
    return target;
}

Object* SelectableAbove(Object* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<SelectHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

template <class F>
void ForEachComponent(Object* o, F&& f) {
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isActiveAndEnabled() && !c->destroyPending()) f(c);
    }
}

}  // namespace

// ---------------------------------------------------------------- hits

Graphic* UIEvents::RaycastTop(Vec2 screen) const {
    const Camera& camera = UICamera();
    std::vector<const DrawSource*> sources = DrawSourcesInOrder();
    for (auto it = sources.rbegin(); it != sources.rend(); ++it)
        if (const auto* canvas = dynamic_cast<const Canvas*>(*it))
            if (Graphic* g = canvas->Raycast(screen, camera)) return g;
    return nullptr;
}

Object* UIEvents::HitObject(Vec2 screen) const {
    Graphic* g = RaycastTop(screen);
    return g ? g->gameObject() : nullptr;
}

bool UIEvents::IsPointerOverUI(int finger) const {
    Vec2 position;
    auto it = fingers_.find(finger);
    if (it != fingers_.end() && it->second.down) {
        position = it->second.position;
    } else if (finger != 0 || !Engine::Get().input().FingerPosition(0, position)) {
        return false;
    }
    return RaycastTop(position) != nullptr;
}

Object* UIEvents::pressedObject(int finger) const {
    auto it = fingers_.find(finger);
    return it == fingers_.end() ? nullptr : it->second.pressed.get();
}

bool UIEvents::IsDragging(int finger) const {
    auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.dragging;
}

void UIEvents::SetSelected(Object* object) {
    Object* old = selected_.get();
    if (old == object) return;
    selected_ = object;
    if (old)
        ForEachComponent(old, [](Component* c) {
            if (auto* s = dynamic_cast<SelectHandler*>(c)) s->OnDeselect();
        });
    // A deselect handler may itself have selected something else.
    if (object && selected_.get() == object)
        ForEachComponent(object, [](Component* c) {
            if (auto* s = dynamic_cast<SelectHandler*>(c)) s->OnSelect();
        });
}

// ---------------------------------------------------------------- frame

void UIEvents::Process() {
    Input& input = Engine::Get().input();
    mouseMoved_ = false;
    // Handlers that inject input only queue it for the next frame.
    for (const PointerAction& a : input.pointerActions()) {
        switch (a.kind) {
            case PointerAction::Kind::Down:
                Press(a.finger, a.position);
                break;
            case PointerAction::Kind::Move:
                Move(a.finger, a.position);
                break;
            case PointerAction::Kind::Up:
                Release(a.finger, a.position, false);
                break;
            case PointerAction::Kind::Cancel:
                Release(a.finger, a.position, true);
                break;
        }
    }
    if (mouseMoved_ && input.pointerHeld())
        if (Object* o = mouseTarget_.get())
            ForEachComponent(o, [](Component* c) { c->OnMouseDrag(); });
    DeliverText();
}

PointerEvent UIEvents::MakeEvent(int finger, const Finger& f, Object* over) const {
    PointerEvent e;
    e.finger = finger;
    e.position = f.position;
    e.delta = f.delta;
    e.pressPosition = f.pressPosition;
    e.pressed = f.pressed.get();
    e.over = over;
    e.dragging = f.dragging;
    return e;
}

void UIEvents::Press(int finger, Vec2 position) {
    Finger& f = fingers_[finger];
    f = Finger{};
    f.down = true;
    f.position = f.pressPosition = position;
    // Objects are only deleted at the end of the frame, so pointers stay valid in here.
    Object* over = HitObject(position);
    Hover(finger, f, over);
    if (!over) {
        SetSelected(nullptr);
        if (finger == 0) PressCollider(position);
        return;
    }
    SetSelected(SelectableAbove(over));
    PointerEvent e = MakeEvent(finger, f, over);
    Object* pressed = ExecuteUpwards(over, Kind::PointerDown, e);
    if (!pressed) pressed = FindHandler(over, Kind::PointerClick);
    f.pressed = pressed;
    f.dragTarget = FindHandler(over, Kind::Drag);
    f.clickable = true;
}

void UIEvents::Move(int finger, Vec2 position) {
    if (finger == 0 && mouseTarget_) mouseMoved_ = true;
    auto it = fingers_.find(finger);
    if (it == fingers_.end() || !it->second.down) return;
    Finger& f = it->second;
    f.delta = position - f.position;
    f.position = position;
    Object* over = HitObject(position);
    Hover(finger, f, over);

    if (!f.dragging && f.dragTarget && Vec2::Distance(position, f.pressPosition) >= dragThreshold) {
        Execute(f.dragTarget.get(), Kind::BeginDrag, MakeEvent(finger, f, over));
        f.dragging = true;
        f.clickable = false;
        // The drag takes over from whatever else took the press.
        Object* pressed = f.pressed.get();
        if (pressed && pressed != f.dragTarget.get()) {
            PointerEvent up = MakeEvent(finger, f, over);
            f.pressed = nullptr;
            Execute(pressed, Kind::PointerUp, up);
        }
    }
    if (f.dragging && f.dragTarget)
        Execute(f.dragTarget.get(), Kind::Drag, MakeEvent(finger, f, over));
}

void UIEvents::Release(int finger, Vec2 position, bool canceled) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end() && it->second.down) {
        if (!canceled && !(position == it->second.position)) Move(finger, position);
        Finger& f = fingers_[finger];
        Object* over = HitObject(f.position);
        PointerEvent e = MakeEvent(finger, f, over);
        if (Object* pressed = f.pressed.get()) {
            Execute(pressed, Kind::PointerUp, e);
            if (!canceled && f.clickable && f.pressed.get() == pressed &&
                FindHandler(over, Kind::PointerClick) == pressed)
                Execute(pressed, Kind::PointerClick, e);
        }
        if (f.dragging && f.dragTarget)
            Execute(f.dragTarget.get(), Kind::EndDrag, MakeEvent(finger, f, over));
        Hover(finger, f, nullptr);
        fingers_.erase(finger);
    }
    if (finger == 0) {
        Ref<Object> target = mouseTarget_;
        mouseTarget_ = nullptr;
        if (Object* o = target.get()) ForEachComponent(o, [](Component* c) { c->OnMouseUp(); });
    }
}

void UIEvents::Hover(int finger, Finger& f, Object* over) {
    std::vector<Object*> chain;
    for (Object* o = over; o; o = o->parent()) chain.push_back(o);
    auto inChain = [&chain](Object* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    std::vector<Ref<Object>> old;
    old.swap(f.hovered);
    std::vector<Object*> stay;
    for (Ref<Object>& r : old) {
        Object* o = r.get();
        if (!o) continue;
        if (inChain(o)) {
            stay.push_back(o);
            continue;
        }
        PointerEvent e = MakeEvent(finger, f, over);
        Execute(o, Kind::PointerExit, e);
    }
    for (Object* o : chain) {
        bool entered = std::find(stay.begin(), stay.end(), o) != stay.end();
        f.hovered.push_back(o);
        if (entered) continue;
        PointerEvent e = MakeEvent(finger, f, over);
        Execute(o, Kind::PointerEnter, e);
    }
}

void UIEvents::PressCollider(Vec2 screen) {
    Vec2 world = Camera::ScreenToWorld(Vec3(screen)).xy();
    Collider2D* collider = Engine::Get().physics().TopmostAt(world);
    if (!collider || !collider->gameObject()) return;
    Object* o = collider->gameObject();
    mouseTarget_ = o;
    ForEachComponent(o, [](Component* c) { c->OnMouseDown(); });
}

void UIEvents::DeliverText() {
    const std::vector<TextAction>& actions = Engine::Get().input().textActions();
    for (const TextAction& a : actions) {
        Object* o = selected_.get();
        if (!o || !o->activeInHierarchy()) return;
        ForEachComponent(o, [&a](Component* c) {
            if (auto* t = dynamic_cast<TextInputHandler*>(c)) t->OnTextInput(a);
        });
    }
}

}  // namespace engine
