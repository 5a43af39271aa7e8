/*
 * Plays stage 46, where a typed name is judged as it stands at each press of "ok", with no
 * trimming of spaces.
 */
#include <string>

#include "stages_046_050_fixture.h"

namespace {

class Stage46Play : public Stage46To50Play {};

}  // namespace

TEST_F(Stage46Play, TheGameNamePassesAfterAWrongTryThatCountsInTheChallenge) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(46, mode);
        Answer("老鹰抓小鸡 ");
        ExpectWrongTry(mode);
        EXPECT_EQ(game->TextOf("input"), "老鹰抓小鸡 ") << "the field keeps what was typed";
        // Removes only the trailing space; the field was not cleared by the wrong try, so what is
        // left is the right answer.
        Erase(1);
        ASSERT_TRUE(game->driver().Tap("ok"));
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

TEST_F(Stage46Play, EveryPressJudgesWhatTheFieldShowsExactly) {
    Enter(46);
    // Pressed twice on a wrong text: two crosses.
    ASSERT_TRUE(game->driver().Tap("ok"));
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
    // One differs by a leading space, the other by a single character, 捉 for 抓.
    for (const std::string typed : {" 老鹰抓小鸡", "老鹰捉小鸡"}) {
        // Eight is more than the six characters of the longest text typed here, so nothing is left
        // in front of the next one.
        Erase(8);
        Answer(typed);
        EXPECT_TRUE(game->IsActive("rong")) << typed;
        game->Seconds(1.05);
    }
    EXPECT_EQ(game->SoundsStarted("pass"), 0);
}
