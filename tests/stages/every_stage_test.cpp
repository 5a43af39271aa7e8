#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/hint_row.h"
#include "core/level_row.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "engine/object.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "shell/menu/level_item.h"
#include "shell/modes/challenge_main.h"

using core::PatternNumber;
using shell::ChallengeMain;
using shell::kStageCount;

namespace {

std::string Named(int stage) {
    return "stage " + std::to_string(stage);
}

// A challenge run whose first step plays `stage`, the other steps the stages that follow it in
// the pool of all 147.
ChallengeMain::Draw RunOpeningWith(int stage, const std::vector<int>& pool) {
    ChallengeMain::Draw run{};
    auto at = std::find(pool.begin(), pool.end(), stage);
    for (size_t k = 0; k < run.size(); ++k)
        run[k] = pool[(static_cast<size_t>(at - pool.begin()) + k) % pool.size()];
    return run;
}

// The game at the menu for a player who has unlocked every stage.
class EveryStage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.UntilMenu());
        user().maxLevel = kStageCount;
        user().SaveData();
    }
    static core::UserData& user() { return core::UserData::Instance(); }

    // Steps until the play scene holds stage `stage`'s scene.
    bool Opened(int stage) {
        const std::string scene = shell::StageScene(stage);
        return game.StepUntil(
            [&] { return game.IsSceneLoaded(shell::kPlayScene) && game.IsSceneLoaded(scene); }, 2);
    }
    shell::LevelItem* Tile(int stage) {
        engine::Object* o = game.Find("LevelItem" + std::to_string(stage));
        return o ? o->GetComponent<shell::LevelItem>() : nullptr;
    }

    harness::Game game;
};

}  // namespace

TEST_F(EveryStage, HasALevelRowAndThreeHints) {
    ASSERT_TRUE(game.EnterStage(1));  // the play scene reads both tables
    core::TableManager& tables = core::TableManager::Instance();
    ASSERT_TRUE(game.StepUntil([&] { return tables.IsLoaded() && tables.IsHintLoaded(); }, 2));
    ASSERT_TRUE(tables.LevelTable() && tables.HintTable());
    for (int stage = 1; stage <= kStageCount; ++stage) {
        EXPECT_NE(tables.LevelTable()->GetRow(stage), nullptr)
            << Named(stage) << " has no row in the level table";
        const core::HintRow* hints = tables.HintTable()->GetRow(stage);
        if (!hints) {
            ADD_FAILURE() << Named(stage) << " has no row in the hint table";
            continue;
        }
        for (const std::string* hint : {&hints->HintOne, &hints->HintTwo, &hints->HintThree})
            EXPECT_FALSE(hint->empty()) << Named(stage) << " lacks one of its three hints";
    }
}

// Each stage's tile, on the page the list opens at for the current stage, opens the stage.
TEST_F(EveryStage, OpensFromItsTileInTheStageList) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        SCOPED_TRACE(Named(stage));
        user().patternNumber = PatternNumber::Puzzle;
        user().levelIndex = stage;
        ASSERT_TRUE(game.LoadScene(shell::kMenuScene));
        game.Seconds(0.6);  // the list settles on the current stage's page
        ASSERT_TRUE(game.IsActive("LevelPanel"));
        shell::LevelItem* tile = Tile(stage);
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->IsLocked);
        user().levelIndex = 0;  // the tap is what chooses the stage
        ASSERT_TRUE(game->Tap("LevelItem" + std::to_string(stage)));
        EXPECT_TRUE(Opened(stage)) << Named(stage) << " does not open from its tile";
        EXPECT_EQ(game.TextOf("LevelNumberTextTop"), "第" + std::to_string(stage) + "关");
    }
}

// Every stage but the four a challenge never draws is in the pool of the result screen's try
// again (ChallengeDraw shows that each of them turns up), and opens as a run's drawn stage.
TEST_F(EveryStage, OpensWhenAChallengeRunDrawsIt) {
    const std::vector<int> pool = ChallengeMain::Pool(ChallengeMain::kRetryPoolTop);
    std::vector<int> neverDrawn;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        SCOPED_TRACE(Named(stage));
        if (std::find(pool.begin(), pool.end(), stage) == pool.end()) {
            neverDrawn.push_back(stage);
            continue;
        }
        user().patternNumber = PatternNumber::Challenge;
        ChallengeMain::StartRun(RunOpeningWith(stage, pool));
        ASSERT_TRUE(game.LoadScene(shell::kPlayScene));
        EXPECT_TRUE(Opened(stage)) << Named(stage) << " does not open as a drawn stage";
        EXPECT_EQ(game.TextOf("LevelNumberTextBottom"), "1/30");
    }
    EXPECT_EQ(neverDrawn, (std::vector<int>{20, 30, 52, 54}));
}
