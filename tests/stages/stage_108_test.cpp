/*
 * Taps the pictures of stage 108 through to the pass, then calls a handler out of turn to show
 * that it doesn't check which picture is showing.
 */
#include "stage_play.h"
#include "stages/101-147/stage_108.h"

using stages::Stage108;

namespace {

class Stage108Play : public StagePlay {
protected:
    int Shown() {
        // -1 means that no picture shows; a second active one turns the result into 99, so a match
        // on an index also proves the others hidden.
        int shown = -1;
        for (int i = 0; i < Stage108::kPictures; ++i)
            if (game->IsActive("tupian" + std::to_string(i))) shown = shown == -1 ? i : 99;
        return shown;  // 99 when several show
    }
};

}  // namespace

TEST_F(Stage108Play, ThreeTapsHatchTheChickAndTheThirdPasses) {
    Enter(108);
    EXPECT_EQ(Shown(), 0);
    ASSERT_TRUE(game->driver().Tap("tupian0"));
    EXPECT_EQ(Shown(), 1);
    ASSERT_TRUE(game->driver().Tap("tupian1"));
    EXPECT_EQ(Shown(), 2);
    // Pictures 3 and 4 come by time, not by taps: 3 is up after 0.35 s and 4 by 0.65 s.
    game->Seconds(0.35);
    EXPECT_EQ(Shown(), 3);
    game->Seconds(0.3);
    EXPECT_EQ(Shown(), 4);
    ASSERT_TRUE(game->driver().Tap("tupian4"));
    EXPECT_EQ(Shown(), 5);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage108Play, TapsOutOfOrderShowWhatTheirHandlersName) {
    Enter(108);
    auto* stage = Root<Stage108>();
    ASSERT_NE(stage, nullptr);
    stage->OnClick2();  // the egg still shows: the chick comes out beside it
    EXPECT_TRUE(game->IsActive("tupian0"));
    EXPECT_TRUE(game->IsActive("tupian5"));
    EXPECT_TRUE(game->IsActive("yes"));
}
