#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/pattern_number.h"
#include "engine/ref.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 26 to 30 in the play scene, played through the driver.
class Stage26To30Play : public StagePlay {
protected:
    // Taps each named object in turn; false at the first one not found.
    bool TapAll(std::initializer_list<std::string_view> names) {
        for (std::string_view n : names)
            if (!game->driver().Tap(n)) return false;
        return true;
    }

    // Leaves the stage midway the way a player can: the pause dialog's restart.
    void RestartFromPause() {
        ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
        game->Seconds(0.3);  // the dialog pops in
        ASSERT_TRUE(game->driver().Tap("resumebtn"));
        game->Frames(3);
    }

    // Steps until a fresh copy of the stage's main component has replaced `old` (a reload).
    template <class T>
    bool UntilReloaded(const engine::Ref<T>& old) {
        return game->StepUntil([&] { return !old && Root<T>() != nullptr; }, 3);
    }

};
