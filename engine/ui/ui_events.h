#pragma once

namespace engine {
// Dispatches pointer events to UI elements. (Stand-in until the UI event system lands.)
class UIEvents {
public:
    void Process() {}
};
}  // namespace engine
