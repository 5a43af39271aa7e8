#include "stages/001-050/stage_027.h"

#include "stages_026_030_fixture.h"

using stages::Stage27;
using stages::Stage27Moudel;

namespace {

class Stage27Play : public Stage26To30Play {};

}  // namespace

TEST_F(Stage27Play, TheNumbersInOrderPassAndTheLeafFallsAfterTheSecond) {
    Enter(27);
    ASSERT_TRUE(game->driver().Tap("2"));  // the leaf takes the tap
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(game->IsActive("2"));

    ASSERT_TRUE(game->driver().Tap("0"));
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("0"));
    EXPECT_TRUE(game->IsActive("cover"));
    ASSERT_TRUE(game->driver().Tap("1"));
    game->Frames(1);
    EXPECT_FALSE(game->IsActive("cover"));

    ASSERT_TRUE(TapAll({"2", "3", "4", "5", "6"}));
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("7"));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(Stage27Moudel::OnClick, 0);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A tap out of order shows the cross, counts after a second in the challenge and reloads the
// stage with every button and the leaf back and the count at 0.
TEST_F(Stage27Play, ATapOutOfOrderCountsAfterASecondAndReloadsTheStage) {
    struct Case {
        Mode mode;
        std::initializer_list<std::string_view> taps;  // the last one is out of order
    };
    for (const Case& c : {Case{Mode::Challenge, {"1"}}, Case{Mode::Challenge, {"0", "1", "3"}},
                          Case{Mode::Puzzle, {"0", "1", "3"}}}) {
        SCOPED_TRACE(testing::Message() << c.taps.size() << " taps");
        Enter(27, c.mode);
        engine::Ref<Stage27> visit = Root<Stage27>();
        ASSERT_TRUE(TapAll(c.taps));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Stage27Moudel::OnClick, 0);
        game->Seconds(0.9);
        EXPECT_EQ(Rongtime(), 0);
        ASSERT_TRUE(UntilReloaded(visit));
        EXPECT_EQ(Rongtime(), c.mode == Mode::Challenge ? 1 : 0);
        game->Frames(2);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("0") && game->IsActive("1") && game->IsActive("cover"));
        EXPECT_FALSE(PassDialogOpen());
    }
}

// A visit left after three right taps: the next visit expects "0" again.
TEST_F(Stage27Play, AVisitLeftMidwayStartsTheNextOneFromZero) {
    Enter(27, Mode::Challenge);
    ASSERT_TRUE(TapAll({"0", "1", "2"}));
    RestartFromPause();
    ASSERT_NE(Root<Stage27>(), nullptr);
    ASSERT_TRUE(game->driver().Tap("0"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Stage27Moudel::OnClick, 1);
    ASSERT_TRUE(TapAll({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(UntilPassDialog(1.5));
    EXPECT_EQ(Rongtime(), 0);
}
