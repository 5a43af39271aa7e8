#pragma once

#include <functional>

namespace game {

// Stage and word-mode code with static state that must start afresh in a new process adds a
// hook here (typically from a static initialiser); game::ResetProcess runs them all.
void AddProcessResetHook(std::function<void()> hook);
void RunProcessResetHooks();

}  // namespace game
