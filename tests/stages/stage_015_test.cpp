/*
 * Types answers into stage 15's field and ends the edit with the ok button. A new wrong text
 * counts as a try, while unchanged or empty text is not judged.
 */
#include <string>

#include "shell/modes/challenge_main.h"
#include "stages_011_016_fixture.h"

using shell::ChallengeMain;

namespace {

class Stage15Play : public Stage11To16Play {
protected:
    // Types into the field and ends the edit with the button.
    void Answer(const std::string& typed) {
        // Typing adds to what the field already holds. After "8", Answer("") ends the edit on "8"
        // again, and Answer("7") makes "87".
        ASSERT_TRUE(game->driver().Tap("input"));
        game->driver().Type(typed);
        ASSERT_TRUE(game->driver().Tap("ok"));
    }
};

}  // namespace

TEST_F(Stage15Play, EightySevenPassesAfterAWrongEightThatCounts) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(15, mode);
        Answer("8");
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, mode == Mode::Challenge ? 1 : 0);
        EXPECT_EQ(game->TextOf("input"), "8") << "the field keeps its text";
        // Ending the edit again on the same text judges nothing.
        Answer("");
        EXPECT_FALSE(game->IsActive("rong"));
        // Still the one sound from the first "8", so the repeat was not judged.
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
        Answer("7");
        EXPECT_EQ(game->TextOf("input"), "87");
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPass(1.2));
    }
}

TEST_F(Stage15Play, AnEmptiedFieldJudgesNothing) {
    Enter(15);
    ASSERT_TRUE(game->driver().Tap("input"));
    game->driver().Type("6");
    // Rubs out the 6 so that the edit ends on an empty field that was typed in, not on an
    // untouched one.
    engine::Engine::Get().input().KeyBackspace();
    game->Frames(1);
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_EQ(game->TextOf("input"), "");
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}
