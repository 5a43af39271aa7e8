#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/draw_source.h"
#include "engine/ui/canvas_tree.h"

namespace engine {

class Camera;
class Graphic;
class Transform;

// A graphic of a canvas as it lands on screen.
struct UIElement {
    Graphic* graphic = nullptr;
    Vec2 corners[4];  // screen pixels: bottom-left, top-left, top-right, bottom-right
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

// Root of a UI tree. The scene gives its object a scale of 0.01, so that UI positions are canvas
// pixels and world positions units, and the camera shows it like any world object. An overlay
// canvas is drawn after everything else straight onto the screen, its origin at the screen's
// centre and one canvas pixel per screen pixel, whatever the camera. A canvas below another one
// draws its own tree.
class Canvas : public Component, public DrawSource {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overlay() const override { return overlay_; }
    void SetOverlay(bool overlay) { overlay_ = overlay; }

    int drawOrder() const override { return sortingOrder_; }
    // Every active graphic of the tree in hierarchy order, children after their parents.
    void AppendDrawItems(DrawList& out, const Camera& camera) const override;

    Vec2 WorldToScreen(Vec3 world, const Camera& camera) const;
    Vec3 ScreenToWorld(Vec2 screen, const Camera& camera) const;

    // The active, enabled graphics of the tree (only raycast targets if asked) in hierarchy
    // order, each with its screen quad and the clip of the viewports around it. Elements
    // clipped away entirely are left out.
    void CollectElements(std::vector<UIElement>& out, const Camera& camera,
                         bool raycastTargetsOnly) const;
    // The topmost raycast target of this canvas under a screen point, or nullptr.
    Graphic* Raycast(Vec2 screen, const Camera& camera) const;

private:
    int sortingOrder_ = 0;
    bool overlay_ = false;
    // The tree as the hierarchy stands.
    detail::CanvasTree& Tree() const;

    mutable detail::CanvasTree tree_;
};

// The camera UI conversions use: the main camera, or a default one at the origin.
const Camera& UICamera();
// A screen point in the local space of a UI object (origin at its pivot), through the canvas
// above it (or the camera when there is none).
Vec2 ScreenToLocal(const Transform& t, Vec2 screen);
// Whether a screen point lies in a quad given bottom-left, top-left, top-right, bottom-right.
bool QuadContains(const Vec2 (&corners)[4], Vec2 p);

}  // namespace engine
