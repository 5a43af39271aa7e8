#include <string>
#include <vector>

#include "stages_021_025_fixture.h"

namespace {

using Stage25Play = Stage21To25Play;

}  // namespace

TEST_F(Stage25Play, AfterTheStartTheChickCarriedHomeInTimePasses) {
    Enter(25);
    EXPECT_EQ(game->TextOf("text"), "5");
    const engine::Vec3 home = game->WorldPosition("chick");
    ASSERT_TRUE(DropOn("chick", "nest"));
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("chick"), home), 1e-3f)
        << "no drag before the start";
    game->Seconds(1.5);
    EXPECT_EQ(game->TextOf("text"), "5") << "no countdown before the start";

    ASSERT_TRUE(game->driver().Tap("btn"));
    EXPECT_EQ(game->TextOf("text"), "5");
    game->Seconds(1.2);
    EXPECT_EQ(game->TextOf("text"), "4");
    ASSERT_TRUE(DropOn("chick", "nest"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->TextOf("text"), "5") << "the clock stops";
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// The clock reads 5, 4, 3, 2, 1 and 0 at the time-out; a second start press does not restart
// it. The time-out is a wrong try that puts the chick and the clock back for another go.
TEST_F(Stage25Play, TimeRunningOutIsAWrongTryThatSetsTheStageBack) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Enter(25, mode);
        const engine::Vec3 home = game->WorldPosition("chick");
        ASSERT_TRUE(game->driver().Tap("btn"));
        ASSERT_TRUE(DropAt("chick", game->ScreenPoint("chick") - engine::Vec2{0, 150}));
        const engine::Vec3 moved = game->WorldPosition("chick");
        EXPECT_GT(moved.y, home.y + 1);
        std::vector<std::string> shown{game->TextOf("text")};
        bool pressedAgain = false;
        for (int frame = 0; frame < 400 && !game->IsActive("rong"); ++frame) {
            game->Frames(1);
            if (game->TextOf("text") != shown.back()) shown.push_back(game->TextOf("text"));
            if (shown.back() == "3" && !pressedAgain) {
                pressedAgain = true;
                ASSERT_TRUE(game->driver().Tap("btn"));
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 0);

        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_EQ(game->TextOf("text"), "5");
        EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("chick"), home), 1e-3f);
        // A new start, and home in time.
        ASSERT_TRUE(game->driver().Tap("btn"));
        ASSERT_TRUE(DropOn("chick", "nest"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// In the moment after the time-out the chick can still be carried home, and that passes.
TEST_F(Stage25Play, HomeJustAfterTheTimeOutStillPasses) {
    Enter(25, Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("btn"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("rong"); }, 5.5));
    ASSERT_TRUE(DropOn("chick", "nest"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
