#include "stages_132_136_fixture.h"

namespace {

class Stage136Play : public Stages132To136 {};

}  // namespace

TEST_F(Stage136Play, TheFishPasses) {
    Enter(136);
    ASSERT_TRUE(game->driver().Tap("yu"));
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

// Each wrong food shows the kitten turning it down in place of the hungry kitten; 0.8 s later
// the kitten is hungry again and the try is counted in the challenge only.
TEST_F(Stage136Play, EachWrongFoodShowsItsRefusalThenTheKittenComesBack) {
    struct Case {
        const char* food;
        const char* refusal;
        const char* other;
    };
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const Case& c : {Case{"gutou", "bu_gutou", "bu_qingcai"},
                              Case{"qingcai", "bu_qingcai", "bu_gutou"}}) {
            SCOPED_TRACE(std::string(c.food) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(136, mode);
            ASSERT_TRUE(game->driver().Tap(c.food));
            EXPECT_TRUE(game->IsActive(c.refusal));
            EXPECT_FALSE(game->IsActive(c.other));
            EXPECT_FALSE(game->IsActive("xiaomao"));
            ExpectCrossThatGoes();
            EXPECT_TRUE(game->IsActive("xiaomao"));
            EXPECT_FALSE(game->IsActive(c.refusal));
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        }
    }
}

// While one refusal is pending the other wrong food is ignored; the fish still passes.
TEST_F(Stage136Play, DuringAPendingWrongTryOnlyTheFishCounts) {
    Enter(136, Mode::Challenge);
    ASSERT_TRUE(game->driver().Tap("gutou"));
    ASSERT_TRUE(game->driver().Tap("qingcai"));
    EXPECT_TRUE(game->IsActive("bu_gutou"));
    EXPECT_FALSE(game->IsActive("bu_qingcai"));
    ASSERT_TRUE(game->driver().Tap("yu"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
}
