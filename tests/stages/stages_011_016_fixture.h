#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/pattern_number.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game_harness.h"
#include "shell/modes/challenge_main.h"

// The game in the play scene on one of stages 11 to 16, played through the driver.
class Stage11To16Play : public ::testing::Test {
protected:
    using Mode = core::PatternNumber;

    // A fresh game on stage `stage` in `mode`; in the challenge every step of the run is that
    // stage and no wrong try has been counted yet.
    void Enter(int stage, Mode mode = Mode::Puzzle) {
        game.reset();  // one game at a time
        game = std::make_unique<harness::Game>();
        ASSERT_TRUE(game->UntilMenu());
        shell::ChallengeMain::Rongtime = 0;
        shell::ChallengeMain::Level = 1;
        shell::ChallengeMain::ChallengeCollections = std::vector<int>(30, stage);
        ASSERT_TRUE(game->EnterStage(stage, mode));
        game->Frames(2);
    }

    // The pass dialog is open over the stage.
    bool PassShown() { return game->IsActive("PassPanel"); }
    // Steps until the pass dialog opens; false when it did not within `seconds`.
    bool UntilPass(double seconds) {
        return game->StepUntil([this] { return PassShown(); }, seconds);
    }

    engine::Object* Parent(std::string_view query) {
        engine::Object* o = game->Find(query);
        return o ? o->parent() : nullptr;
    }
    std::string ParentName(std::string_view query) {
        engine::Object* p = Parent(query);
        return p ? p->name() : "";
    }

    // A press on the object, one sharp finger movement within a single frame, and the lift.
    void Flick(std::string_view query, engine::Vec2 move) {
        std::optional<engine::Vec2> from = game->driver().PointOf(query);
        ASSERT_TRUE(from.has_value()) << game->driver().lastError();
        game->driver().Flick(*from, *from + move, kOneFrameFlick);
    }
    static constexpr float kOneFrameFlick = 100 * 60;  // pixels a second

    std::unique_ptr<harness::Game> game;
};
