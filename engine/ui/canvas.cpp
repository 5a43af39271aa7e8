/*
 * Turns a canvas's object tree into screen quads, either as a list for drawing or as a search for
 * the graphic under a point. Both use the same recursive walk, which carries placement, rectangle
 * size and clip downwards, so drawing and hit testing agree on order and clipping. Each walk first
 * brings the canvas's cached tree up to date with the hierarchy version, then reads flags and
 * transforms live. The remaining functions convert points between screen, world and local space by
 * the same camera and overlay rules.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

const Vec2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

Rect Bounds(const Vec2 (&c)[4]) {
    return BoundsOf(c, 4);
}

// Rectangles that miss each other give a zero width or height, never a negative one: x from 0 to
// 10 against 20 to 25 gives x 20 and width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Touching edges count, so an element that only meets the border of its clip is kept.
bool Overlaps(Rect a, Rect b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

// Canvas::WorldToScreen for many points, with what it reads from the camera or the canvas's
// transform worked out once.
class ScreenMapping {
public:
    ScreenMapping(const Canvas& canvas, const Camera& camera)
        : overlay_(canvas.overlay()), view_(camera.view()) {
        if (overlay_) canvasAt_ = canvas.transform().placement();
    }
    Vec2 operator()(Vec3 world) const {
        if (!overlay_) return view_.WorldToScreen(world).xy();
        return canvasAt_.InverseApply(world).xy() + kScreenCentre;
    }
    // Whether screen x and y follow world x and y alone, each on its own.
    bool axisAligned() const { return !overlay_ || NoTurn(canvasAt_.rotation); }
    // Compares with exact zeros, so the slightest turn makes MayHoldHit map every corner instead
    // of two.
    static bool NoTurn(const Quat& q) { return q.x == 0 && q.y == 0 && q.z == 0; }

private:
    bool overlay_;
    Camera::View view_;
    Placement canvasAt_;
};

// Walks a canvas's tree from its root down, building world placements one level at a time.
// It either collects the elements, or, given a screen point, keeps the last one that takes a
// hit there (the topmost), leaving out subtrees clipped away from the point.
class Walker {
public:
    // A walker serves one walk: hitting_ and hit_ are never reset.
    Walker(const Canvas& canvas, detail::CanvasTree& tree, const Camera& camera, bool raycastOnly)
        : canvas_(canvas), tree_(tree), toScreen_(canvas, camera), raycastOnly_(raycastOnly) {}

    // Appends to the list without clearing it.
    void Collect(std::vector<UIElement>& out) {
        viewports_.clear();
        out_ = &out;
        Run();
    }
    Graphic* Hit(Vec2 point) {
        viewports_.clear();
        hitPoint_ = point;
        hitting_ = true;
        Run();
        return hit_;
    }

private:
    using Node = detail::CanvasTree::Node;
    using PartKind = detail::CanvasTree::PartKind;

    void Run() {
        // CanvasTree::Update always adds a node for the root, so front() exists.
        if (!tree_.nodes.front().drawsBelow) return;
        const Transform& t = canvas_.transform();
        Visit(0, t.placement(), t.rectSize(), false, {});
    }

    void Emit(const UIElement& e) {
        if (!hitting_) {
            out_->push_back(e);
        } else if ((!e.clipped || e.clip.Contains(hitPoint_)) &&
                   QuadContains(e.corners, hitPoint_)) {
            hit_ = e.graphic;
        }
    }

    // Whether a graphic of the node may take a hit, as the flags stand.
    bool MayTakeHits(const Node& node) const {
        for (uint32_t p = node.firstPart; p < node.partEnd; ++p) {
            const detail::CanvasTree::Part& part = tree_.parts[p];
            if (part.kind != PartKind::Graphic) continue;
            auto* g = static_cast<const Graphic*>(part.component);
            if (g->enabled() && g->raycastTarget) return true;
        }
        return false;
    }

    // Whether the point lies within the screen box around a subtree's graphics (a pixel wider
    // than the quads, for rounding).
    bool MayHoldHit(uint32_t index, const Placement& at, Vec2 size) {
        // A false answer drops the whole subtree, so missing or non-finite bounds count as a
        // possible hit, which costs no more than a visit.
        const detail::CanvasTree::Bounds* settled = tree_.SettledBounds(index, size);
        if (!settled || !settled->finite) return true;
        const detail::CanvasTree::Bounds& b = *settled;
        if (b.empty) return false;
        Vec2 lo, hi;
        if (ScreenMapping::NoTurn(at.rotation) && toScreen_.axisAligned()) {
            // Nothing turns: two opposite corners span the box on screen.
            Vec2 p = toScreen_(at.Apply(b.min)), q = toScreen_(at.Apply(b.max));
            // A negative scale can swap the corners, hence the min and max on each axis.
            lo = {std::min(p.x, q.x), std::min(p.y, q.y)};
            hi = {std::max(p.x, q.x), std::max(p.y, q.y)};
        } else {
            bool first = true;
            b.ForEachCorner([&](Vec3 corner) {
                Vec2 p = toScreen_(at.Apply(corner));
                lo = first ? p : Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = first ? p : Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
                first = false;
            });
        }
        constexpr float kMargin = 1;
        return hitPoint_.x >= lo.x - kMargin && hitPoint_.x <= hi.x + kMargin &&
               hitPoint_.y >= lo.y - kMargin && hitPoint_.y <= hi.y + kMargin;
    }

    // The size and placement are this node's own, while the clip comes from its ancestors. The
    // node's graphics are emitted with that inherited clip; only then does its mask or viewport
    // role narrow the clip, so a mask cuts its children but not its own graphic.
    void Visit(uint32_t index, const Placement& world, Vec2 size, bool clipped, Rect clip) {
        // Clips only shrink on the way down: nothing here can take the hit.
        if (hitting_ && clipped && !clip.Contains(hitPoint_)) return;
        // This reference is held across the recursion below, so nothing may add or remove tree
        // nodes during a walk.
        const Node& node = tree_.nodes[index];
        const Object& o = *node.object;
        const Transform& t = o.transform();
        UIElement e;
        e.clipped = clipped;
        e.clip = clip;
        // The screen quad, worked out only for a node that shows something or clips.
        bool placed = false;
        bool visible = false;
        // Fills the corners and the visible flag at most once, however many graphics the node has
        // and whether or not it also clips.
        auto place = [&] {
            if (placed) return;
            placed = true;
            if (t.isRect()) {
                Vec2 pv = t.pivot();
                // The pivot is the local origin: a 100 by 40 rectangle with pivot (0.5, 0) spans x
                // -50 to 50 and y 0 to 40.
                float x0 = -pv.x * size.x, y0 = -pv.y * size.y;
                const Vec3 local[4] = {
                    {x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
                for (int i = 0; i < 4; ++i) e.corners[i] = toScreen_(world.Apply(local[i]));
            } else {
                Vec2 p = toScreen_(world.position);
                for (Vec2& c : e.corners) c = p;
            }
            // A hit test checks the clip against the point instead.
            visible = hitting_ || !clipped || Overlaps(Bounds(e.corners), clip);
        };

        size_t viewportsBefore = viewports_.size();
        bool clips = false;
        for (uint32_t p = node.firstPart; p < node.partEnd; ++p) {
            const detail::CanvasTree::Part& part = tree_.parts[p];
            switch (part.kind) {
                case PartKind::Graphic: {
                    auto* g = static_cast<Graphic*>(part.component);
                    if (!t.isRect() || !g->enabled() || (raycastOnly_ && !g->raycastTarget)) break;
                    place();
                    if (!visible) break;
                    e.graphic = g;
                    Emit(e);
                    break;
                }
                case PartKind::Mask:
                    clips |= part.component->enabled();
                    break;
                case PartKind::Scroll:
                    // The clipping happens at the viewport object, which the walk may only reach
                    // further down, so it is noted here and looked up at each node.
                    if (part.component->enabled())
                        viewports_.push_back(
                            static_cast<ScrollRect*>(part.component)->viewObject());
                    break;
            }
        }
        // Searched after the parts loop, so a scroll rect whose viewport is its own object is
        // found as well.
        if (std::find(viewports_.begin(), viewports_.end(), &o) != viewports_.end()) clips = true;
        if (clips && t.isRect()) {
            place();
            // The clip is the upright box around the quad, so a turned mask also lets through what
            // lies in the corners of that box.
            Rect own = Bounds(e.corners);
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }

        // Each node's end is the index just past its subtree, so the loop steps from sibling to
        // sibling: a child at 1 with end 4 is followed by the one at 4.
        for (uint32_t c = index + 1; c < node.end; c = tree_.nodes[c].end) {
            const Node& child = tree_.nodes[c];
            // The tree records inactive objects too, so the active flag has to be read on every
            // walk.
            if (!child.drawsBelow || !child.object->activeSelf()) continue;
            // A node without descendants can be ruled out by its flags alone, before any placement
            // is worked out. One with descendants cannot, since a graphic further down may take
            // the hit.
            if (hitting_ && c + 1 == child.end && !MayTakeHits(child)) continue;
            const Transform& ct = child.object->transform();
            Vec2 childSize = detail::ChildRectSize(t, size, ct);
            Placement childAt = world.Child(ct);
            if (hitting_ && !MayHoldHit(c, childAt, childSize)) continue;
            Visit(c, childAt, childSize, clipped, clip);
        }
        // Viewports noted by this node apply to its own subtree only; siblings must not see them.
        viewports_.resize(viewportsBefore);
    }

    const Canvas& canvas_;
    detail::CanvasTree& tree_;
    ScreenMapping toScreen_;
    bool raycastOnly_;
    std::vector<UIElement>* out_ = nullptr;
    bool hitting_ = false;
    Vec2 hitPoint_;
    Graphic* hit_ = nullptr;
    // Borrowed from the tree, so its storage outlasts the walker. Two walks over the same tree
    // must therefore not overlap.
    std::vector<const Object*>& viewports_ = tree_.viewports;
};

}  // namespace

Vec2 Canvas::WorldToScreen(Vec3 world, const Camera& camera) const {
    return ScreenMapping(*this, camera)(world);
}

// For an overlay this undoes ScreenMapping in reverse order: first the centre offset is taken off,
// then the canvas transform is applied.
Vec3 Canvas::ScreenToWorld(Vec2 screen, const Camera& camera) const {
    if (!overlay_) return camera.ScreenToWorldPoint(Vec3(screen));
    return transform().TransformPoint(Vec3(screen - kScreenCentre));
}

// Needs a game object, which callers check first. Call it anew for each walk: when the hierarchy
// version has changed the tree is rebuilt in place, and references to its old nodes become
// invalid.
detail::CanvasTree& Canvas::Tree() const {
    tree_.Update(*gameObject(), Engine::Get().scenes().hierarchy().version());
    return tree_;
}

void Canvas::CollectElements(std::vector<UIElement>& out, const Camera& camera,
                             bool raycastTargetsOnly) const {
    if (!gameObject()) return;
    Walker(*this, Tree(), camera, raycastTargetsOnly).Collect(out);
}

// Each graphic appends to the same list in turn, so hierarchy order becomes the order of the draw
// items.
void Canvas::AppendDrawItems(DrawList& out, const Camera& camera) const {
    std::vector<UIElement> elements;
    CollectElements(elements, camera, false);
    for (const UIElement& e : elements) e.graphic->AppendDrawItems(out, e);
}

Graphic* Canvas::Raycast(Vec2 screen, const Camera& camera) const {
    if (!gameObject()) return nullptr;
    return Walker(*this, Tree(), camera, true).Hit(screen);
}

// The main camera is looked up on each call, so a reference kept from earlier may name a camera
// that is no longer the main one.
const Camera& UICamera() {
    static const Camera fallback;
    const Camera* main = Camera::main();
    return main ? *main : fallback;
}

namespace {
// The nearest canvas at or above an object, inactive ones included.
const Canvas* CanvasAbove(const Object* o) {
    // The hierarchy index is consulted only for objects in a loaded scene; for others the parents
    // are searched directly. The object must not be null.
    if (!o->scene() || !o->scene()->isLoaded()) return o->GetComponentInParent<Canvas>(true);
    HierarchyIndex& index = Engine::Get().scenes().hierarchy();
    for (; o; o = o->parent())
        if (const Canvas* canvas = index.On<Canvas>(o)) return canvas;
    return nullptr;
}
}  // namespace

Vec2 ScreenToLocal(const Transform& t, Vec2 screen) {
    const Camera& camera = UICamera();
    const Canvas* canvas = CanvasAbove(t.gameObject());
    Vec3 world =
        canvas ? canvas->ScreenToWorld(screen, camera) : camera.ScreenToWorldPoint(Vec3(screen));
    return t.InverseTransformPoint(world).xy();
}

// Accepts either winding, as a mirrored element reverses its corners. For corners (0,0), (0,2),
// (2,2), (2,0) the area term is -8, and the point (1,1) gives -2 on each edge, so the signs agree
// and it is inside.
bool QuadContains(const Vec2 (&c)[4], Vec2 p) {
    auto cross = [](Vec2 a, Vec2 b, Vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    // Twice the signed area: zero for a quad squashed flat, which nothing can hit.
    float area = cross(c[0], c[1], c[2]) + cross(c[0], c[2], c[3]);
    if (std::abs(area) < 1e-6f) return false;
    for (int i = 0; i < 4; ++i) {
        // A point exactly on an edge gives 0 and counts as inside.
        float side = cross(c[i], c[(i + 1) % 4], p);
        if (area > 0 ? side < 0 : side > 0) return false;
    }
    return true;
}

}  // namespace engine
