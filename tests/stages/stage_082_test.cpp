#include <initializer_list>
#include <string_view>

#include "stages_080_084_fixture.h"

namespace {

class Stage82Play : public Stage80To84Play {
protected:
    std::string Display() { return game->TextOf("text"); }
};

}  // namespace

// "6" confirmed turns the card over at once, the tick and its reason half a second later, and
// the pass a second after that.
TEST_F(Stage82Play, SixConfirmedTurnsTheCardAndPasses) {
    Enter(82);
    EXPECT_EQ(Display(), "");
    TapAll({"Key6"});
    EXPECT_EQ(Display(), "6");
    TapAll({"Confirm"});
    EXPECT_TRUE(game->IsActive("fanzhuan"));
    EXPECT_FALSE(game->IsActive("yes"));
    game->Seconds(0.5);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("shuoming"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(1.1));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Every other entry is a wrong try, counted in the challenge, that empties the display: also
// one holding the 6 among other digits, and an empty one.
TEST_F(Stage82Play, AnyOtherEntryIsAWrongTryThatEmptiesTheDisplay) {
    struct Case {
        const char* label;
        std::initializer_list<std::string_view> keys;
    };
    const Case cases[] = {
        {"9", {"Key9"}}, {"06", {"Key0", "Key6"}}, {"66", {"Key6", "Key6"}}, {"empty", {}}};
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(82, mode);
            TapAll(c.keys);
            TapAll({"Confirm"});
            EXPECT_TRUE(game->IsActive("rong"));
            EXPECT_FALSE(game->IsActive("fanzhuan"));
            game->Seconds(0.85);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_EQ(Display(), "");
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
            EXPECT_FALSE(game->IsActive("yes"));
        }
    }
}

// Clear empties the display without a verdict, so a slip can be mended before confirming.
TEST_F(Stage82Play, ClearEmptiesTheDisplayWithoutAVerdict) {
    Enter(82);
    TapAll({"Key1", "Key2", "Clear"});
    EXPECT_EQ(Display(), "");
    EXPECT_FALSE(game->IsActive("rong"));
    TapAll({"Key6", "Confirm"});
    EXPECT_TRUE(UntilPassDialog(2));
}

// After "6" is confirmed, further keys still write to the display, and the pass goes on.
TEST_F(Stage82Play, KeysAfterTheRightConfirmDoNotStopThePass) {
    Enter(82);
    TapAll({"Key6", "Confirm", "Key3", "Key4"});
    EXPECT_EQ(Display(), "634");
    EXPECT_TRUE(UntilPassDialog(2));
    EXPECT_FALSE(game->IsActive("rong"));
}
