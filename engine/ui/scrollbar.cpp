/*
 * Maps a value and a size, both kept in 0..1, to the handle's anchors on its track, and maps drags
 * back to a value. The setters clamp and then place the handle through UpdateVisuals; of the two
 * value setters only SetValue raises onValueChanged, and drags go through it, so listeners hear of
 * them too. OnBeginDrag stores the grip that later OnDrag calls subtract.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void Scrollbar::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping: setting 1.2 on a bar already at 1 reports nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    if (!std::isfinite(v)) {
        log::Warn("scrollbar '{}': ignored a value that is not a number", name());
        return;
    }
    value_ = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    if (!std::isfinite(s)) {
        log::Warn("scrollbar '{}': ignored a size that is not a number", name());
        return;
    }
    size_ = Clamp01(s);
    UpdateVisuals();
}

bool Scrollbar::vertical() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

Object* Scrollbar::track() const {
    Object* handle = handleRect.get();
    return handle && handle->parent() ? handle->parent() : gameObject();
}

Vec2 Scrollbar::HandleCentre() const {
    Object* handle = handleRect.get();
    if (!handle) return {0, 0};
    const Transform& h = handle->transform();
    // Goes through world space because the rect is in the handle's own space and the result is
    // wanted in the track's.
    Vec3 world = h.TransformPoint(Vec3(h.rect().center()));
    return track()->transform().InverseTransformPoint(world).xy();
}

void Scrollbar::UpdateVisuals() {
    Object* handle = handleRect.get();
    if (!handle || !handle->transform().isRect()) return;
    int axis = vertical() ? 1 : 0;
    // The handle travels only the share it leaves uncovered: value 0.5 with size 0.2 gives anchors
    // 0.4 to 0.6. Reversed, value 0 gives 0.8 to 1.
    float movement = value_ * (1 - size_);
    float lo = reversed() ? 1 - movement - size_ : movement;
    Vec2 min{0, 0}, max{1, 1};
    (axis == 0 ? min.x : min.y) = lo;
    (axis == 0 ? max.x : max.y) = lo + size_;
    handle->transform().SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(const PointerEvent& e) {
    grabOffset_ = {0, 0};
    if (!IsInteractable() || !handleRect.get()) return;
    // Grabbing the handle off-centre keeps that grip while it moves.
    const Transform& h = handleRect->transform();
    Vec2 onHandle = ScreenToLocal(h, e.pressPosition);
    if (h.rect().Contains(onHandle)) {
        grabOffset_ = ScreenToLocal(track()->transform(), e.pressPosition) - HandleCentre();
    }
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (!IsInteractable() || !handleRect.get()) return;
    const Transform& t = track()->transform();
    Rect area = t.rect();
    Vec2 local = ScreenToLocal(t, e.position) - grabOffset_;
    float length = vertical() ? area.height : area.width;
    float free = length * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (free <= 0) return;
    float along = vertical() ? local.y - area.y : local.x - area.x;
    // Inverse of UpdateVisuals: 50 along a track of 100 with size 0.2 gives (50 - 10) / 80 = 0.5.
    float v = (along - length * size_ / 2) / free;
    SetValue(reversed() ? 1 - v : v);
}

}  // namespace engine
