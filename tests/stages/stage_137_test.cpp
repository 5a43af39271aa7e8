/*
 * Plays a four-digit code lock through its digit keys and reads the entry back from the four text
 * slots. The fourth digit is judged at once, without a confirm key. A wrong code is wiped only
 * when its cross goes, so the tests can still edit or judge it again before then.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage137Play : public StagePlay {
protected:
    void Type(const std::string& digits) {
        for (char c : digits) ASSERT_TRUE(game->driver().Tap(std::string(1, c)));
    }
    std::string Slots() {
        std::string all;
        // An empty slot adds nothing, so the result shows which digits are in but not which slot
        // is blank.
        for (int i = 0; i < 4; ++i) all += game->TextOf("Text" + std::to_string(i));
        return all;
    }
};

}  // namespace

TEST_F(Stage137Play, TheCluesGiveTheCodeAndItPasses) {
    Enter(137);
    EXPECT_FALSE(game->IsActive("game1"));
    ASSERT_TRUE(game->driver().Tap("chuanghu"));
    ASSERT_TRUE(game->driver().Tap("guizi"));
    EXPECT_TRUE(game->IsActive("game1"));
    EXPECT_TRUE(game->IsActive("game2"));
    Type("5058");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage137Play, ClearKeysEmptyFromTheEndThenTypingJudgesAgain) {
    Enter(137);
    Type("1");
    ASSERT_TRUE(game->driver().Tap("ClearNum"));
    EXPECT_EQ(Slots(), "");
    Type("505");
    ASSERT_TRUE(game->driver().Tap("Clear"));
    EXPECT_EQ(Slots(), "");
    Type("5059");
    // No time has passed since 5059 was judged wrong, so its digits are still there: 9 comes off
    // and 8 completes 5058.
    ASSERT_TRUE(game->driver().Tap("ClearNum"));
    EXPECT_EQ(Slots(), "505");
    Type("8");
    EXPECT_TRUE(game->IsActive("yes"));
}

TEST_F(Stage137Play, AWrongCodeHidesTheCluesAndEveryRejudgeCounts) {
    Enter(137, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("chuanghu"));
    Type("1234");
    EXPECT_TRUE(game->IsActive("rong"));
    Type("7");  // all slots full: nothing written, the same code judged again
    EXPECT_EQ(Slots(), "1234");
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(game->IsActive("game1"));
    EXPECT_EQ(Slots(), "");
    EXPECT_EQ(ChallengeMain::Rongtime, 2);
}
