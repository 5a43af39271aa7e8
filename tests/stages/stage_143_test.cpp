#include <string>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage143Play : public StagePlay {
protected:
    static std::string Fruit(int i) { return "shuiguo" + std::to_string(i); }
    // Fruits first to last dragged onto `target`.
    void Feed(int first, int last, const char* target) {
        for (int i = first; i <= last; ++i) {
            ASSERT_TRUE(game->driver().Drag(Fruit(i), target)) << Fruit(i);
            EXPECT_FALSE(game->IsActive(Fruit(i))) << Fruit(i);
        }
    }
};

}  // namespace

TEST_F(Stage143Play, ElevenFruitsOnTheApplePass) {
    Enter(143);
    Feed(1, 10, "pingguo");
    EXPECT_FALSE(game->IsActive("yes"));
    Feed(11, 11, "pingguo");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A fruit let go over nothing stays there and counts nothing; the eleventh counted drop judges
// at once, so one fruit on the plate is an uncounted wrong try that refills the basket.
TEST_F(Stage143Play, OneFruitElsewhereIsAWrongTryThatRefillsTheBasket) {
    Enter(143, core::PatternNumber::Challenge);
    const engine::Vec2 start = game->ScreenPoint(Fruit(1));
    const engine::Vec2 nowhere{360, 800};
    game->driver().Drag(start, nowhere);
    EXPECT_TRUE(game->IsActive(Fruit(1)));
    EXPECT_NEAR(game->ScreenPoint(Fruit(1)).y, nowhere.y, 2);
    Feed(1, 10, "pingguo");
    Feed(11, 11, "panzi");
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(game->IsActive(Fruit(i))) << Fruit(i);
    EXPECT_NEAR(game->ScreenPoint(Fruit(1)).x, start.x, 2);
    EXPECT_NEAR(game->ScreenPoint(Fruit(1)).y, start.y, 2);
    Feed(1, 11, "pingguo");
    EXPECT_TRUE(UntilPassDialog(1.2));
}
