#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "first_stages_moves.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "shell/menu/level_item.h"

namespace {

using Screens = std::vector<std::string>;

shell::LevelItem* Item(harness::Game& game, int stage) {
    engine::Object* o = game.Find("LevelItem" + std::to_string(stage));
    return o ? o->GetComponent<shell::LevelItem>() : nullptr;
}

// Whether a player sees the item: its centre inside the screen.
bool OnScreen(harness::Game& game, int stage) {
    engine::Vec2 p = game.ScreenPoint("LevelItem" + std::to_string(stage));
    return p.x > 0 && p.x < 720 && p.y > 0 && p.y < 1280;
}

bool PassDialogOpen(harness::Game& game) {
    return game.StepUntil([&] { return game.IsActive("PassPanel"); }, 4);
}

}  // namespace

// A new player: launch, home screen, the stage list, stages 1 to 5 one after another by the
// pass dialog's Next, quit; the next launch finds stage 6 open.
TEST(MainRoad, FromLaunchThroughTheFirstFiveStagesAndBackAfterARestart) {
    harness::Game game;
    ASSERT_TRUE(game.UntilMenu());
    game.Frames(1);
    EXPECT_EQ(game.ActiveScreens(), Screens{"HomePanel"});

    ASSERT_TRUE(game->Tap("StartButton"));
    game.Frames(5);
    ASSERT_EQ(game.ActiveScreens(), Screens{"LevelPanel"});
    ASSERT_NE(Item(game, 2), nullptr);
    EXPECT_TRUE(Item(game, 2)->IsLocked);
    ASSERT_TRUE(game->Tap("LevelItem1"));

    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const std::string scene = shell::StageScene(stage);
        ASSERT_TRUE(game.StepUntil([&] { return game.IsSceneLoaded(scene); }, 3));
        game.Frames(2);
        EXPECT_EQ(game.TextOf("LevelNumberTextTop"), "第" + std::to_string(stage) + "关");
        ASSERT_TRUE(first_stages::SolveStage(game, stage));
        ASSERT_TRUE(PassDialogOpen(game));
        EXPECT_EQ(game.StoredUserInt("MaxLevel"), stage + 1);
        if (stage < 5) {
            ASSERT_TRUE(game->Tap("Nextbtn"));
        }
    }
    EXPECT_EQ(game.StoredUserInt("Levelindex"), 5);

    game.Restart(/*quitFirst=*/true);
    ASSERT_TRUE(game.UntilMenu());
    game.Frames(1);
    EXPECT_EQ(game.ActiveScreens(), Screens{"HomePanel"});
    ASSERT_TRUE(game->Tap("StartButton"));
    game.Seconds(1);  // the list settles on its opening position
    ASSERT_EQ(game.ActiveScreens(), Screens{"LevelPanel"});
    for (int stage : {5, 6}) {
        SCOPED_TRACE(stage);
        ASSERT_NE(Item(game, stage), nullptr);
        EXPECT_FALSE(Item(game, stage)->IsLocked);
        EXPECT_FALSE(Item(game, stage)->lockObject->activeSelf());
        EXPECT_TRUE(OnScreen(game, stage)) << "the list opens on the page the player left";
    }
    EXPECT_TRUE(Item(game, 7)->IsLocked);
    EXPECT_EQ(game.StoredUserInt("Levelindex"), 5);
}
