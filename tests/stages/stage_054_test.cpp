#include "stages_051_055_fixture.h"

namespace {

using Stage54Play = Stage51To55Play;

}  // namespace

// The big near animals and the hill around the elephant take no taps; the small elephant
// passes.
TEST_F(Stage54Play, TheElephantPassesAndTheOthersDoNothing) {
    Enter(54);
    const engine::Vec2 hillAwayFromTheElephant = game->ScreenPoint("hill") - engine::Vec2{140, 0};
    for (const char* animal : {"laoshu", "mao", "tuzi"}) ASSERT_TRUE(game->driver().Tap(animal));
    game->driver().Tap(hillAwayFromTheElephant);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());

    ASSERT_TRUE(game->driver().Tap("daxiang"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail") + game->SoundsStarted("pass"), 1);
}
