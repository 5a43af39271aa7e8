#include <string>
#include <vector>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

const char* const kFlies[] = {"fly1", "fly2", "fly3", "fly4", "fly5"};

class Stage92Play : public StagePlay {
protected:
    std::string Clock() { return game->TextOf("text"); }
    // Steps until the countdown shows `shown`; false after `maxSeconds`.
    bool UntilClock(const std::string& shown, double maxSeconds = 7) {
        return game->StepUntil([&] { return Clock() == shown; }, maxSeconds);
    }
    void ExpectPassed() {
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_FALSE(game->IsActive("cangying"));
        EXPECT_TRUE(UntilPassDialog(0.6));
    }
};

}  // namespace

TEST_F(Stage92Play, AShakeChasesTheSwarmOffAndPassesWhateverTheCountdownIsDoing) {
    enum class When { BeforeAnyTap, DuringTheCountdown, AfterTheTimeOut };
    for (When when : {When::BeforeAnyTap, When::DuringTheCountdown, When::AfterTheTimeOut}) {
        SCOPED_TRACE(static_cast<int>(when));
        Enter(92);
        if (when != When::BeforeAnyTap) {
            ASSERT_TRUE(game->driver().Tap("fly1"));
            ASSERT_TRUE(UntilClock(when == When::DuringTheCountdown ? "4" : "0"));
            game->Frames(3);
        }
        game->driver().Shake();
        ExpectPassed();
    }
}

// The countdown ticks once a second from the first tap; at 0 the cross shows and, 0.8 s on,
// every fly is back, the clock shows 6 again and stands until the next tap.
TEST_F(Stage92Play, TheCountdownRunsOutIntoAWrongTryThatBringsTheFliesBack) {
    Enter(92, core::PatternNumber::Challenge);
    EXPECT_EQ(Clock(), "6");
    ASSERT_TRUE(game->driver().Tap("fly2"));
    ASSERT_TRUE(game->driver().Tap("fly4"));
    EXPECT_FALSE(game->IsActive("fly2"));
    EXPECT_FALSE(game->IsActive("fly4"));

    std::vector<std::string> shown;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            if (shown.empty() || shown.back() != Clock()) shown.push_back(Clock());
            return Clock() == "0";
        },
        6.5));
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(game->IsActive("rong"));

    // A fly tapped before the wrong try is over stays.
    ASSERT_TRUE(game->driver().Tap("fly1"));
    EXPECT_TRUE(game->IsActive("fly1"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Clock(), "6");
    for (const char* fly : kFlies) EXPECT_TRUE(game->IsActive(fly)) << fly;
    game->Seconds(2);
    EXPECT_EQ(Clock(), "6");

    ASSERT_TRUE(game->driver().Tap("fly3"));
    EXPECT_TRUE(UntilClock("5", 1.2));
    game->driver().Shake();
    ExpectPassed();
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// A tick already scheduled when the shake passes would run out the clock during the pass's
// delay: it does nothing, so there is no cross and nothing is counted.
TEST_F(Stage92Play, ATickStillPendingAfterTheShakeDoesNothing) {
    Enter(92, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("fly1"));
    ASSERT_TRUE(UntilClock("1"));
    game->Seconds(0.7);  // the last tick is due in about 0.3 s, before the pass opens
    game->driver().Shake();
    game->Seconds(0.45);
    EXPECT_EQ(Clock(), "1");
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(UntilPassDialog(0.3));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}
