#include <string>
#include <string_view>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/001-050/stage_045.h"

using shell::ChallengeMain;

namespace {

// From the start to the goal, one press a letter: Up, Down, Left, Right.
constexpr std::string_view kWayOut = "RRRRDDDDLLUULLDDDDDDRRRRUURRDDRRDD";

class Stage45Play : public StagePlay {
protected:
    void Press(std::string_view moves) {
        for (char m : moves) {
            const char* button = m == 'U'   ? "btnUp"
                                 : m == 'D' ? "btnDown"
                                 : m == 'L' ? "btnLeft"
                                            : "btnRight";
            ASSERT_TRUE(game->driver().Tap(button)) << m;
        }
    }
    engine::Vec3 Ball() { return game->Find("ball")->transform().localPosition(); }
};

}  // namespace

TEST_F(Stage45Play, TheWayThroughTheMazeReachesTheGoal) {
    Enter(45);
    const engine::Vec3 start = Ball();
    Press("R");
    EXPECT_EQ(Ball(), start + engine::Vec3(1, 0, 0)) << "one cell a press";
    Press("L");
    EXPECT_EQ(Ball(), start);

    Press(kWayOut);
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Each arrow into a wall, right at the start or further on, sends the ball back to its start.
TEST_F(Stage45Play, AWallIsAWrongTryThatSendsTheBallBack) {
    Enter(45, core::PatternNumber::Challenge);
    const engine::Vec3 start = Ball();
    int tries = 0;
    for (std::string_view moves : {"U", "L", "RRRRDDDDR", "RRRRDDDDLLUULLU"}) {
        SCOPED_TRACE(std::string(moves));
        Press(moves);
        EXPECT_TRUE(game->IsActive("image2"));
        EXPECT_EQ(Ball(), start);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("image2"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
    }
}

// On the goal the arrows still move the ball: a wall then is still a wrong try, while the pass
// goes on.
TEST_F(Stage45Play, AWallAfterTheGoalIsStillAWrongTry) {
    Enter(45, core::PatternNumber::Challenge);
    const engine::Vec3 start = Ball();
    Press(kWayOut);
    ASSERT_TRUE(game->IsActive("image1"));
    Press("R");
    EXPECT_TRUE(game->IsActive("image2"));
    EXPECT_EQ(Ball(), start);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}
