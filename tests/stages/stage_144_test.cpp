#include <string>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage144Play : public StagePlay {
protected:
    void Press(const char* button, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap(button));
    }
};

}  // namespace

TEST_F(Stage144Play, ElevenConfirmedPassesEvenAfterGoingPastIt) {
    Enter(144);
    Press("jia", 13);
    EXPECT_EQ(game->TextOf("text"), "13");
    Press("jian", 2);
    ASSERT_TRUE(game->driver().Tap("queding"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Any other value, below zero included, or the untouched "0", is a wrong try that sets the
// counter back to 0 and is never counted in the challenge.
TEST_F(Stage144Play, AnyOtherValueIsAnUncountedWrongTryThatResetsTheCounter) {
    struct Case { const char* button; int times; const char* shown; };
    for (const Case& c : {Case{"jian", 3, "-3"}, Case{"jia", 10, "10"}, Case{"jia", 0, "0"}}) {
        SCOPED_TRACE(c.shown);
        Enter(144, core::PatternNumber::Challenge);
        Press(c.button, c.times);
        EXPECT_EQ(game->TextOf("text"), c.shown);
        ASSERT_TRUE(game->driver().Tap("queding"));
        EXPECT_TRUE(game->IsActive("rong"));
        Press("jia", 1);  // ignored while the cross shows
        EXPECT_EQ(game->TextOf("text"), c.shown);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(game->TextOf("text"), "0");
        EXPECT_EQ(ChallengeMain::Rongtime, 0);
        Press("jia", 11);
        ASSERT_TRUE(game->driver().Tap("queding"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}
