#pragma once

#include <string>

#include "drawline/screens.h"
#include "engine/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace drawline {

// A message over everything, until the player taps anywhere on it.
class MessagePanelDraw : public MessageScreen, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Text> content;

    using MessageScreen::Show;
    void Show(const std::string& s) override;
    void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace drawline
