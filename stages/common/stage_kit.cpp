#include "stages/common/stage_kit.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/render/sprite_renderer.h"
#include "shell/base/scene_kit.h"

namespace stages {

namespace {

constexpr engine::Vec2 kMarkSize{160, 160};

struct MarkLook {
    const char* sprite;
    engine::Color color;
    const char* label;
};
constexpr MarkLook kTickLook{"Stage/tick", {0.30f, 0.75f, 0.35f}, "对"};
constexpr MarkLook kCrossLook{"Stage/cross", {0.90f, 0.30f, 0.28f}, "错"};

engine::Object* AddMark(engine::Object* parent, engine::Vec3 position, const std::string& name,
                        const MarkLook& look) {
    kit::Placeholder(look.sprite, look.color, look.label, kMarkSize, "circle");
    engine::Object* mark =
        kit::AddSprite(parent, name, look.sprite, position, kit::kOrderMarks)->gameObject();
    mark->SetActive(false);
    return mark;
}

// A mark as a UI picture on `canvas` (centred on the world origin, 100 canvas pixels a unit).
engine::Object* AddImageMark(engine::Object* canvas, engine::Vec3 position,
                             const std::string& name, const MarkLook& look) {
    kit::Placeholder(look.sprite, look.color, look.label, kMarkSize, "circle");
    engine::Image* mark =
        kit::AddImage(canvas, name, look.sprite, {position.x * 100, position.y * 100}, kMarkSize);
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

}  // namespace

engine::Object* AddTick(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, kTickLook);
}

engine::Object* AddCross(engine::Object* parent, engine::Vec3 position, const std::string& name) {
    return AddMark(parent, position, name, kCrossLook);
}

std::optional<int> NameNumber(const engine::Object& object, const char* caller) {
    const std::string& name = object.name();
    int number = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || stop != end) {
        engine::log::Warn("{}: '{}' is not a number; ignored", caller, name);
        return std::nullopt;
    }
    return number;
}

StageFrame BuildStageFrame(const std::string& background, engine::Vec3 markPosition,
                           MarkKind marks) {
    StageFrame frame;
    frame.camera = kit::AddCamera("StageCamera");
    if (background.empty()) {
        frame.root = engine::Object::Create("bg");
    } else {
        frame.root = kit::AddSprite(nullptr, "bg", background, {0, 0, 0})->gameObject();
    }
    if (marks == MarkKind::Image) {
        engine::Object* canvas = kit::AddCanvas("StageMarks", kit::kOrderMarks);
        frame.tick = AddImageMark(canvas, markPosition, "yes", kTickLook);
        frame.cross = AddImageMark(canvas, markPosition, "rong", kCrossLook);
    } else {
        frame.tick = AddTick(frame.root, markPosition);
        frame.cross = AddCross(frame.root, markPosition);
    }
    return frame;
}

}  // namespace stages

namespace stages {

std::string SlotText(const engine::Object* slot) {
    const engine::Object* tile = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    const engine::Object* label = tile && tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

shell::RepeatButton* AddHoldButton(engine::Object* parent, const std::string& name,
                                   const std::string& label, engine::Vec2 pos, engine::Vec2 size) {
    engine::Object* o = kit::AddImage(parent, name, "UI/button", pos, size)->gameObject();
    kit::AddText(o, "Text", label, {}, kit::kButtonTextSize, kit::color::kInk, size);
    return o->AddComponent<shell::RepeatButton>();
}

std::vector<engine::Button*> AddAnswers(engine::Object* ui, const AnswerGrid& grid,
                                        std::span<const Answer> answers) {
    const int columns = std::max(1, grid.columns);
    const int rows = (static_cast<int>(answers.size()) + columns - 1) / columns;
    const engine::Vec2 step = grid.cell + grid.gap;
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
