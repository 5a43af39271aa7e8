/*
 * Plays stage 47, where a watermelon is dragged to the fridge or the table and the try is then
 * judged by a tap. Tapping the fridge passes only with the melon inside, while "ok" passes once
 * the melon has been put down on the table.
 */
#include "stages_046_050_fixture.h"

namespace {

class Stage47Play : public Stage46To50Play {
protected:
    engine::Vec3 Melon() { return game->WorldPosition("xigua"); }
    // Allows a tiny rounding difference, as the two positions are computed through separate
    // objects.
    bool SamePlace(std::string_view a, std::string_view b) {
        return engine::Vec3::Distance(game->WorldPosition(a), game->WorldPosition(b)) < 1e-5f;
    }
};

}  // namespace

TEST_F(Stage47Play, TheWatermelonInTheFridgeAndTheFridgeTappedPasses) {
    Enter(47);
    ASSERT_TRUE(game->driver().Drag("xigua", "bingxiang"));
    EXPECT_TRUE(SamePlace("xigua", "bingxiang")) << "it snaps into the fridge";
    ASSERT_TRUE(game->driver().Tap("bingxiang"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage47Play, TheEmptyFridgeTappedIsAWrongTryCountedInTheChallenge) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(47, mode);
        ASSERT_TRUE(game->driver().Tap("bingxiang"));
        EXPECT_TRUE(game->IsActive("rong"));
        // Long enough for the cross to go and the try to be counted, which happens in the
        // challenge only.
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
    }
}

TEST_F(Stage47Play, ReleasedOnNothingItGoesBackAndTheConfirmWaitsForAContact) {
    Enter(47);
    const engine::Vec3 start = Melon();
    const engine::Vec2 from = game->ScreenPoint("xigua");
    // The offset ends on empty ground, so the melon touches neither the fridge nor the table and
    // returns to its start.
    game->driver().Drag(from, from + engine::Vec2{0, -120});
    EXPECT_LT(engine::Vec3::Distance(Melon(), start), 1e-5f);
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_FALSE(game->IsActive("yes"));
}

TEST_F(Stage47Play, OnTheTableItStaysForGoodAndTheConfirmPassesAnyway) {
    Enter(47);
    ASSERT_TRUE(game->driver().Drag("xigua", "zhuozi"));
    ASSERT_TRUE(SamePlace("xigua", "zhuozi"));
    // The drag itself succeeds as input, but the melon was fixed by its first drop and must stay
    // on the table.
    ASSERT_TRUE(game->driver().Drag("xigua", "bingxiang"));
    EXPECT_TRUE(SamePlace("xigua", "zhuozi")) << "no longer moves";
    ASSERT_TRUE(game->driver().Tap("bingxiang"));
    EXPECT_TRUE(game->IsActive("rong")) << "the fridge is still empty";
    // Lets the cross from the fridge finish before the confirm is tried.
    game->Seconds(0.85);
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
