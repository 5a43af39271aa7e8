#include <string>

#include "stages_123_126_fixture.h"

namespace {

class Stage124Play : public Stages123To126 {
protected:
    void TapNumber(int n) { ASSERT_TRUE(game->driver().Tap(std::to_string(n))); }
    bool Marked(int n) { return game->IsActive("mark" + std::to_string(n)); }
};

}  // namespace

// Tapped 1 to 6 each marks its button, and the sixth passes; a second tap on a marked button
// is ignored on the way.
TEST_F(Stage124Play, OneToSixInOrderPassesOnTheSixth) {
    Enter(124);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        TapNumber(n);
        EXPECT_TRUE(Marked(n));
        if (n == 3) TapNumber(3);
        EXPECT_EQ(game->IsActive("game1"), n == 6);
    }
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A tap out of order marks that button and is a wrong try; taps meanwhile still count against
// the unchanged next number; 0.8 s later every mark is cleared, the try counts in the
// challenge, and the order starts again from 1.
TEST_F(Stage124Play, ATapOutOfOrderClearsTheMarksAndStartsAgain) {
    Enter(124, Mode::Challenge);
    TapNumber(1);
    TapNumber(4);
    EXPECT_TRUE(Marked(4));
    EXPECT_TRUE(game->IsActive("game2"));
    TapNumber(2);
    EXPECT_TRUE(Marked(2));
    EXPECT_EQ(game->SoundsStarted("fail"), 1) << "2 was still the one expected";

    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_EQ(Rongtime(), 1);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(Marked(n)) << n;

    TapNumber(2);
    EXPECT_TRUE(game->IsActive("game2"));
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);
    for (int n = 1; n <= 6; ++n) TapNumber(n);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
