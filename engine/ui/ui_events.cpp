/*
 * Turns the frame's pointer actions into handler calls on scene objects. Process runs Press, Move
 * or Release for each action; these hit-test the canvases, update the hover list and send events
 * through Execute, which relies on a table of handler interfaces built once per class. State for
 * each finger lives in fingers_ from press to release, while the selection and the collider target
 * are shared. Handlers may change the scene or the selection in the middle of this, so targets are
 * held as Refs and some are read again after a call.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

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

// Relies on EndDrag being the highest event kind, since this sizes the offset table.
constexpr int kKinds = static_cast<int>(Kind::EndDrag) + 1;

// The handler interfaces a component's class implements, found once per class, with where each
// sits in an object of that class (the same in every object of it): a cross-cast through the
// class hierarchy costs more than the handler it finds.
struct HandlerKinds {
    unsigned kinds = 0;  // a bit per event kind
    // Byte offsets from the Component pointer to each interface; an entry means something only
    // when the bit for its kind is set.
    std::ptrdiff_t at[kKinds] = {};
    bool filter = false;
    std::ptrdiff_t filterAt = 0;
};

unsigned Bit(Kind kind) {
    return 1u << static_cast<unsigned>(kind);
}

std::ptrdiff_t Offset(const Component* c, const void* part) {
    return static_cast<const char*>(part) - reinterpret_cast<const char*>(c);
}

// Undoes Offset. The result is right only for an object of the exact class the offset was measured
// on, which KindsOf ensures by keying on the dynamic type.
template <class Part>
Part* At(Component* c, std::ptrdiff_t at) {
    return reinterpret_cast<Part*>(reinterpret_cast<char*>(c) + at);
}

// The first object of a class pays for the casts and later ones reuse the entry. References to
// unordered_map values survive rehashing, so a returned one still holds when another class is
// added.
const HandlerKinds& KindsOf(Component* c) {
    static std::unordered_map<const std::type_info*, HandlerKinds> known;
    auto [it, added] = known.try_emplace(&typeid(*c));
    if (added) {
        HandlerKinds& k = it->second;
        auto note = [&](const void* part, Kind kind) {
            if (!part) return;
            k.kinds |= Bit(kind);
            k.at[static_cast<int>(kind)] = Offset(c, part);
        };
        note(dynamic_cast<PointerDownHandler*>(c), Kind::PointerDown);
        note(dynamic_cast<PointerUpHandler*>(c), Kind::PointerUp);
        note(dynamic_cast<PointerClickHandler*>(c), Kind::PointerClick);
        note(dynamic_cast<PointerEnterHandler*>(c), Kind::PointerEnter);
        note(dynamic_cast<PointerExitHandler*>(c), Kind::PointerExit);
        note(dynamic_cast<BeginDragHandler*>(c), Kind::BeginDrag);
        note(dynamic_cast<DragHandler*>(c), Kind::Drag);
        note(dynamic_cast<EndDragHandler*>(c), Kind::EndDrag);
        if (auto* filter = dynamic_cast<PointerEventFilter*>(c)) {
            k.filter = true;
            k.filterAt = Offset(c, filter);
        }
    }
    return it->second;
}

// Whether `c` takes events of this kind; runs its handler when an event is given.
bool Handle(Component* c, Kind kind, const PointerEvent* e) {
    const HandlerKinds& k = KindsOf(c);
    if (!(k.kinds & Bit(kind))) return false;
    if (!c->isActiveAndEnabled() || c->destroyPending()) return false;
    // The filter lets a single object refuse a kind its class implements; the search in
    // FindHandler then carries on to its ancestors.
    if (k.filter && !At<PointerEventFilter>(c, k.filterAt)->HandlesPointerEvent(kind)) return false;
    // Without an event this is a pure query. It passes the same checks as a real dispatch, so an
    // object found by Handles is one that would take the event at that moment.
    if (!e) return true;
    std::ptrdiff_t at = k.at[static_cast<int>(kind)];
    switch (kind) {
        case Kind::PointerDown:
            At<PointerDownHandler>(c, at)->OnPointerDown(*e);
            break;
        case Kind::PointerUp:
            At<PointerUpHandler>(c, at)->OnPointerUp(*e);
            break;
        case Kind::PointerClick:
            At<PointerClickHandler>(c, at)->OnPointerClick(*e);
            break;
        case Kind::PointerEnter:
            At<PointerEnterHandler>(c, at)->OnPointerEnter(*e);
            break;
        case Kind::PointerExit:
            At<PointerExitHandler>(c, at)->OnPointerExit(*e);
            break;
        case Kind::BeginDrag:
            At<BeginDragHandler>(c, at)->OnBeginDrag(*e);
            break;
        case Kind::Drag:
            At<DragHandler>(c, at)->OnDrag(*e);
            break;
        case Kind::EndDrag:
            At<EndDragHandler>(c, at)->OnEndDrag(*e);
            break;
    }
    return true;
}

bool Handles(const Object* o, Kind kind) {
    for (const auto& c : o->components())
        if (Handle(c.get(), kind, nullptr)) return true;
    return false;
}

// Runs the handlers of one object (no search upwards); false when it has none.
bool Execute(Object* o, Kind kind, const PointerEvent& e) {
    if (!o) return false;
    // Every component that takes the kind runs, not just the first. The size is read on each pass,
    // so a component appended by a handler gets this event too.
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

// The event stops at the first object that takes it and ancestors do not hear of it. Press records
// the returned object as the owner of the press.
Object* ExecuteUpwards(Object* o, Kind kind, const PointerEvent& e) {
    Object* target = FindHandler(o, kind);
    if (target) Execute(target, kind, e);
    return target;
}

// Goes by the SelectHandler interface, not the Selectable class. A press on a widget with no such
// handler on it or above it yields nullptr, which makes Press clear the selection.
Object* SelectableAbove(Object* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<SelectHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

// Tests each component just before its call, so one that an earlier callback disabled or marked
// for destruction is skipped.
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
    std::vector<const Canvas*>& canvases = canvases_;
    canvases.clear();
    for (const auto& [component, canvas] : Engine::Get().scenes().hierarchy().All<Canvas>())
        if (canvas->enabled() && canvas->gameObject()->activeInHierarchy())
            canvases.push_back(canvas);
    SortForDrawing(canvases);
    // The list is in drawing order, so walking it backwards meets the topmost canvas first and the
    // first hit wins.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->Raycast(screen, camera)) return g;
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
        // A finger that is down answers from its last processed position. Otherwise only finger 0
        // can be answered, from the input's own position.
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
    // Stored before the callbacks, so OnDeselect already sees the new selection, and selecting the
    // same object again from a callback returns at once.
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
    // Several moves in one frame give a single OnMouseDrag, sent after the whole queue has been
    // handled.
    if (mouseMoved_ && input.pointerHeld())
        if (Object* o = mouseTarget_.get())
            ForEachComponent(o, [](Component* c) { c->OnMouseDrag(); });
    // Comes after the pointer actions, so text typed in the same frame as a press goes to the
    // object that press selected.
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
    // Enter events go out before the press itself, so a handler sees PointerEnter ahead of
    // PointerDown.
    Hover(finger, f, over);
    if (!over) {
        SetSelected(nullptr);
        if (finger == 0) PressCollider(position);
        return;
    }
    SetSelected(SelectableAbove(over));
    PointerEvent e = MakeEvent(finger, f, over);
    Object* pressed = ExecuteUpwards(over, Kind::PointerDown, e);
    // Nobody took the down event, so the nearest click handler owns the press and can still be
    // clicked on release.
    if (!pressed) pressed = FindHandler(over, Kind::PointerClick);
    f.pressed = pressed;
    // Searched from the hit object, not from the one that took the press: a toggle inside a scroll
    // view takes the press while the scroll view becomes the drag target.
    f.dragTarget = FindHandler(over, Kind::Drag);
    f.clickable = true;
}

void UIEvents::Move(int finger, Vec2 position) {
    if (finger == 0 && mouseTarget_) mouseMoved_ = true;
    auto it = fingers_.find(finger);
    if (it == fingers_.end() || !it->second.down) return;
    Finger& f = it->second;
    // Measured from the previous action, not from the start of the frame, so each move carries its
    // own step.
    f.delta = position - f.position;
    f.position = position;
    Object* over = HitObject(position);
    Hover(finger, f, over);

    // The distance runs from the press point, so slow movement adds up: with a threshold of 10,
    // straight steps of 4 pixels start the drag on the third, at 12.
    if (!f.dragging && f.dragTarget && Vec2::Distance(position, f.pressPosition) >= dragThreshold) {
        // This event still has dragging false, as the flag is set afterwards. The first Drag
        // follows below within the same move.
        Execute(f.dragTarget.get(), Kind::BeginDrag, MakeEvent(finger, f, over));
        f.dragging = true;
        // Rules out a click even when the drag target is also the object that took the press.
        f.clickable = false;
        // The drag takes over from whatever else took the press.
        Object* pressed = f.pressed.get();
        if (pressed && pressed != f.dragTarget.get()) {
            // Built before pressed is cleared, so the event still names the object losing its
            // press. Clearing it then keeps Release from sending a second PointerUp.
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
        // Lifting at a new position counts as a move first, so a quick flick can still begin a
        // drag or leave the pressed object before the click is decided. A cancel skips this and
        // ends at the last known position.
        if (!canceled && !(position == it->second.position)) Move(finger, position);
        Finger& f = fingers_[finger];
        Object* over = HitObject(f.position);
        PointerEvent e = MakeEvent(finger, f, over);
        if (Object* pressed = f.pressed.get()) {
            Execute(pressed, Kind::PointerUp, e);
            // The search starts from whatever is under the pointer, so releasing over a child of
            // the pressed object still clicks it. The Ref is read again because the PointerUp
            // handler has just run.
            if (!canceled && f.clickable && f.pressed.get() == pressed &&
                FindHandler(over, Kind::PointerClick) == pressed)
                Execute(pressed, Kind::PointerClick, e);
        }
        // Sent on cancel as well, so a drag target that got BeginDrag can end its drag.
        if (f.dragging && f.dragTarget)
            Execute(f.dragTarget.get(), Kind::EndDrag, MakeEvent(finger, f, over));
        // Must come before the erase, which destroys the hover list that the exit events are taken
        // from.
        Hover(finger, f, nullptr);
        fingers_.erase(finger);
    }
    if (finger == 0) {
        Ref<Object> target = mouseTarget_;
        // Cleared before the callbacks run. OnMouseUp goes to the object that took the press
        // wherever the pointer is now, and on cancel too.
        mouseTarget_ = nullptr;
        if (Object* o = target.get()) ForEachComponent(o, [](Component* c) { c->OnMouseUp(); });
    }
}

// Whether the finger is over the very objects it already entered.
static bool SameHover(const std::vector<Ref<Object>>& hovered, Object* over) {
    size_t i = 0;
    for (Object* o = over; o; o = o->parent(), ++i)
        if (i >= hovered.size() || hovered[i].get() != o) return false;
    // Catches a list longer than the chain, as when the pointer moves from a child to its parent.
    return i == hovered.size();
}

// Sends exits for objects left, then enters for new ones, both deepest first. Moving from one
// child of a panel to its sibling exits the first and enters the second, while the panel, present
// in both chains, hears nothing.
void UIEvents::Hover(int finger, Finger& f, Object* over) {
    if (SameHover(f.hovered, over)) return;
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
        // An object that no longer exists gets no exit event.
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
        // Objects that stay are listed again too, because the list was emptied above and must
        // match the full chain for SameHover.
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
    // Remembered so that OnMouseDrag and OnMouseUp reach this object even after the pointer has
    // left its collider.
    mouseTarget_ = o;
    ForEachComponent(o, [](Component* c) { c->OnMouseDown(); });
}

void UIEvents::DeliverText() {
    const std::vector<TextAction>& actions = Engine::Get().input().textActions();
    for (const TextAction& a : actions) {
        // Read again for each action, since a text handler may change the selection; the remaining
        // actions then go to the new object, or are dropped if there is none.
        Object* o = selected_.get();
        if (!o || !o->activeInHierarchy()) return;
        ForEachComponent(o, [&a](Component* c) {
            if (auto* t = dynamic_cast<TextInputHandler*>(c)) t->OnTextInput(a);
        });
    }
}

}  // namespace engine
