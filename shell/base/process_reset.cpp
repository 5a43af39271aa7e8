/*
 * Keeps reset hooks in one list and runs them in the order they were added.
 */
#include "shell/base/process_reset.h"

#include <vector>

namespace game {

namespace {
std::vector<std::function<void()>>& ResetHooks() {
    // Built on first use, so static initialisers elsewhere can add hooks.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void AddProcessResetHook(std::function<void()> hook) {
    if (hook) ResetHooks().push_back(std::move(hook));
}

void RunProcessResetHooks() {
    for (const auto& hook : ResetHooks()) hook();
}

}  // namespace game
