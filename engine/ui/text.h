#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

// A line (or lines) of UTF-8 text laid out in the object's rectangle.
class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 32;  // canvas pixels
    // 0..8: upper-left .. lower-right, row by row (4 = middle-centre).
    int alignment = 4;

    void AppendDrawItems(DrawList& out, const UIElement& element) const override;
};

}  // namespace engine
