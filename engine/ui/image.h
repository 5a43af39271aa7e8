#pragma once

#include "engine/graphic.h"
#include "engine/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over the object's rectangle (a plain quad in `color` without one).
class Image : public Graphic, public SpriteTarget {
public:
    // Keep the sprite's proportions: drawn as large as fits, centred in the rectangle.
    bool preserveAspect = false;

    SpriteRef sprite() const override { return sprite_; }
    void SetSprite(SpriteRef s) override { sprite_ = std::move(s); }
    // Shown instead of the sprite while set.
    SpriteRef overrideSprite() const { return override_; }
    void SetOverrideSprite(SpriteRef s) { override_ = std::move(s); }
    SpriteRef activeSprite() const { return override_ ? override_ : sprite_; }

    // Sizes the rectangle to the shown sprite's pixels (at 100 pixels per unit).
    void SetNativeSize();

    void AppendDrawItems(DrawList& out, const UIElement& element) const override;

private:
    SpriteRef sprite_;
    SpriteRef override_;
};

// A picture shown whole over the rectangle; uvRect is the part of it meant to be shown, in
// 0..1 of its size, for backends that can crop.
class RawImage : public Graphic, public SpriteTarget {
public:
    Rect uvRect{0, 0, 1, 1};

    SpriteRef texture() const { return texture_; }
    void SetTexture(SpriteRef t) { texture_ = std::move(t); }
    SpriteRef sprite() const override { return texture_; }
    void SetSprite(SpriteRef s) override { texture_ = std::move(s); }

    void AppendDrawItems(DrawList& out, const UIElement& element) const override;

private:
    SpriteRef texture_;
};

}  // namespace engine
