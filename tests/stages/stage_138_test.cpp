/*
 * Rubs white lines out with a zigzag finger path and checks the brush and the rotate button beside
 * it. A line goes after more than 30 strokes made in one press, and the stage passes when all
 * three are gone. A wrong try brings the lines back and leaves the challenge count alone.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

// The white lines' heights on the screen, in pixels.
constexpr float kLineY[3] = {430, 580, 730};

class Stage138Play : public StagePlay {
protected:
    // One press that crosses line `line` (0..2) `strokes` times.
    void Rub(int line, int strokes) {
        std::vector<engine::Vec2> path;
        for (int i = 0; i <= strokes; ++i)
            path.push_back({360, kLineY[line] + (i % 2 ? 70.0f : -70.0f)});
        game->driver().DragPath(path);
        game->Frames(2);
    }
};

}  // namespace

TEST_F(Stage138Play, RubbingEachLineOutInOnePressPasses) {
    Enter(138);
    for (int line = 0; line < 3; ++line) {
        Rub(line, 31);
        EXPECT_FALSE(game->IsActive("baixian" + std::to_string(line + 1)));
    }
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage138Play, ThirtyStrokesAreNotEnoughAndALiftStartsTheLineAgain) {
    Enter(138);
    Rub(0, 30);
    EXPECT_TRUE(game->IsActive("baixian1"));
    // With the 30 before it this makes 31 strokes, yet the line stays, because the lift in between
    // dropped the first 30.
    Rub(0, 1);
    EXPECT_TRUE(game->IsActive("baixian1"));
    EXPECT_FALSE(game->IsActive("yes"));
}

TEST_F(Stage138Play, TheBrushOnThePictureIsAWrongTryThatNeverCounts) {
    Enter(138, core::PatternNumber::Challenge);
    Rub(0, 31);
    ASSERT_FALSE(game->IsActive("baixian1"));
    ASSERT_TRUE(game->driver().Drag("shua", "image1"));
    EXPECT_TRUE(game->IsActive("no"));
    ASSERT_TRUE(game->driver().Tap("XuanZhuang"));  // nothing turns while the verdict waits
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("no"));
    EXPECT_TRUE(game->IsActive("baixian1"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

TEST_F(Stage138Play, TheRotateButtonTurnsThePictureInStepsOf30) {
    Enter(138);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game->driver().Tap("XuanZhuang"));
    game->Seconds(0.2);
    // Three taps of 30 degrees add up to 90, and turning alone brings no verdict either way.
    EXPECT_NEAR(game->Find("image1")->transform().localEulerAngles().z, 90, 0.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("no"));
}
