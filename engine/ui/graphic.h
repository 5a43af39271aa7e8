#pragma once

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/graphic.h"
#include "engine/math.h"

namespace engine {

struct UIElement;

// Base of every drawn UI element (image, raw image, text). Its quad is its object's layout
// rectangle. The colour is kept as given, even outside 0..1, and clamped only when drawn.
class Graphic : public Component, public ColorTarget {
public:
    // Whether pointer presses hit it. A fully transparent target still takes hits.
    bool raycastTarget = true;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    // An opacity factor kept apart from the colour (a toggle shows its checkmark with it).
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float a) { canvasAlpha_ = Clamp01(a); }
    // The colour drawn: channels clamped to 0..1, alpha times canvasAlpha.
    Color drawColor() const;

    void Awake() override;

    // Called by the canvas with the element's screen quad; the base draws a plain quad.
    virtual void AppendDrawItems(DrawList& out, const UIElement& element) const;

protected:
    // A new item with this graphic's object, quad, colour and clipping; null when invisible.
    DrawItem* AddItem(DrawList& out, const UIElement& element, DrawItem::Kind kind) const;

    Color color_ = Color::White();
    float canvasAlpha_ = 1;
};

}  // namespace engine
