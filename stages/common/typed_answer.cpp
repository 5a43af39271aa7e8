/*
 * Builds the two widgets of a typed-answer stage, the input field with its texts and the confirm
 * button below it; AddTypedAnswer in the header joins them to a stage.
 */
#include "stages/common/typed_answer.h"

#include "shell/base/scene_kit.h"

namespace stages {

namespace {
constexpr float kConfirmBelow = 160;  // canvas pixels from the field's centre to the button's
constexpr engine::Color kPlaceholderInk{0.6f, 0.6f, 0.6f};
}  // namespace

engine::InputField* AddAnswerField(engine::Object* ui, engine::Vec2 at, const std::string& sprite,
                                   const std::string& placeholder, int characterLimit) {
    engine::Object* box = kit::AddImage(ui, "input", sprite, at)->gameObject();
    // Both texts take the sprite's size, so they span the whole box.
    const engine::Vec2 size = kit::SpriteSize(sprite);
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = characterLimit;
    field->textComponent =
        kit::AddText(box, "Text", "", {}, kit::kHeadingSize, kit::color::kInk, size);
    field->placeholder =
        kit::AddText(box, "Placeholder", placeholder, {}, kit::kSmallSize, kPlaceholderInk, size);
    return field;
}

engine::Button* AddConfirmButton(engine::Object* ui, engine::Vec2 fieldAt) {
    // Subtracting moves the button down: a field at y 100 puts it at y -60.
    return kit::AddButton(ui, "ok", "确定", {fieldAt.x, fieldAt.y - kConfirmBelow});
}

}  // namespace stages
