#pragma once

#include <string>

#include "engine/math.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

// Stages 96 and 97: one piece dragged onto the one thing it can touch passes; let go anywhere
// else it goes home. Neither has a wrong outcome.
class DropStagePlay : public StagePlay {
protected:
    // A point where the piece touches nothing, in both scenes.
    static constexpr engine::Vec2 kEmpty{300, 900};

    struct Scene {
        int stage;
        const char* piece;
        const char* target;
        const char* decoy;  // a picture that takes no drop
    };

    // The piece dropped on the target: the tick, and the pass a second later. A second release
    // on the target before then ticks and passes again.
    void ExpectTheDropPasses(const Scene& s) {
        Enter(s.stage);
        ASSERT_TRUE(game->driver().Drag(s.piece, s.target));
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint(s.piece), game->ScreenPoint(s.target)),
                  5.0f)
            << "the piece stays where it was let go";
        ASSERT_TRUE(game->driver().Tap(s.piece));
        EXPECT_EQ(game->SoundsStarted("pass"), 2);
        game->Seconds(0.9);
        EXPECT_FALSE(PassDialogOpen());
        EXPECT_TRUE(UntilPassDialog(0.2));
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
    }

    // Let go on the decoy or on empty ground the piece jumps home, with no verdict, counted in
    // no mode; it can still be dropped on the target after that.
    void ExpectAMissGoesHome(const Scene& s) {
        Enter(s.stage, core::PatternNumber::Challenge);
        const engine::Vec3 home = game->WorldPosition(s.piece);
        for (const engine::Vec2 to : {game->ScreenPoint(s.decoy), kEmpty}) {
            game->driver().Drag(game->ScreenPoint(s.piece), to);
            game->Frames(1);
            EXPECT_LT(engine::Vec3::Distance(game->WorldPosition(s.piece), home), 1e-3f);
        }
        game->Seconds(1.2);
        EXPECT_FALSE(game->IsActive("yes"));
        EXPECT_FALSE(PassDialogOpen());
        EXPECT_EQ(game->SoundsStarted("fail"), 0);
        EXPECT_EQ(shell::ChallengeMain::Rongtime, 0);
        ASSERT_TRUE(game->driver().Drag(s.piece, s.target));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
};
