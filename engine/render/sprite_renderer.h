#pragma once

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/render/draw_source.h"
#include "engine/sprite.h"

namespace engine {

// Draws one sprite in the world: a quad of the sprite's pixel size / pixelsPerUnit units around
// its pivot, placed by the object's world position, rotation and scale.
class SpriteRenderer : public Component,
                       public DrawSource,
                       public Renderable,
                       public ColorTarget,
                       public SpriteTarget {
public:
    // Mirror the picture about the pivot. The item's corners then still name where the
    // picture's own bottom-left, top-left, top-right and bottom-right land on screen.
    bool flipX = false;
    bool flipY = false;

    SpriteRef sprite() const override { return sprite_; }
    void SetSprite(SpriteRef s) override { sprite_ = std::move(s); }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The quad's axis-aligned extent in world units; an empty rectangle at the object's
    // position when there is no sprite.
    Rect bounds() const;
    // The quad's corners in world units: bottom-left, top-left, top-right, bottom-right of the
    // picture. False (and nothing written) when there is no sprite.
    bool GetWorldCorners(Vec3 out[4]) const;

    int drawOrder() const override { return sortingOrder_; }
    void AppendDrawItems(DrawList& out, const Camera& camera) const override;

private:
    SpriteRef sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace engine
