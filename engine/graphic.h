#pragma once

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// Any coloured element (UI image or text, sprite renderer, text mesh, line renderer): the
// colour and fade tweens work on this.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color c) = 0;
};

// Something drawn in the world; a higher sorting order is drawn later, on top.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual int sortingOrder() const = 0;
};

// Anything that shows one sprite (UI image, sprite renderer): frame animations drive this.
class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual SpriteRef sprite() const = 0;
    virtual void SetSprite(SpriteRef s) = 0;
};

}  // namespace engine
