/*
 * Presses the three buttons of stage 93 and checks the verdict: kInOrder passes, and a press that
 * breaks the order starts a wrong try. While the cross shows, presses are ignored; when it ends,
 * the try is counted, the buttons come up and the order starts over. One test calls OnEnter
 * directly to reach an index that no button has.
 */
#include <string>
#include <vector>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_093.h"

using shell::ChallengeMain;

namespace {

// The buttons in the order of their steps.
const char* const kInOrder[] = {"kaimen", "fangjinqu", "guanmen"};

class Stage93Play : public StagePlay {
protected:
    // A button shows its state through two children, so the tests check both: one must be on and
    // the other off.
    bool Down(const std::string& button) { return game->IsActive(button + "/pressed"); }
    bool Up(const std::string& button) { return game->IsActive(button + "/face"); }
    void PressAll(const std::vector<std::string>& buttons) {
        for (const std::string& b : buttons) ASSERT_TRUE(game->driver().Tap(b)) << b;
    }
    void ExpectAllUp() {
        for (const char* b : kInOrder) {
            EXPECT_TRUE(Up(b)) << b;
            EXPECT_FALSE(Down(b)) << b;
        }
    }
};

}  // namespace

TEST_F(Stage93Play, OpenPutInCloseInThatOrderPasses) {
    Enter(93);
    ExpectAllUp();
    for (const char* b : kInOrder) {
        ASSERT_TRUE(game->driver().Tap(b));
        EXPECT_TRUE(Down(b)) << b;
        EXPECT_FALSE(Up(b)) << b;
    }
    EXPECT_TRUE(game->IsActive("yes"));
    // Presses after the verdict are ignored.
    ASSERT_TRUE(game->driver().Tap("kaimen"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage93Play, AStepOutOfOrderIsAWrongTryThatLetsEveryButtonUp) {
    const std::vector<std::vector<std::string>> tries{
        {"kaimen", "kaimen"},  // the first one twice
        {"guanmen"},
        {"fangjinqu"},
        {"kaimen", "guanmen"},
    };
    for (const auto& presses : tries) {
        // For {"kaimen", "guanmen"} the trace reads "guanmen after 1".
        SCOPED_TRACE(presses.back() + " after " + std::to_string(presses.size() - 1));
        Enter(93, core::PatternNumber::Challenge);
        PressAll(presses);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_TRUE(Down(presses.back()));
        // Nothing is taken until the wrong try is over.
        ASSERT_TRUE(game->driver().Tap("fangjinqu"));
        // The ignored tap leaves "fangjinqu" up, except in the try whose own wrong press was
        // "fangjinqu", where it is already down.
        EXPECT_EQ(Down("fangjinqu"), presses.back() == "fangjinqu");
        EXPECT_EQ(ChallengeMain::Rongtime, 0);
        game->Seconds(0.85);
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
        EXPECT_FALSE(game->IsActive("rong"));
        ExpectAllUp();

        PressAll({kInOrder[0], kInOrder[1], kInOrder[2]});
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
    }
}

// Face lists shorter than the buttons: the press is judged all the same and nothing reaches
// past the lists.
TEST_F(Stage93Play, AButtonWithoutFacesIsStillJudged) {
    Enter(93, core::PatternNumber::Challenge);
    auto* stage = Root<stages::Stage93>();
    ASSERT_NE(stage, nullptr);
    // Takes the last pressed face, the one for "guanmen", out of the list; index 7 below then lies
    // past the lists and the three buttons alike.
    stage->pressed.pop_back();
    stage->OnEnter(7);
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    ExpectAllUp();

    PressAll({kInOrder[0], kInOrder[1], kInOrder[2]});
    // The press was taken as the third step, but with no pressed face to swap in, the normal one
    // stays shown.
    EXPECT_TRUE(Up("guanmen"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
