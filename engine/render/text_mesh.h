#pragma once

#include <string>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/render/draw_source.h"

namespace engine {

// Text placed in the world at the object's position.
class TextMesh : public Component, public DrawSource, public Renderable, public ColorTarget {
public:
    std::string text;
    float fontSize = 32;      // screen pixels at scale 1 under the default camera
    float characterSize = 1;  // multiplies fontSize
    // Which point of the text sits at the object's position, 0..8 from upper-left to
    // lower-right row by row (4 = middle-centre); also the lines' alignment.
    int anchor = 4;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    int drawOrder() const override { return sortingOrder_; }
    // One text item. Its quad is an estimate of the text's box (CJK characters one em wide,
    // others half) placed so that the anchor point lies on the object's position; since the
    // text is aligned inside the quad by the same anchor, it lands there whatever the font.
    void AppendDrawItems(DrawList& out, const Camera& camera) const override;

private:
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace engine
