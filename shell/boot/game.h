#pragma once

#include <cstdint>
#include <optional>

// Starting the game, and starting it again as a new process would.
namespace game {

struct BootOptions {
    // Attach the desktop's stand-in host (core::DesktopHost); false runs as a phone without a
    // host (the mode chooser is never offered, adverts do nothing). Tests attach their own.
    bool desktopHost = true;
    // Seed of the engine's random numbers; unset keeps the engine's own (clock) seed.
    std::optional<uint32_t> seed;
};

// Registers every scene (the shell's own and those catalogued by other layers) and the
// components that scenes create by class name, wires the host's key reward to the head-up
// display, attaches the host and requests the first scene. The preference store is the
// caller's to open, before or after. The first scene loads in the next frames.
void Boot(const BootOptions& options = {});

// Ends the "process" for tests and restarts: drops the engine (scenes, routines, scheduled
// calls, tweens, services and the preference store object, without saving), the game core's
// holders (core::ResetProcessState: user data, tables, audio service, host bridge), the
// shell's statics (CanvasUI's screens and first-entry flag, UIPlay's screens, ChallengeMain,
// GuessMain) and whatever the hooks added with AddProcessResetHook (shell/base/process_reset.h)
// clear. Registrations made at static initialisation (the scene catalog, component classes) stay.
void ResetProcess();

}  // namespace game
