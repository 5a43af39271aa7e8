/*
 * Plays stage 66, where thirty apples are wanted but only twelve can be picked. The other eighteen
 * come from tapping the tree, which gives one a tap once twelve are owned. The tests follow the
 * count in the text, and the last one sets the stage's own number directly.
 */
#include <string>

#include "stage_play.h"
#include "stages/051-100/stage_066.h"

using stages::Stage66;

namespace {

constexpr int kApples = 12;

class Stage66Play : public StagePlay {
protected:
    void Pick(int from, int to) {
        for (int i = from; i <= to; ++i)
            ASSERT_TRUE(game->driver().Tap("apple" + std::to_string(i))) << i;
    }
    void TapTree(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap("tree"));
    }
    std::string Count() { return game->TextOf("text"); }
};

}  // namespace

TEST_F(Stage66Play, EveryAppleThenEighteenTapsOnTheBareTreePass) {
    Enter(66);
    EXPECT_EQ(Count(), "已拥有0/ 30");
    Pick(1, kApples);
    EXPECT_EQ(Count(), "已拥有12/ 30");
    for (int i = 1; i <= kApples; ++i) EXPECT_FALSE(game->IsActive("apple" + std::to_string(i)));
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("yes")) << "picking alone never passes";

    // 12 picked and 17 shaken down make 29, one short, so the trunk tap that follows is the one
    // that passes.
    TapTree(17);
    EXPECT_EQ(Count(), "已拥有29/ 30");
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("trunk")) << "the trunk is the tree too";
    EXPECT_EQ(Count(), "已拥有30/ 30");
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.4);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage66Play, TheTreeGivesNothingWhileFewerThanTwelveAreOwned) {
    Enter(66);
    TapTree(3);
    EXPECT_EQ(Count(), "已拥有0/ 30");
    // Eleven owned is the last count at which the tree gives nothing; the twelfth apple makes the
    // next tap count, 12 to 13.
    Pick(1, kApples - 1);
    TapTree(3);
    EXPECT_EQ(Count(), "已拥有11/ 30");
    Pick(kApples, kApples);
    TapTree(1);
    EXPECT_EQ(Count(), "已拥有13/ 30");
}

TEST_F(Stage66Play, ATapOnTheTreeDuringThePassDelayPopsTheTickAndPassesAgain) {
    Enter(66);
    Pick(1, kApples);
    TapTree(18);
    // Still inside the pass delay, which lasts more than 0.4 s, so the tree can be tapped before
    // the dialog opens.
    game->Seconds(0.2);
    TapTree(1);
    EXPECT_EQ(Count(), "已拥有30/ 30") << "the count stops at thirty";
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(0.5));
}

// Thirty reached some other way (a scene with more collect buttons) still waits for the tree.
TEST_F(Stage66Play, ThirtyOwnedPassesOnlyOnTheNextTapOfTheTree) {
    Enter(66);
    Pick(1, kApples);
    Root<Stage66>()->num = Stage66::kWanted;
    // A full second without a tick shows that reaching thirty is not enough by itself.
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("yes"));
    TapTree(1);
    EXPECT_EQ(Root<Stage66>()->num, Stage66::kWanted);
    EXPECT_TRUE(UntilPassDialog(0.7));
}
