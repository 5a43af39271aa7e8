/*
 * Drives stage 118 by button taps and checks the picker's text, the pass on 05, and the wrong
 * tries on 03 and 01.
 */
#include "stages_114_118_fixture.h"

namespace {

class Stage118Play : public Stage114To118Play {
protected:
    std::string Shown() { return game->TextOf("pingmu/text"); }
    void Press(const char* button, int times) {
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap(button));
    }
};

}  // namespace

TEST_F(Stage118Play, ZeroFivePasses) {
    Enter(118);
    EXPECT_EQ(Shown(), "01");
    Press("jia", 4);
    EXPECT_EQ(Shown(), "05");
    ASSERT_TRUE(game->driver().Tap("queding"));
    EXPECT_TRUE(game->IsActive("yes"));
    // Together with the next two checks this bounds the dialog's delay between 0.9 and about 1.1 s
    // after the tap.
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

TEST_F(Stage118Play, ThePickerStopsAtZeroZeroAndNinetyNine) {
    Enter(118);
    // One press takes 01 to 00; the other two must be dropped, or ten presses up would not give
    // 10.
    Press("jian", 3);
    EXPECT_EQ(Shown(), "00");
    Press("jia", 10);
    EXPECT_EQ(Shown(), "10");
    // 10 + 95 would be 105, so the last six presses must change nothing.
    Press("jia", 95);
    EXPECT_EQ(Shown(), "99");
    EXPECT_FALSE(game->IsActive("rong"));
}

// Each wrong code counts once; the picker keeps working during the delay and is set back to
// 01 when the cross goes.
TEST_F(Stage118Play, AWrongCodeCountsAndSetsThePickerBackToZeroOne) {
    Enter(118, Mode::Challenge);
    Press("jia", 2);
    ASSERT_TRUE(game->driver().Tap("queding"));
    EXPECT_TRUE(game->IsActive("rong"));
    Press("jia", 3);
    EXPECT_EQ(Shown(), "06");
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Shown(), "01");
    EXPECT_EQ(Rongtime(), 1);

    ASSERT_TRUE(game->driver().Tap("queding"));
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2) << "01 itself is wrong";
    EXPECT_FALSE(PassDialogOpen());
}
