#pragma once

namespace core {

// Drops every process-wide holder of the game core (user data, tables, audio service, host
// bridge), as if the process had ended. Hooks set by the shell are wiring and stay.
void ResetProcessState();

}  // namespace core
