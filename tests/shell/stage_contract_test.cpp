/*
 * Checks the shared stage contract from the outside: how the tick pops, how a wrong try is
 * counted, and what a restart or removal does to calls still pending. Enter boots a new game
 * straight into one stage, and the tests then press its buttons or schedule its methods by name.
 * The counters they read, ChallengeMain::Rongtime and TestStage::builds, are static and outlive a
 * game, so Enter clears both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "shell/modes/challenge_main.h"
#include "stages/common/stage_contract.h"
#include "test_stage.h"

using core::PatternNumber;
using shell::ChallengeMain;

namespace {

constexpr int kStage = 9;
constexpr float kNear = 1e-4f;

// The game in the play scene on the test stage.
class StageContract : public ::testing::Test {
protected:
    void Enter(PatternNumber mode) {
        harness::Options options;
        options.afterBoot = [] { RegisterTestStage(kStage); };
        // Assigning the new pointer alone would build the second game while the first still lived,
        // since the old one is destroyed only after make_unique returns.
        game.reset();  // one game at a time
        game = std::make_unique<harness::Game>(options);
        ASSERT_TRUE(game->UntilMenu());
        // These are set before EnterStage so that the challenge starts with no wrong tries and
        // finds kStage at whichever position it looks up.
        ChallengeMain::Rongtime = 0;
        ChallengeMain::Level = 1;
        ChallengeMain::ChallengeCollections = std::vector<int>(30, kStage);
        ASSERT_TRUE(game->EnterStage(kStage, mode));
        game->Frames(1);
        // Cleared after the first load, so a later value of 1 means exactly one reload.
        TestStage::builds = 0;
    }
    TestStage* stage() {
        engine::Object* bg = game->Find("bg");
        return bg ? bg->GetComponent<TestStage>() : nullptr;
    }
    engine::Vec3 Scale(const char* name) {
        engine::Object* o = game->Find(name);
        return o ? o->transform().localScale() : engine::Vec3{};
    }

    std::unique_ptr<harness::Game> game;
};

}  // namespace

TEST_F(StageContract, TheTickPopsFromTheCentreAndSettlesOnItsPlaceWithItsSound) {
    Enter(PatternNumber::Puzzle);
    ASSERT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Press("TestSolve"));
    game->driver().Release();
    ASSERT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    // One frame of the pop has run: big, near the centre, on its way back.
    EXPECT_GT(Scale("yes").x, 2.0f);
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("yes"), {0, 0, 0}), 1.0f);

    // A quarter of a second is enough for the pop to end. The target (1.5, 2.0, 0) is the tick
    // position BuildTestStage hands to the frame.
    game->Seconds(0.25);
    EXPECT_NEAR(Scale("yes").x, 1.0f, kNear);
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("yes"), {1.5f, 2.0f, 0}), kNear);
}

TEST_F(StageContract, ASecondPopWithinItsTimeSettlesWhereTheFirstHadBroughtTheMark) {
    Enter(PatternNumber::Puzzle);
    ASSERT_TRUE(game->driver().Tap("TestSolve"));
    // The second press comes while the first pop is still moving, so the new pop takes the mark's
    // position of that moment as its resting place.
    game->Seconds(0.05);
    ASSERT_TRUE(game->driver().Press("TestSolve"));
    engine::Vec3 midway = game->WorldPosition("yes");
    game->driver().Release();
    game->Seconds(0.3);
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("yes"), midway), kNear);
    // Guards the check above: had the mark already been home, settling at midway would prove
    // nothing.
    EXPECT_GT(engine::Vec3::Distance(midway, {1.5f, 2.0f, 0}), 0.1f);
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
}

TEST_F(StageContract, AWrongTryCountsInTheChallengeOnlyAndHidesTheCross) {
    // The stage calls WrongTryCount in both modes; the contract has to leave Rongtime at 0 outside
    // the challenge.
    for (PatternNumber mode : {PatternNumber::Puzzle, PatternNumber::Challenge}) {
        Enter(mode);
        ASSERT_TRUE(game->driver().Tap("TestMiss"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, mode == PatternNumber::Challenge ? 1 : 0);
    }
}

TEST_F(StageContract, StageRestartReloadsAFreshCopyOfTheCurrentStage) {
    Enter(PatternNumber::Challenge);
    engine::Ref<TestStage> old = stage();
    ASSERT_TRUE(game->driver().Tap("TestRestart"));
    game->Seconds(1);
    EXPECT_FALSE(old);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(TestStage::builds, 1);
    EXPECT_EQ(engine::FindAll("bg").size(), 1u);
    EXPECT_FALSE(game->IsActive("rong"));  // the cross went with the old copy
    EXPECT_TRUE(game->IsActive("GamePanel"));
    // The restart path counts its wrong try too, once, before the stage is unloaded.
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_TRUE(game->IsSceneLoaded(shell::StageScene(kStage)));
}

TEST_F(StageContract, AStageBeingRemovedNeitherRestartsNorCountsAgain) {
    Enter(PatternNumber::Challenge);
    // Two restarts due in the same frame: the first removes the stage, the second must not
    // count a second wrong try or load a second copy.
    stage()->Invoke("Restart", 0.5f);
    stage()->Invoke("Restart", 0.5f);
    game->Seconds(1);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_EQ(TestStage::builds, 1);
    EXPECT_EQ(engine::FindAll("bg").size(), 1u);
}

TEST_F(StageContract, RemovingAStageDropsItsPendingCallsAndTweens) {
    Enter(PatternNumber::Puzzle);
    ASSERT_TRUE(game->driver().Tap("TestSolve"));  // "Succed" is due in a second
    // Unloads the scene directly while the pass is pending. The 1.5 seconds then run past its due
    // time, and a surviving call would open the pass dialog.
    engine::Engine::Get().scenes().UnloadScene(shell::StageScene(kStage));
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("PassPanel"));
    EXPECT_FALSE(game->IsSceneLoaded(shell::StageScene(kStage)));
}
