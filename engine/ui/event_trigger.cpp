#include "engine/ui/event_trigger.h"

namespace engine {

EventTrigger::Callback& EventTrigger::On(Kind kind) {
    for (Entry& entry : triggers)
        if (entry.kind == kind) return entry.callback;
    triggers.push_back({kind, {}});
    return triggers.back().callback;
}

bool EventTrigger::HandlesPointerEvent(Kind kind) const {
    for (const Entry& entry : triggers) {
        if (entry.kind == kind) return true;
        // A release goes to what took the press: a trigger that hears releases takes presses.
        if (kind == Kind::PointerDown && entry.kind == Kind::PointerUp) return true;
    }
    return false;
}

void EventTrigger::Run(Kind kind, const PointerEvent& e) {
    // By index: a handler may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].kind == kind) triggers[i].callback.Invoke(e);
}

}  // namespace engine
