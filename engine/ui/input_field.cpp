/*
 * Edits one line of text and keeps the text component and placeholder in step with it. Typed input
 * goes from OnTextInput to Append, which filters and cuts it, then to Changed, which refreshes the
 * display before listeners run. Focus follows the UI's selection through OnSelect and OnDeselect.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    // The result is compared, not the argument, since the text may be refused or cut: at a limit
    // of 3, setting "abcd" over "abc" reports nothing.
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (!utf8::IsValid(text)) {
        log::Warn("input field '{}': ignored text that is not valid UTF-8", name());
        return;
    }
    if (characterLimit > 0 && utf8::Length(text) > static_cast<size_t>(characterLimit))
        text = utf8::Prefix(text, static_cast<size_t>(characterLimit));
    text_ = std::move(text);
    Refresh();
}

void InputField::ActivateInputField() {
    if (gameObject()) Engine::Get().ui().SetSelected(gameObject());
}

void InputField::DeactivateInputField() {
    if (Engine::Get().ui().selected() == gameObject()) {
        Engine::Get().ui().SetSelected(nullptr);
    } else {
        EndEdit();
    }
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Cleared without EndEdit, so disabling does not run onEndEdit, and a later OnDeselect finds
    // nothing to end.
    focused_ = false;
}

void InputField::OnTextInput(const TextAction& action) {
    if (!focused_ || !IsInteractable()) return;
    switch (action.kind) {
        case TextAction::Kind::Text:
            Append(action.text);
            break;
        case TextAction::Kind::Backspace:
            if (text_.empty()) return;
            utf8::PopBack(text_);
            Changed();
            break;
        case TextAction::Kind::Enter:
            DeactivateInputField();
            break;
    }
}

void InputField::Append(const std::string& typed) {
    // Filtering by bytes keeps multi-byte UTF-8 characters whole, as their bytes are 0x80 or
    // above.
    std::string kept;
    // One line: control characters (new lines, tabs) are dropped.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    if (characterLimit > 0) {
        size_t have = utf8::Length(text_);
        size_t limit = static_cast<size_t>(characterLimit);
        // The test comes first because both sizes are unsigned: limit - have would wrap when the
        // text is already longer.
        kept = have >= limit ? std::string() : utf8::Prefix(kept, limit - have);
    }
    if (kept.empty()) return;
    text_ += kept;
    Changed();
}

void InputField::Changed() {
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before listeners run, so one that deactivates the field does not end the edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
