/*
 * Plays stage 49, where the typed number must be exactly "15" and a wrong text stays in the field
 * for the player to correct.
 */
#include <string>

#include "stages_046_050_fixture.h"

namespace {

class Stage49Play : public Stage46To50Play {};

}  // namespace

TEST_F(Stage49Play, FifteenPassesAfterSixteenCountsInTheChallenge) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(49, mode);
        Answer("16");
        ExpectWrongTry(mode);
        // Leaves the "1" of "16", so typing "5" completes "15".
        Erase(1);
        Answer("5");
        EXPECT_EQ(game->TextOf("input"), "15");
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

TEST_F(Stage49Play, ASpaceBeforeOrAfterTheNumberIsWrong) {
    Enter(49);
    for (const std::string typed : {" 15", "15 "}) {
        // Covers the longest text typed here, three characters, so the second try does not follow
        // the first.
        Erase(4);
        Answer(typed);
        EXPECT_TRUE(game->IsActive("rong")) << '"' << typed << '"';
        game->Seconds(1.05);
    }
    EXPECT_EQ(game->SoundsStarted("pass"), 0);
}
