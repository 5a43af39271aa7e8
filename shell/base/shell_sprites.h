#pragma once

namespace shell {

// Describes the placeholders of the shell's own pictures (logo, key, lock), so that they read
// well before art exists. Called by game::Boot.
void RegisterShellSprites();

}  // namespace shell
