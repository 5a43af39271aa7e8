#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "stages/common/verdicts.h"

// The typed-answer stages: when the confirm button is pressed, the text the answer field shows
// is compared, exactly, with the stage's kAnswer. Every press gives a verdict (so a second
// press during the delay gives a second one), and the typed text stays.
namespace stages {

template <class S>
class TypedAnswerStage : public Stage<S> {
public:
    engine::Ref<engine::Text> text;     // the answer field's text
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross

    void Enterr() {
        if (text && text->text == S::kAnswer) {
            this->PassVerdict();
        } else {
            this->WrongVerdict();
        }
    }
};

// An answer field "input" showing `sprite`, its text "Text" and, while empty, `placeholder`.
engine::InputField* AddAnswerField(engine::Object* ui, engine::Vec2 at, const std::string& sprite,
                                   const std::string& placeholder, int characterLimit);
// The confirm button "ok" under a field at `fieldAt`.
engine::Button* AddConfirmButton(engine::Object* ui, engine::Vec2 fieldAt);

// The field and its confirm button, bound to the stage: its `text` is the field's text and the
// button runs its Enterr.
template <class S>
void AddTypedAnswer(engine::Object* ui, S* stage, engine::Vec2 at, const std::string& sprite,
                    const std::string& placeholder, int characterLimit) {
    engine::InputField* field = AddAnswerField(ui, at, sprite, placeholder, characterLimit);
    stage->text = field->textComponent.get();
    AddConfirmButton(ui, at)->onClick.AddListener(stage, &S::Enterr);
}

}  // namespace stages
