#pragma once

#include <string>

#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A one-line text box. A press focuses it; typed text (any UTF-8, Chinese included) goes to
// the end, backspace removes the last character, and Enter or a press elsewhere ends the edit.
class InputField : public Selectable, public SelectHandler, public TextInputHandler {
public:
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // enabled while the text is empty
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    int characterLimit = 0;  // characters; 0 for none

    const std::string& text() const { return text_; }
    // Both cut the text to characterLimit; SetText reports a change on onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const TextAction& action) override;
    void Start() override { Refresh(); }
    void OnDisable() override;

private:
    void Append(const std::string& typed);
    void Changed();
    void EndEdit();
    void Refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
