#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

// Writes to a screen's fields, which the scene may leave unset.
namespace shell {

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

inline void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    SetActive(object.get(), active);
}

}  // namespace shell
