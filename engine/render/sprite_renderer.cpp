/*
 * Works out a sprite's quad in world space from its size, pivot and transform; both the bounds and
 * the draw item are built from those corners.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render/camera.h"

namespace engine {

bool SpriteRenderer::GetWorldCorners(Vec3 out[4]) const {
    if (!sprite_ || !gameObject()) return false;
    const Sprite& s = *sprite_;
    // Falls back to 100 so that a zero or negative value is not divided by.
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
    float w = s.width / ppu, h = s.height / ppu;
    // A 200 by 100 pixel sprite at 100 pixels per unit with pivot (0.5, 0) spans -1 to 1 across
    // and 0 to 1 up.
    float left = -s.pivot.x * w, bottom = -s.pivot.y * h;
    float right = left + w, top = bottom + h;
    if (flipX) {
        // Left may now exceed right; they are not swapped, so each corner keeps its place in the
        // picture.
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    // One walk up the hierarchy and two rotations for all four corners.
    const Transform& t = transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    Vec3 scale = t.lossyScale();
    Vec3 axisX = rot * Vec3{scale.x, 0, 0};
    Vec3 axisY = rot * Vec3{0, scale.y, 0};
    out[0] = pos + axisX * left + axisY * bottom;
    out[1] = pos + axisX * left + axisY * top;
    out[2] = pos + axisX * right + axisY * top;
    out[3] = pos + axisX * right + axisY * bottom;
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vec3 c[4];
    if (!GetWorldCorners(c)) {
        // The corners also fail without an object, so its position cannot be assumed.
        Vec3 p = gameObject() ? transform().position() : Vec3{};
        return {p.x, p.y, 0, 0};
    }
    return BoundsOf(c, 4);
}

void SpriteRenderer::AppendDrawItems(DrawList& out, const Camera& camera) const {
    Vec3 world[4];
    if (!GetWorldCorners(world)) return;
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.object = gameObject();
    for (int i = 0; i < 4; ++i) item.corners[i] = camera.WorldToScreenPoint(world[i]).xy();
    item.sprite = sprite_;
    item.color = color_;
}

}  // namespace engine
