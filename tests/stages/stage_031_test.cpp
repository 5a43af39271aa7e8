/*
 * Drags the fish over the beach and then into the sea, checking that the drop at sea changes its
 * sprite, shows the tick and sends the boat off. The pass dialog follows the tick after a delay,
 * so it is awaited with a time limit. A second test taps "feed" in both modes and reads the count
 * before and after its delay.
 */
#include "stages/001-050/stage_031.h"

#include "engine/math.h"
#include "stages_031_035_fixture.h"

namespace {

class Stage31Play : public Stages31To35 {};

}  // namespace

TEST_F(Stage31Play, TheFishInTheSeaCheersUpTheBoatSailsOffAndTheStagePasses) {
    Enter(31);
    // Dragged about the beach it touches nothing that counts.
    game->driver().Drag(game->ScreenPoint("fish"), ScreenOf({1.5f, 2.0f, 0}));
    EXPECT_EQ(game->SpriteOf("fish"), "Stage31/fish");
    EXPECT_FALSE(game->IsActive("yes"));

    const float boatX = game->WorldPosition("boat").x;
    ASSERT_TRUE(game->driver().Drag("fish", "hai"));
    EXPECT_EQ(game->SpriteOf("fish"), stages::Stage31::kHappySprite);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("obj"));
    game->Seconds(0.5);
    // The boat sails toward smaller x: over 1.2 units in half a second. boatX is read before the
    // drag, so movement during the drag's own frames counts too.
    EXPECT_LT(game->WorldPosition("boat").x, boatX - 1.2f);

    ASSERT_TRUE(UntilPassDialog(1.2));
    // The pass dialog stops scaled time, and the boat with it.
    const float stopped = game->WorldPosition("boat").x;
    game->Seconds(0.5);
    EXPECT_FLOAT_EQ(game->WorldPosition("boat").x, stopped);
}

TEST_F(Stage31Play, FeedingTheFishIsAWrongTryCountedInTheChallenge) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(31, mode);
        ASSERT_TRUE(game->driver().Tap("feed"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 0) << "counted after the delay";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_FALSE(PassDialogOpen());
    }
}
