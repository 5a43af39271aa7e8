#include <string>

#include "drawline/draw.h"
#include "drawline/scene/layout.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace drawline::layout {

namespace {

// The five zones, from too short to 4 stars: grey, then warming towards gold.
constexpr engine::Color kZoneColors[5] = {
    {0.70f, 0.70f, 0.72f}, {0.55f, 0.78f, 0.95f}, {0.45f, 0.82f, 0.55f},
    {0.98f, 0.72f, 0.30f}, {0.95f, 0.36f, 0.30f}};
constexpr engine::Color kStickColor{0.25f, 0.18f, 0.12f};
constexpr float kZoneWidth = 0.14f;
constexpr float kStickWidth = 0.10f;
// The press area: the screen below the play screen's title bar.
constexpr engine::Vec2 kPressArea{7.2f, 10.4f};
constexpr engine::Vec2 kPressCentre{0, -1.2f};

engine::LineRenderer* AddLine(engine::Object* drawing, const std::string& name, bool worldSpace,
                              engine::Color color, float width, int order) {
    auto* line = engine::Object::Create(name, drawing)->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = worldSpace;
    line->SetColor(color);
    line->startWidth = line->endWidth = width;
    line->SetSortingOrder(order);
    return line;
}

}  // namespace

void AddDrawing() {
    engine::Object* drawing = engine::Object::Create("Draw");
    // The fields are the scene's, set before the drawing wakes.
    drawing->SetActive(false);
    auto* draw = drawing->AddComponent<Draw>();
    engine::Ref<engine::LineRenderer>* zones[5] = {&draw->star0Render, &draw->star1Render,
                                                   &draw->star2Render, &draw->star3Render,
                                                   &draw->star4Render};
    for (int k = 0; k < 5; ++k)
        *zones[k] = AddLine(drawing, "Star" + std::to_string(k), true, kZoneColors[k], kZoneWidth, 1);
    draw->line = AddLine(drawing, "Line", true, kStickColor, kStickWidth, 2);
    draw->line2 = AddLine(drawing, "Line2", false, kStickColor, kStickWidth, 2);

    // The pictures are square and centred on the outline's origin.
    auto* picture = engine::Object::Create("Picture", drawing)->AddComponent<engine::SpriteRenderer>();
    picture->SetSortingOrder(5);
    picture->SetEnabled(false);
    draw->spriteRender = picture;

    auto* press = drawing->AddComponent<engine::BoxCollider2D>();
    press->size = kPressArea;
    press->offset = kPressCentre;
    draw->colider2d = press;
    drawing->SetActive(true);
}

}  // namespace drawline::layout
