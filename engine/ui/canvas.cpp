#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

const Vec2 kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

// A world transform built down the hierarchy, one step per level.
struct WorldTransform {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    Vec3 Apply(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
    WorldTransform Child(const Transform& t) const {
        return {Apply(t.localPosition()), rotation * t.localRotation(),
                Vec3::Scale(scale, t.localScale())};
    }
};

Rect Bounds(const Vec2 (&c)[4]) {
    return BoundsOf(c, 4);
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

class Walker {
public:
    Walker(const Canvas& canvas, const Camera& camera, bool raycastOnly,
           std::vector<UIElement>& out)
        : canvas_(canvas), camera_(camera), raycastOnly_(raycastOnly), out_(out) {}

    void Run() {
        const Transform& t = canvas_.transform();
        WorldTransform root{t.position(), t.rotation(), t.lossyScale()};
        Visit(*canvas_.gameObject(), root, t.rectSize(), false, {});
    }

private:
    void Visit(const Object& o, const WorldTransform& world, Vec2 size, bool clipped, Rect clip) {
        const Transform& t = o.transform();
        UIElement e;
        e.clipped = clipped;
        e.clip = clip;
        if (t.isRect()) {
            Vec2 pv = t.pivot();
            float x0 = -pv.x * size.x, y0 = -pv.y * size.y;
            const Vec3 local[4] = {
                {x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
            for (int i = 0; i < 4; ++i)
                e.corners[i] = canvas_.WorldToScreen(world.Apply(local[i]), camera_);
        } else {
            Vec2 p = canvas_.WorldToScreen(world.position, camera_);
            for (Vec2& c : e.corners) c = p;
        }
        bool visible = !clipped || Overlaps(Bounds(e.corners), clip);

        // One pass over the components, graphics first as the commonest.
        size_t outBefore = out_.size();
        size_t viewportsBefore = viewports_.size();
        bool clips = false;
        for (const auto& c : o.components()) {
            Component* comp = c.get();
            if (auto* g = dynamic_cast<Graphic*>(comp)) {
                if (visible && t.isRect() && g->enabled() && (!raycastOnly_ || g->raycastTarget)) {
                    e.graphic = g;
                    out_.push_back(e);
                }
            } else if (dynamic_cast<Canvas*>(comp)) {
                // A canvas below this one draws its own tree.
                if (&o != canvas_.gameObject()) {
                    out_.resize(outBefore);
                    return;
                }
            } else if (!comp->enabled()) {
                continue;
            } else if (dynamic_cast<RectMask*>(comp)) {
                clips = true;
            } else if (auto* scroll = dynamic_cast<ScrollRect*>(comp)) {
                viewports_.push_back(scroll->viewObject());
            }
        }
        if (std::find(viewports_.begin(), viewports_.end(), &o) != viewports_.end()) clips = true;
        if (clips && t.isRect()) {
            Rect own = Bounds(e.corners);
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }

        for (const auto& child : o.children()) {
            if (!child->activeSelf()) continue;
            const Transform& ct = child->transform();
            Vec2 childSize{0, 0};
            if (ct.isRect()) {
                const RectData& r = ct.rectData();
                Vec2 parentSize = t.isRect() ? size : Vec2{0, 0};
                childSize = {parentSize.x * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x,
                             parentSize.y * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y};
            }
            Visit(*child, world.Child(ct), childSize, clipped, clip);
        }
        viewports_.resize(viewportsBefore);
    }

    const Canvas& canvas_;
    const Camera& camera_;
    bool raycastOnly_;
    std::vector<UIElement>& out_;
    std::vector<const Object*> viewports_;
};

}  // namespace

Vec2 Canvas::WorldToScreen(Vec3 world, const Camera& camera) const {
    if (!overlay_) return camera.WorldToScreenPoint(world).xy();
    return transform().InverseTransformPoint(world).xy() + kScreenCentre;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen, const Camera& camera) const {
    if (!overlay_) return camera.ScreenToWorldPoint(Vec3(screen));
    return transform().TransformPoint(Vec3(screen - kScreenCentre));
}

void Canvas::CollectElements(std::vector<UIElement>& out, const Camera& camera,
                             bool raycastTargetsOnly) const {
    if (!gameObject()) return;
    Walker(*this, camera, raycastTargetsOnly, out).Run();
}

void Canvas::AppendDrawItems(DrawList& out, const Camera& camera) const {
    std::vector<UIElement> elements;
    CollectElements(elements, camera, false);
    for (const UIElement& e : elements) e.graphic->AppendDrawItems(out, e);
}

Graphic* Canvas::Raycast(Vec2 screen, const Camera& camera) const {
    std::vector<UIElement> elements;
    CollectElements(elements, camera, true);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->clipped && !it->clip.Contains(screen)) continue;
        if (QuadContains(it->corners, screen)) return it->graphic;
    }
    return nullptr;
}

const Camera& UICamera() {
    static const Camera fallback;
    const Camera* main = Camera::main();
    return main ? *main : fallback;
}

Vec2 ScreenToLocal(const Transform& t, Vec2 screen) {
    const Camera& camera = UICamera();
    const Canvas* canvas = t.gameObject()->GetComponentInParent<Canvas>(true);
    Vec3 world =
        canvas ? canvas->ScreenToWorld(screen, camera) : camera.ScreenToWorldPoint(Vec3(screen));
    return t.InverseTransformPoint(world).xy();
}

bool QuadContains(const Vec2 (&c)[4], Vec2 p) {
    auto cross = [](Vec2 a, Vec2 b, Vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    // Twice the signed area: zero for a quad squashed flat, which nothing can hit.
    float area = cross(c[0], c[1], c[2]) + cross(c[0], c[2], c[3]);
    if (std::abs(area) < 1e-6f) return false;
    for (int i = 0; i < 4; ++i) {
        float side = cross(c[i], c[(i + 1) % 4], p);
        if (area > 0 ? side < 0 : side > 0) return false;
    }
    return true;
}

}  // namespace engine
