/*
 * Types answers into stage 65's field and confirms them; "21", the sum 1+2+3+4+5+6, passes. Other
 * texts show the cross and, in the challenge, add one wrong try after a delay. They also stay in
 * the field, so Answer must clear it before typing.
 */
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage65Play : public StagePlay {
protected:
    // Taps the field, rubs out what it holds (a backspace a byte is enough), types and confirms.
    void Answer(const std::string& typed) {
        ASSERT_TRUE(game->driver().Tap("input"));
        // The size is read once, before the first backspace shortens the text.
        for (size_t i = game->TextOf("input/Text").size(); i > 0; --i)
            engine::Engine::Get().input().KeyBackspace();
        game->Frames(1);
        if (!typed.empty()) game->driver().Type(typed);
        ASSERT_TRUE(game->driver().Tap("confirm"));
    }
};

}  // namespace

TEST_F(Stage65Play, TwentyOneDotsOnTheSixFacesPass) {
    Enter(65);
    Answer("21");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage65Play, AnyOtherTextIsAWrongTryThatKeepsTheTextAndCountsInTheChallenge) {
    Enter(65, core::PatternNumber::Challenge);
    // The text must match exactly: "021" is the same number and "21 " differs by one space, yet
    // both fail.
    const char* const wrong[] = {"5", "", " 21", "21 ", "021", "二十一"};
    int counted = 0;
    for (const char* typed : wrong) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        Answer(typed);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, counted) << "counted after the delay";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++counted);
        EXPECT_EQ(game->TextOf("input/Text"), typed);
    }
    Answer("21");
    EXPECT_TRUE(UntilPassDialog(1.2));
}
