/*
 * Plays the bomb stage through its buttons: taps on the clock add time, cuts on the wires spend
 * it, and running short of time explodes. Two tests let the countdown run; the other two stop it
 * and write the minutes and seconds directly, so that the limits are hit exactly. An explosion
 * puts the stage back to its start, seen in the wires, the cut count and the clock.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/101-147/stage_106.h"

using shell::ChallengeMain;
using stages::Stage106;

namespace {

class Stage106Play : public StagePlay {
protected:
    std::string Clock() { return game->TextOf("text"); }
    // The countdown stopped, so that the test sets the clock itself.
    Stage106* Stopped() {
        // Clearing Lock stops the countdown; the 1.1 s wait outlasts a tick that may still be
        // under way, so times set afterwards stay put. The result can be null, so callers assert
        // on it before use.
        auto* stage = Root<Stage106>();
        if (stage) stage->Lock = false;
        game->Seconds(1.1);
        return stage;
    }
    void TapClock(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap("clock"));
    }
    void Cut(int wire) { ASSERT_TRUE(game->driver().Tap("wire" + std::to_string(wire))); }
};

}  // namespace

TEST_F(Stage106Play, WindingTheClockUpBeforeEachCutDefusesTheBomb) {
    Enter(106);
    EXPECT_EQ(Clock(), "00:59") << "the first second ticks as the stage opens";
    TapClock(40);  // 200 s more, enough for five cuts of 30 s
    for (int wire = 1; wire <= 5; ++wire) Cut(wire);
    EXPECT_TRUE(game->IsActive("chaichu"));
    EXPECT_TRUE(game->IsActive("yes"));
    const std::string stopped = Clock();
    EXPECT_TRUE(UntilPassDialog(0.6));
    game->Seconds(3);
    EXPECT_EQ(Clock(), stopped) << "the clock stops at the pass";
}

TEST_F(Stage106Play, ACutAtThirtySecondsCountsAndOneBelowExplodes) {
    Enter(106, core::PatternNumber::Challenge);
    auto* stage = Stopped();
    ASSERT_NE(stage, nullptr);
    stage->num1 = 0;
    // A cut costs 30 s and needs that much: 30 leaves 00:00 and counts, while 29 is one short.
    stage->num2 = 30;
    Cut(1);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(stage->num, 1);
    stage->num2 = 29;
    Cut(2);
    EXPECT_FALSE(game->IsActive("zhadans"));
    EXPECT_TRUE(game->IsActive("baozha"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_TRUE(game->IsActive("wire1"));
    EXPECT_TRUE(game->IsActive("zhadans"));
    EXPECT_FALSE(game->IsActive("baozha"));
    EXPECT_EQ(stage->num, 0);
    EXPECT_EQ(Clock(), "00:59");
}

TEST_F(Stage106Play, TheClockRunningOutExplodesAndTheRestartedCountdownIsTheOnlyOne) {
    Enter(106, core::PatternNumber::Challenge);
    // Opening already took one tick to 00:59, so 59 more reach 00:00 here; the explosion comes on
    // the tick after that.
    game->Seconds(59.5);
    EXPECT_EQ(Clock(), "00:00");
    game->Seconds(1);
    EXPECT_TRUE(game->IsActive("rong"));
    Cut(3);  // during the delay: another cross, another wrong try
    game->Seconds(1);
    EXPECT_EQ(ChallengeMain::Rongtime, 2);
    game->Seconds(10);
    EXPECT_EQ(Clock(), "00:49") << "one countdown ticks, once a second";
}

TEST_F(Stage106Play, TapsAddFiveSecondsAndStopRaisingTheMinutesAtTwelve) {
    Enter(106);
    auto* stage = Stopped();
    ASSERT_NE(stage, nullptr);
    // 12:58 plus 5 s would carry into 13, but the minutes hold at 12, giving 12:03; from 9:57 the
    // carry still goes through to 10:02.
    stage->num1 = 12;
    stage->num2 = 58;
    TapClock(1);
    EXPECT_EQ(Clock(), "12:03");
    stage->num1 = 9;
    stage->num2 = 57;
    TapClock(1);
    EXPECT_EQ(Clock(), "10:02");
}
