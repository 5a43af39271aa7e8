#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/101-147/stage_110.h"

using shell::ChallengeMain;
using stages::Stage110;

namespace {

constexpr double kSpinSeconds = 2.3;

class Stage110Play : public StagePlay {
protected:
    std::string SpinsLeft() { return Root<Stage110>()->text->text; }

    // The middle row shows three jackpots.
    bool JackpotLine() {
        Stage110* stage = Root<Stage110>();
        for (size_t k = 3; k < 6; ++k)
            if (stage->images[k]->sprite() != stage->sprites[Stage110::kJackpot]) return false;
        return true;
    }
};

}  // namespace

TEST_F(Stage110Play, AShakeSpinsTheJackpotLineAndPasses) {
    Enter(110);
    ASSERT_FALSE(JackpotLine());
    game->driver().Shake();
    EXPECT_EQ(SpinsLeft(), "x4");
    game->Seconds(kSpinSeconds);
    EXPECT_TRUE(JackpotLine());
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage110Play, FiveButtonSpinsNeverWinAndAreOneCountedWrongTry) {
    Enter(110, core::PatternNumber::Challenge);
    for (const char* left : {"x4", "x3", "x2", "x1", "x0"}) {
        ASSERT_TRUE(game->driver().Tap("spin"));
        ASSERT_TRUE(game->driver().Tap("spin"));  // ignored: the reels still turn
        EXPECT_EQ(SpinsLeft(), left);
        game->Seconds(kSpinSeconds);
        EXPECT_FALSE(JackpotLine());
        EXPECT_FALSE(game->IsActive("yes"));
    }
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_EQ(SpinsLeft(), "x5");
    ASSERT_TRUE(game->driver().Tap("spin"));
    EXPECT_EQ(SpinsLeft(), "x4");
}

// A rise of exactly 2 starts a winning spin; a shake during a button spin is not measured, but
// the phone turned over during it rises on the first frame measured after it.
TEST_F(Stage110Play, RisesAreMeasuredOnlyBetweenSpins) {
    Enter(110);
    game->driver().Tilt({0, -1, 0});
    ASSERT_TRUE(game->driver().Tap("spin"));
    game->Seconds(0.5);
    game->driver().Shake();
    game->driver().Tilt({0, 1, 0}, 1.0);
    game->Seconds(kSpinSeconds - 1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(SpinsLeft(), "x3");  // the turn started a new spin at once
    game->Seconds(kSpinSeconds);
    EXPECT_TRUE(JackpotLine());
    EXPECT_TRUE(UntilPassDialog(1.2));

    Enter(110);
    game->driver().Tilt({0, -1, 0});
    game->driver().Tilt({0, 1, 0});
    EXPECT_EQ(SpinsLeft(), "x4");
    game->Seconds(kSpinSeconds);
    EXPECT_TRUE(JackpotLine());
}
