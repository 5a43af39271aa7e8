/*
 * Builds SDL keyboard events for keys pressed by a script and readies the input mapper for each
 * frame. SendKey translates the key, passes the event to the mapper and, for a key that types,
 * follows it with a text event. PrepareFrame tells the mapper whether a text field is focused,
 * which is read from the engine's selected UI object.
 */
#include "app/desktop_keys.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_events.h"

namespace app {

namespace {

// Has no default case, so a compiler can warn when a key is added to the enum but not here. A
// value outside the enum gives SDLK_UNKNOWN.
SDL_Keycode CodeOf(driver::Key key) {
    switch (key) {
        case driver::Key::Enter:
            return SDLK_RETURN;
        case driver::Key::Backspace:
            return SDLK_BACKSPACE;
        case driver::Key::Escape:
            return SDLK_ESCAPE;
        case driver::Key::Home:
            return SDLK_HOME;
        case driver::Key::Left:
            return SDLK_LEFT;
        case driver::Key::Right:
            return SDLK_RIGHT;
        case driver::Key::Up:
            return SDLK_UP;
        case driver::Key::Down:
            return SDLK_DOWN;
        case driver::Key::Space:
            return SDLK_SPACE;
        case driver::Key::PageUp:
            return SDLK_PAGEUP;
        case driver::Key::PageDown:
            return SDLK_PAGEDOWN;
        case driver::Key::F1:
            return SDLK_F1;
        case driver::Key::F12:
            return SDLK_F12;
    }
    return SDLK_UNKNOWN;
}

// The text a key types when text entry is on.
const char* TextOf(driver::Key key) {
    return key == driver::Key::Space ? " " : nullptr;
}

}  // namespace

platform::AppCommand SendKey(platform::InputMapper& mapper, driver::Key key, bool down) {
    const platform::ScreenMapping unused;  // keys have no position
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = CodeOf(key);
    platform::AppCommand command = mapper.Handle(e, unused);
    // The system turns a key into text after its key event, and only while text entry is on.
    if (const char* text = TextOf(key); down && text) {
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        SDL_strlcpy(typed.text.text, text, sizeof(typed.text.text));
        // The result is dropped; the caller gets the command of the key event itself.
        mapper.Handle(typed, unused);
    }
    return command;
}

void PrepareFrame(platform::InputMapper& mapper) {
    // Set ahead of Tick and the engine's step, so a field focused during one frame takes text from
    // the next.
    mapper.SetTextEntry(TextFieldFocused());
    mapper.Tick();
}

bool TextFieldFocused() {
    engine::Object* selected = engine::Engine::Get().ui().selected();
    if (!selected) return false;
    // A disabled handler does not count, and one active handler among the components is enough.
    for (const auto& c : selected->components())
        if (dynamic_cast<engine::TextInputHandler*>(c.get()) && c->isActiveAndEnabled())
            return true;
    return false;
}

}  // namespace app
