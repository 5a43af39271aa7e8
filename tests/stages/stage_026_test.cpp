#include "stages/001-050/stage_026.h"

#include "stages_026_030_fixture.h"

using stages::Stage26;
using stages::Stage26Moudel;

namespace {

class Stage26Play : public Stage26To30Play {
protected:
    bool Shown(const char* button) { return game->IsActive(std::string(button) + "/picture"); }
};

}  // namespace

TEST_F(Stage26Play, TheNinthDistinctButtonPassesInTheNextFrameAndATappedOneCountsOnce) {
    Enter(26);
    ASSERT_FALSE(Shown("0"));
    ASSERT_TRUE(TapAll({"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(Shown("7"));
    ASSERT_TRUE(TapAll({"3", "3"}));
    EXPECT_EQ(Stage26Moudel::num, 8);
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("yes"));

    ASSERT_TRUE(game->driver().Tap("8"));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(Stage26Moudel::num, 0);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Stage26Moudel::num, 0);
    EXPECT_TRUE(Stage26Moudel::pos[0] && Stage26Moudel::pos[8]);
}

// A visit left with five pictures shown: the next visit hides them all again, so every button
// must count again, and the four left untouched no longer pass the stage on their own.
TEST_F(Stage26Play, AVisitLeftMidwayStartsTheNextOneWithEveryButtonToTap) {
    Enter(26);
    ASSERT_TRUE(TapAll({"0", "1", "2", "3", "4"}));
    RestartFromPause();
    ASSERT_NE(Root<Stage26>(), nullptr);
    EXPECT_FALSE(Shown("0"));
    EXPECT_EQ(Stage26Moudel::num, 0);

    ASSERT_TRUE(TapAll({"5", "6", "7", "8"}));
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(TapAll({"0", "1", "2", "3", "4"}));
    EXPECT_TRUE(Shown("0"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
