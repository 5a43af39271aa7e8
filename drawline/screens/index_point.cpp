/*
 * Drags a numbered point with the pointer: the press records depth and offset, and FixedUpdate
 * then moves the point until the button is up.
 */
#include "drawline/screens/index_point.h"

#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/camera.h"

namespace drawline {

namespace {

constexpr engine::Color kDragging{0, 1, 0};
constexpr engine::Color kPlaced{1, 0, 0};

// The pointer's world position at a screen depth.
engine::Vec3 PointerAt(float depth) {
    engine::Vec2 p = engine::Engine::Get().input().pointerPosition();
    return engine::Camera::ScreenToWorld({p.x, p.y, depth});
}

}  // namespace

void IndexPoint::SetIndex(int n) {
    index = n;
    if (text) text->text = std::to_string(n);
}

void IndexPoint::SetColor(engine::Color color) {
    if (render) render->SetColor(color);
}

void IndexPoint::OnMouseDown() {
    SetColor(kDragging);
    // The depth is kept for the whole drag, so the point moves in a plane facing the camera.
    screenDepth_ = engine::Camera::WorldToScreen(transform().position()).z;
    // Keeps the grabbed spot under the pointer; without it the point's centre would jump there.
    offset_ = transform().position() - PointerAt(screenDepth_);
    dragging_ = true;
}

void IndexPoint::FixedUpdate() {
    if (!dragging_) return;
    if (engine::Engine::Get().input().GetMouseButton(0)) {
        transform().SetPosition(PointerAt(screenDepth_) + offset_);
        return;
    }
    dragging_ = false;
    SetColor(kPlaced);
}

}  // namespace drawline
