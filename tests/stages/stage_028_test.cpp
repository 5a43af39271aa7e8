#include "stages/001-050/stage_028.h"

#include <cmath>

#include "engine/engine.h"
#include "stages/001-050/stage_027.h"
#include "stages_026_030_fixture.h"

using stages::Stage27Moudel;
using stages::Stage28;
using stages::Stage28_moudel;

namespace {

class Stage28Play : public Stage26To30Play {
protected:
    // Into the stage with the phone's clock at hh:mm.
    void EnterAt(int hour, int minute, Mode mode = Mode::Puzzle) {
        Enter(28, mode);
        engine::Engine::Get().services().clock().SetFixedTime(2024, 3, 7, hour, minute, 30);
    }
    // The four slots as the player reads them, "0905".
    std::string Slots() {
        std::string out;
        for (const char* slot : {"obj1/Text", "obj2/Text", "obj3/Text", "obj4/Text"})
            out += game->TextOf(slot);
        return out;
    }
};

}  // namespace

TEST_F(Stage28Play, TheTimeOnThePhonesClockPassesAndAFifthDigitChangesNothing) {
    EnterAt(9, 5);
    Stage27Moudel::OnClick = 3;  // stage 27 left midway
    ASSERT_TRUE(TapAll({"0", "9", "0", "5", "7"}));
    EXPECT_EQ(Slots(), "0905");
    ASSERT_TRUE(game->driver().Tap("sure"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(Stage27Moudel::OnClick, 0);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Stage28_moudel::ClickNum, 0);
}

// 9, 0, 5 leave the fourth slot at its "0": 90:50 is a wrong time. The cross goes after
// 0.8 s, counted in the challenge, and the slots start again from the first.
TEST_F(Stage28Play, AWrongTimeCountsAfterItsDelayAndEmptiesTheSlots) {
    EnterAt(9, 5, Mode::Challenge);
    ASSERT_TRUE(TapAll({"9", "0", "5", "sure"}));
    EXPECT_EQ(Slots(), "9050");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0);
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Slots(), "0000");
    ASSERT_TRUE(game->driver().Tap("4"));
    EXPECT_EQ(Slots(), "4000");
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage28Play, ClearingEmptiesTheSlotsAndTheNextDigitGoesFirst) {
    EnterAt(21, 47);
    ASSERT_TRUE(TapAll({"1", "2", "remove"}));
    EXPECT_EQ(Slots(), "0000");
    ASSERT_TRUE(TapAll({"2", "1", "4", "7", "sure"}));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A visit left with two digits typed: the next visit's first digit goes into the first slot.
TEST_F(Stage28Play, AVisitLeftMidwayStartsTheNextOneAtTheFirstSlot) {
    EnterAt(9, 5);
    ASSERT_TRUE(TapAll({"1", "2"}));
    RestartFromPause();
    ASSERT_NE(Root<Stage28>(), nullptr);
    ASSERT_TRUE(TapAll({"0", "9", "0", "5"}));
    EXPECT_EQ(Slots(), "0905");
    ASSERT_TRUE(game->driver().Tap("sure"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage28Play, TheDecoyClockTurnsFastAndStandsStillWhilePaused) {
    EnterAt(9, 5);
    auto minute = [&] { return game->Find("fen")->transform().localEulerAngles().z; };
    const float before = minute();
    game->Seconds(0.5);
    float turned = std::fmod(before - minute() + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 30, 1.5);
    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    const float paused = minute();
    game->Seconds(0.5);
    EXPECT_NEAR(minute(), paused, 1e-3);
}
