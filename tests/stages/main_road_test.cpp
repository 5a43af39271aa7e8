#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/user_data.h"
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

// A player who has unlocked every stage: the whole list is open, turning its pages reaches the
// last one, stage 147 opens from its tile there, and passing it ends the puzzle mode on the list.
TEST(MainRoad, WithEveryStageUnlockedTheLastPageOpensStage147WhosePassEndsTheMode) {
    harness::Game game;
    ASSERT_TRUE(game.UntilMenu());
    core::UserData::Instance().maxLevel = shell::kStageCount;
    core::UserData::Instance().SaveData();
    game.Restart();  // a later launch reads the stored progress
    ASSERT_TRUE(game.UntilMenu());
    game.Frames(1);
    ASSERT_TRUE(game->Tap("StartButton"));
    game.Seconds(1);
    ASSERT_EQ(game.ActiveScreens(), Screens{"LevelPanel"});
    std::vector<int> locked;
    for (int stage = 1; stage <= shell::kStageCount; ++stage) {
        shell::LevelItem* item = Item(game, stage);
        if (!item || item->IsLocked || item->lockObject->activeSelf()) locked.push_back(stage);
    }
    EXPECT_EQ(locked, std::vector<int>{});

    ASSERT_FALSE(OnScreen(game, shell::kStageCount)) << "the list opens on its first page";
    for (int page = 1; page < 10 && !OnScreen(game, shell::kStageCount); ++page) {
        game->Drag(engine::Vec2{360, 800}, engine::Vec2{360, 500});  // finger up: later stages
        game.Seconds(0.5);
    }
    ASSERT_TRUE(OnScreen(game, shell::kStageCount));
    ASSERT_TRUE(game->Tap("LevelItem147"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsSceneLoaded(shell::StageScene(147)); }, 3));
    game.Frames(2);
    EXPECT_EQ(game.TextOf("LevelNumberTextTop"), "第147关");

    // The heart arrow strikes, then the final button.
    ASSERT_TRUE(game->Drag("xin", "qiu_0"));
    ASSERT_TRUE(game->Tap("qiu_2"));
    game.Seconds(1);
    ASSERT_TRUE(game->Tap("Enter"));
    ASSERT_TRUE(PassDialogOpen(game));
    EXPECT_EQ(game.StoredUserInt("MaxLevel"), shell::kStageCount);
    ASSERT_TRUE(game->Tap("Nextbtn"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsSceneLoaded(shell::kMenuScene); }, 3));
    game.Frames(2);
    EXPECT_EQ(game.ActiveScreens(), (Screens{"HomePanel", "LevelPanel"}));  // the list on top
    EXPECT_EQ(game.StoredUserInt("Levelindex"), shell::kStageCount);
}
