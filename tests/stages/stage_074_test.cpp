/*
 * Plays stage 74, where a typed name is confirmed with a button, and checks that the exact answer
 * passes while near misses count as wrong tries.
 */
#include <string>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage74Play : public StagePlay {
protected:
    // Clears the field, types and confirms.
    void Answer(const std::string& typed) {
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game->driver().Tap("InputField"));
        // A wrong answer stays in the field, so it must be emptied before typing. The limit of 8
        // ends the loop if Backspace has no effect, and the check after it then fails.
        for (int i = 0; i < 8 && !game->TextOf("InputField/Text").empty(); ++i)
            ASSERT_TRUE(game->driver().PressKey(driver::Key::Backspace));
        ASSERT_EQ(game->TextOf("InputField/Text"), "");
        game->driver().Type(typed);
        ASSERT_TRUE(game->driver().Tap("Enter"));
    }
};

}  // namespace

TEST_F(Stage74Play, TheWarlordWhoComesWhenSpokenOfPasses) {
    Enter(74, core::PatternNumber::Challenge);
    Answer("曹操");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    // Closed at 0.45 s and open within 0.2 s more puts the dialog at about 0.45 to 0.65 s after
    // the answer.
    game->Seconds(0.45);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

// Anything but the exact name is a wrong try; the typed text stays for the next go.
TEST_F(Stage74Play, AnyOtherTextIsAWrongTryAndStaysTyped) {
    Enter(74, core::PatternNumber::Challenge);
    int tries = 0;
    // Covers no text, half the name, a space inside, a trailing space and another name.
    for (const std::string typed : {"", "曹", "曹 操", "曹操 ", "刘备"}) {
        SCOPED_TRACE(typed);
        Answer(typed);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_FALSE(game->IsActive("yes"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_EQ(game->TextOf("InputField/Text"), typed);
    }
    Answer("曹操");
    EXPECT_TRUE(UntilPassDialog(0.7));
}
