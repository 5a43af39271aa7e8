#pragma once

#include <string>
#include <string_view>

#include "core/user_data.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 18 to 20 in the play scene, played through the driver.
class Stage18To20Play : public StagePlay {
protected:
    // Into the stage with `unlocked` as the highest unlocked stage, as the stage list would send
    // a player who had reached it.
    void EnterUnlocked(int stage, int unlocked, Mode mode = Mode::Puzzle) {
        game.reset();
        game = std::make_unique<harness::Game>();
        ASSERT_TRUE(game->UntilMenu());
        core::UserData::Instance().maxLevel = unlocked;
        ASSERT_TRUE(game->EnterStage(stage, mode));
        game->Frames(2);
    }

    // Drags one object onto another and rests there a moment before lifting, as a finger does.
    bool DragOnto(std::string_view from, std::string_view to) {
        engine::Object* a = game->Find(from);
        engine::Object* b = game->Find(to);
        if (!a || !b) return false;
        const engine::Vec2 start = game->driver().ScreenPoint(*a);
        const engine::Vec2 end = game->driver().ScreenPoint(*b);
        game->driver().DragPath({start, end, end, end});
        return true;
    }
    // Taps each named object in turn.
    bool TapAll(std::initializer_list<std::string_view> names) {
        for (std::string_view n : names)
            if (!game->driver().Tap(n)) return false;
        return true;
    }

    int Rongtime() const { return shell::ChallengeMain::Rongtime; }
};
