/*
 * Builds the draw items of UI graphics: AddItem fills in what they share, and AppendDrawItems is
 * the virtual step that subclasses extend with their own picture.
 */
#include "engine/ui/graphic.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace engine {

Color Graphic::drawColor() const {
    return {Clamp01(color_.r), Clamp01(color_.g), Clamp01(color_.b),
            Clamp01(color_.a) * canvasAlpha_};
}

void Graphic::Awake() {
    transform().MakeRect();
}

DrawItem* Graphic::AddItem(DrawList& out, const UIElement& element, DrawItem::Kind kind) const {
    Color c = drawColor();
    // Tests the product of both alphas, so an opaque colour with canvasAlpha 0 adds no item.
    if (c.a <= 0) return nullptr;
    DrawItem& item = out.items.emplace_back();
    item.kind = kind;
    item.object = gameObject();
    for (int i = 0; i < 4; ++i) item.corners[i] = element.corners[i];
    item.color = c;
    item.clipped = element.clipped;
    item.clip = element.clip;
    return &item;
}

void Graphic::AppendDrawItems(DrawList& out, const UIElement& element) const {
    AddItem(out, element, DrawItem::Kind::Sprite);
}

}  // namespace engine
