/*
 * Scrolls a content rectangle by moving its transform relative to a view. Measure puts both boxes
 * in the view's local space; drags, inertia, scrollbars and set positions work out a shift there
 * and apply it with MoveContent. Refresh then brings the scrollbars up to date and reports a
 * changed position. Prime has to run before the first move, or that move would be taken as the
 * starting position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Object* ScrollRect::viewObject() const {
    Object* v = viewport.get();
    return v ? v : gameObject();
}

// Maps the content's world corners back through the view's placement and boxes them, so rotated
// content counts by its bounding box. The boxes are meaningful only when this returns true.
bool ScrollRect::Measure(Box& view, Box& box) const {
    Object* c = content.get();
    Object* v = viewObject();
    if (!c || !v || !c->transform().isRect()) return false;
    Rect vr = v->transform().rect();
    view = {vr.min(), vr.max()};
    Vec3 corners[4];
    c->transform().GetWorldCorners(corners);
    Placement vt = v->transform().placement();
    Vec2 p = vt.InverseApply(corners[0]).xy();
    box = {p, p};
    for (int i = 1; i < 4; ++i) {
        p = vt.InverseApply(corners[i]).xy();
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Box view, box;
    if (!Measure(view, box)) return {0, 0};
    return NormalizedPosition(view, box);
}

// 0 means the min edges meet, 1 the max edges. With a view of 0..100 and content of -50..250,
// hidden = 200 and shift = 50, giving 0.25. Content that fits has no range to divide by, so it
// gives 1 when its min edge lies below the view's, else 0.
Vec2 ScrollRect::NormalizedPosition(const Box& view, const Box& box) {
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(box.size(), axis) - At(view.size(), axis);
        float shift = At(view.min, axis) - At(box.min, axis);
        if (hidden <= 1e-3f) {
            At(out, axis) = shift > 1e-3f ? 1.0f : 0.0f;
        } else {
            At(out, axis) = Clamp01(shift / hidden);
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Prime();
    // Both axes move before the one Refresh, so listeners hear a single change.
    MoveToNormalized(0, p.x);
    MoveToNormalized(1, p.y);
    Refresh();
}

void ScrollRect::SetAxis(int axis, float value) {
    Prime();
    MoveToNormalized(axis, value);
    Refresh();
}

void ScrollRect::MoveToNormalized(int axis, float value) {
    if (!std::isfinite(value)) {
        log::Warn("scroll view '{}': ignored a position that is not a number", name());
        return;
    }
    Box view, box;
    if (!Measure(view, box)) return;
    float hidden = At(box.size(), axis) - At(view.size(), axis);
    if (hidden <= 0) return;
    // The inverse of NormalizedPosition: for a view of 0..100, content 300 long and value 0.25,
    // the min edge goes to 0 - 0.25 * 200 = -50.
    float wantMin = At(view.min, axis) - Clamp01(value) * hidden;
    Vec2 delta{0, 0};
    At(delta, axis) = wantMin - At(box.min, axis);
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vec2 delta) {
    Object* c = content.get();
    Object* v = viewObject();
    if (!c || !v || (delta.x == 0 && delta.y == 0)) return;
    Placement vt = v->transform().placement();
    // Subtracting the mapped origin cancels the view's position, leaving a displacement that is
    // turned and scaled with the view.
    Vec3 world = vt.Apply(Vec3(delta)) - vt.Apply(Vec3(0, 0));
    c->transform().SetPosition(c->transform().position() + world);
}

// Closes gaps between the view's edges and content larger than the view: content at 20..320 in a
// view of 0..100 moves by -20. Returns 1 on an axis it had to correct by more than 1e-4, which
// tells Update to stop the speed there.
Vec2 ScrollRect::ClampContent() {
    Box view, box;
    Vec2 hit{0, 0};
    if (!Measure(view, box)) return hit;
    Vec2 delta{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (At(box.size(), axis) <= At(view.size(), axis)) continue;
        if (At(box.min, axis) > At(view.min, axis)) {
            At(delta, axis) = At(view.min, axis) - At(box.min, axis);
        } else if (At(box.max, axis) < At(view.max, axis)) {
            At(delta, axis) = At(view.max, axis) - At(box.max, axis);
        }
        if (std::abs(At(delta, axis)) > 1e-4f) At(hit, axis) = 1;
    }
    MoveContent(delta);
    return hit;
}

void ScrollRect::Start() {
    BindScrollbars();
    Prime();
    Refresh(false);
}

void ScrollRect::Update() {
    BindScrollbars();
    Prime();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
        float dt = static_cast<float>(Engine::Get().time().unscaledDeltaTime);
        MoveContent(velocity_ * dt);
        // The power of dt makes the slowdown independent of frame rate: a rate of 0.1 leaves a
        // tenth of the speed after one second, however many frames that took.
        float keep = std::pow(Clamp(decelerationRate, 0, 1), dt);
        velocity_ = velocity_ * keep;
        // The decay approaches zero without reaching it, so slow movement is cut off here.
        if (velocity_.Length() < 1) velocity_ = {0, 0};
    }
    // Runs after the inertia step, so an overshoot is taken back before Refresh reports the
    // position.
    if (!dragging_) {
        Vec2 hit = ClampContent();
        if (hit.x != 0) velocity_.x = 0;
        if (hit.y != 0) velocity_.y = 0;
    }
    Refresh();
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    Object* v = viewObject();
    Box view, box;
    if (!isActiveAndEnabled() || !v || !Measure(view, box)) return;
    BindScrollbars();
    Prime();
    dragging_ = true;
    velocity_ = {0, 0};
    // From the press point, so that the content stays under the finger.
    dragStartPointer_ = ScreenToLocal(v->transform(), e.pressPosition);
    lastDragPointer_ = dragStartPointer_;
    // OnDrag adds the whole movement since the press to this offset, so errors do not build up
    // from event to event.
    dragStartOffset_ = box.min - view.min;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    Object* v = viewObject();
    Box view, box;
    if (!dragging_ || !v || !Measure(view, box)) return;
    Vec2 pointer = ScreenToLocal(v->transform(), e.position);
    Vec2 moved = pointer - dragStartPointer_;
    Vec2 want = dragStartOffset_ + moved;
    Vec2 delta = want - (box.min - view.min);
    for (int axis = 0; axis < 2; ++axis) {
        bool allowed = axis == 0 ? horizontal : vertical;
        // Content of 300 in a view of 100 has room 200: a wanted offset of 30 becomes 0, and -250
        // becomes -200.
        float room = At(box.size(), axis) - At(view.size(), axis);
        if (!allowed || room <= 0) {
            At(delta, axis) = 0;
            continue;
        }
        // Never past an edge: the offset stays within [-room, 0].
        float offset = Clamp(At(want, axis), -room, 0);
        At(delta, axis) = offset - (At(box.min, axis) - At(view.min, axis));
    }
    MoveContent(delta);
    float dt = static_cast<float>(Engine::Get().time().unscaledDeltaTime);
    // Taken from the pointer rather than the clamped content; with a zero dt the earlier speed
    // stays.
    if (dt > 0) velocity_ = (pointer - lastDragPointer_) / dt;
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    lastDragPointer_ = pointer;
    Refresh();
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

// Moves the listener when a scrollbar field no longer matches the one bound before, so the fields
// may be reassigned at run time and repeated calls add no second listener.
void ScrollRect::BindScrollbars() {
    if (boundH_.get() != horizontalScrollbar.get()) {
        if (Scrollbar* old = boundH_.get()) old->onValueChanged.RemoveListener(listenerH_);
        boundH_ = horizontalScrollbar.get();
        listenerH_ = 0;
        if (Scrollbar* sb = boundH_.get())
            listenerH_ = sb->onValueChanged.AddListener(this, &ScrollRect::OnHorizontalScrollbar);
    }
    if (boundV_.get() != verticalScrollbar.get()) {
        if (Scrollbar* old = boundV_.get()) old->onValueChanged.RemoveListener(listenerV_);
        boundV_ = verticalScrollbar.get();
        listenerV_ = 0;
        if (Scrollbar* sb = boundV_.get())
            listenerV_ = sb->onValueChanged.AddListener(this, &ScrollRect::OnVerticalScrollbar);
    }
}

void ScrollRect::OnHorizontalScrollbar(float v) {
    if (isActiveAndEnabled()) SetAxis(0, v);
}

void ScrollRect::OnVerticalScrollbar(float v) {
    if (isActiveAndEnabled()) SetAxis(1, v);
}

void ScrollRect::Refresh(bool notify) {
    BindScrollbars();
    Box view, box;
    // Stays (0, 0) when nothing can be measured, as in normalizedPosition, so losing the content
    // may itself be reported as a move.
    Vec2 pos{0, 0};
    if (Measure(view, box)) {
        pos = NormalizedPosition(view, box);
        UpdateScrollbars(view, box, pos);
    }
    if (notify) NotifyIfMoved(pos);
}

void ScrollRect::UpdateScrollbars(const Box& view, const Box& box, Vec2 pos) {
    Scrollbar* bars[2] = {boundH_.get(), boundV_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* sb = bars[axis];
        if (!sb) continue;
        float contentSize = At(box.size(), axis);
        // A view of 100 over content of 300 gives a size of one third; content without length
        // counts as 1 to avoid dividing by zero.
        sb->SetSize(contentSize > 0 ? Clamp01(At(view.size(), axis) / contentSize) : 1);
        // Set without notifying, since the scrollbar's event leads back here through SetAxis and
        // Refresh.
        sb->SetValueWithoutNotify(At(pos, axis));
    }
}

void ScrollRect::Prime() {
    if (primed_) return;
    primed_ = true;
    lastReported_ = normalizedPosition();
}

void ScrollRect::NotifyIfMoved(Vec2 now) {
    if (std::abs(now.x - lastReported_.x) < 1e-5f && std::abs(now.y - lastReported_.y) < 1e-5f)
        return;
    // Stored before listeners run, so one that sets the same position again causes no further
    // report.
    lastReported_ = now;
    onValueChanged.Invoke(now);
}

}  // namespace engine
