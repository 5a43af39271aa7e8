#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

class Object;

// One thing to draw, in reference screen pixels (720 × 1280, origin bottom-left).
struct DrawItem {
    enum class Kind { Sprite, Text, Line };
    Kind kind = Kind::Sprite;
    const Object* object = nullptr;
    // Sprite and text: the quad's corners bottom-left, top-left, top-right, bottom-right.
    Vec2 corners[4];
    SpriteRef sprite;  // null: a plain quad in `color`
    Color color;
    // Text.
    std::string text;
    float fontSize = 32;  // screen pixels
    int alignment = 4;    // 0..8: upper-left .. lower-right, row-major (4 = middle-centre)
    // Line: a polyline in screen pixels.
    std::vector<Vec2> points;
    float width = 1;  // line width at the start, screen pixels
    float endWidth = 1;
    Color endColor;
    // Clipping rectangle in screen pixels (scroll views' viewports), when `clipped`.
    bool clipped = false;
    Rect clip;
};

struct DrawList {
    std::vector<DrawItem> items;
};

}  // namespace engine
