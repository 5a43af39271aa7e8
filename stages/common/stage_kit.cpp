/*
 * Builds the parts that stages share: the frame with its camera, root and verdict marks, the hold
 * button and the grid of answers. It also reads a character back from a slot. Both forms of mark
 * use the same two picture descriptions and start inactive, so nothing shows until a verdict turns
 * one on.
 */
#include "stages/common/stage_kit.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/render/sprite_renderer.h"
#include "shell/scene_kit.h"

namespace stages {

namespace {

struct MarkPicture {
    const char* sprite;
    engine::Color color;
    const char* label;
};

constexpr MarkPicture kTickPicture{"Stage/tick", {0.30f, 0.75f, 0.35f}, "对"};
constexpr MarkPicture kCrossPicture{"Stage/cross", {0.90f, 0.30f, 0.28f}, "错"};
constexpr float kCanvasPixelsPerUnit = 100;

void Describe(const MarkPicture& picture) {
    kit::Placeholder(picture.sprite, picture.color, picture.label, {160, 160}, "circle");
}

engine::Object* AddMark(engine::Object* parent, engine::Vec3 position, const std::string& name,
                        const MarkPicture& picture) {
    // The placeholder is described before the object that uses its sprite name is made.
    Describe(picture);
    engine::Object* mark =
        kit::AddSprite(parent, name, picture.sprite, position, kit::kOrderMarks)->gameObject();
    mark->SetActive(false);
    return mark;
}

// On a canvas; like a sprite mark, it catches no taps.
engine::Object* AddImageMark(engine::Object* canvas, engine::Vec3 position,
                             const std::string& name, const MarkPicture& picture) {
    Describe(picture);
    // Lets callers give one mark position in world units for both forms: the default (0, 1.5, 0)
    // becomes (0, 150) on the canvas, and z is dropped.
    const engine::Vec2 at{position.x * kCanvasPixelsPerUnit, position.y * kCanvasPixelsPerUnit};
    engine::Object* mark = kit::AddDecoration(canvas, name, picture.sprite, at)->gameObject();
    mark->SetActive(false);
    return mark;
}

}  // namespace

engine::Object* AddTick(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, kTickPicture);
}

engine::Object* AddCross(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, kCrossPicture);
}

StageFrame BuildStageFrame(const std::string& background, engine::Vec3 markPosition,
                           MarkForm marks) {
    StageFrame frame;
    frame.camera = kit::AddCamera("StageCamera");
    if (background.empty()) {
        frame.root = engine::Object::Create("bg");
    } else {
        frame.root = kit::AddSprite(nullptr, "bg", background, {0, 0, 0})->gameObject();
    }
    if (marks == MarkForm::Image) {
        engine::Object* canvas = kit::AddCanvas("StageMarks", kit::kOrderMarks);
        // These names match the defaults of AddTick and AddCross, so a mark is called the same in
        // either form.
        frame.tick = AddImageMark(canvas, markPosition, "yes", kTickPicture);
        frame.cross = AddImageMark(canvas, markPosition, "rong", kCrossPicture);
    } else {
        frame.tick = AddTick(frame.root, markPosition);
        frame.cross = AddCross(frame.root, markPosition);
    }
    return frame;
}

}  // namespace stages

namespace stages {

std::string SlotText(const engine::Object* slot) {
    // A missing link makes the next pointer null, so an empty slot, a tile without children and a
    // first child without a Text all give an empty string. Only child 0 is looked at on each
    // level.
    const engine::Object* tile = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    const engine::Object* label = tile && tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

shell::RepeatButton* AddHoldButton(engine::Object* parent, const std::string& name,
                                   const std::string& label, engine::Vec2 pos, engine::Vec2 size) {
    engine::Object* o = kit::AddImage(parent, name, "UI/button", pos, size)->gameObject();
    kit::AddText(o, "Text", label, {}, kit::kButtonTextSize, kit::color::kInk, size);
    // The hold behaviour sits on the picture's own object, not on the label, which is its child.
    return o->AddComponent<shell::RepeatButton>();
}

std::vector<engine::Button*> AddAnswers(engine::Object* ui, const AnswerGrid& grid,
                                        std::span<const Answer> answers) {
    // At least one column, or the divisions below would be by zero. Rows round up: 5 answers in 2
    // columns give (5 + 1) / 2 = 3.
    const int columns = std::max(1, grid.columns);
    const int rows = (static_cast<int>(answers.size()) + columns - 1) / columns;
    const engine::Vec2 step = grid.cell + grid.gap;
    // With the default 290 by 130 cells and 40 by 30 gaps the step is 330 by 160, so a grid of 2
    // columns and 3 rows starts 165 left of the centre and 160 above it. A short last row stays
    // aligned to the left.
    const engine::Vec2 topLeft{grid.centre.x - step.x * static_cast<float>(columns - 1) / 2,
                               grid.centre.y + step.y * static_cast<float>(rows - 1) / 2};
    std::vector<engine::Button*> buttons;
    for (size_t i = 0; i < answers.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const engine::Vec2 at{topLeft.x + step.x * static_cast<float>(column),
                              topLeft.y - step.y * static_cast<float>(row)};
        engine::Button* button =
            kit::AddButton(ui, answers[i].name, answers[i].label, at, grid.cell, grid.sprite);
        if (grid.labelSize > 0) kit::LabelOf(button)->fontSize = grid.labelSize;
        buttons.push_back(button);
    }
    return buttons;
}

}  // namespace stages
