/*
 * Draws sprites over a UI element's quad. Both overrides start from the common item of AddItem and
 * stop when it is null. Image can also narrow the quad around its centre by interpolating between
 * the element's corners, so the picture follows a rotated rectangle.
 */
#include "engine/ui/image.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// The point at (u, v) of a quad given bottom-left, top-left, top-right, bottom-right.
Vec2 QuadPoint(const Vec2 (&c)[4], float u, float v) {
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}
}  // namespace

void Image::SetNativeSize() {
    SpriteRef s = activeSprite();
    if (!s) {
        log::Warn("image '{}': no sprite to take a native size from", name());
        return;
    }
    // 200 pixels at 50 pixels per unit give 200 * 100 / 50 = 400; a ratio of zero or less counts
    // as 100.
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    transform().SetSizeDelta({s->width * 100 / ppu, s->height * 100 / ppu});
}

void Image::AppendDrawItems(DrawList& out, const UIElement& element) const {
    DrawItem* item = AddItem(out, element, DrawItem::Kind::Sprite);
    if (!item) return;
    SpriteRef s = activeSprite();
    item->sprite = s;
    if (!preserveAspect || !s || s->width <= 0 || s->height <= 0) return;
    Rect r = transform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
    float rectAspect = r.width / r.height;
    // Fractions of the rectangle the picture keeps on each axis.
    float fu = spriteAspect < rectAspect ? spriteAspect / rectAspect : 1;
    // A 200x100 sprite in a 100x100 rectangle has aspects 2 and 1: fu = 1, fv = 0.5, and v0 = 0.25
    // leaves a quarter free below and above.
    float fv = spriteAspect < rectAspect ? 1 : rectAspect / spriteAspect;
    float u0 = (1 - fu) / 2, v0 = (1 - fv) / 2;
    item->corners[0] = QuadPoint(element.corners, u0, v0);
    item->corners[1] = QuadPoint(element.corners, u0, v0 + fv);
    item->corners[2] = QuadPoint(element.corners, u0 + fu, v0 + fv);
    item->corners[3] = QuadPoint(element.corners, u0 + fu, v0);
}

void RawImage::AppendDrawItems(DrawList& out, const UIElement& element) const {
    if (DrawItem* item = AddItem(out, element, DrawItem::Kind::Sprite)) item->sprite = texture_;
}

}  // namespace engine
