#include "stages/051-100/stage_083.h"
#include "stages_080_084_fixture.h"

using stages::Stage83;

namespace {

class Stage83Play : public Stage80To84Play {
protected:
    std::string Display() { return game->TextOf("text"); }
    void TapTimes(std::string_view key, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap(key));
    }
};

}  // namespace

// One press of down from the start shows 00, and its confirm passes half a second later.
TEST_F(Stage83Play, DownOnceAndConfirmPasses) {
    Enter(83);
    EXPECT_EQ(Display(), "01");
    TapAll({"Down", "Confirm"});
    EXPECT_EQ(Display(), "00");
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.4);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

// Any other value confirmed is a wrong try, counted in the challenge, that sets the counter
// back to 01 after 0.8 s.
TEST_F(Stage83Play, AnotherValueIsAWrongTryThatSetsTheCounterBack) {
    struct Case {
        int ups;
        const char* shown;
    };
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const Case& c : {Case{0, "01"}, Case{8, "09"}, Case{9, "10"}}) {
            SCOPED_TRACE(std::string(c.shown) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(83, mode);
            TapTimes("Up", c.ups);
            EXPECT_EQ(Display(), c.shown);
            TapAll({"Confirm"});
            EXPECT_TRUE(game->IsActive("rong"));
            EXPECT_EQ(Display(), c.shown);
            game->Seconds(0.85);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_EQ(Display(), "01");
            EXPECT_EQ(Root<Stage83>()->num, 1);
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        }
    }
}

// The counter stays within 00 and 99; after running against either end it moves again.
TEST_F(Stage83Play, TheCounterStopsAtBothEnds) {
    Enter(83);
    TapTimes("Down", 3);
    EXPECT_EQ(Display(), "00");
    TapTimes("Up", 101);
    EXPECT_EQ(Display(), "99");
    TapAll({"Down"});
    EXPECT_EQ(Display(), "98");
}
