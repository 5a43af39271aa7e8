#include <memory>

#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "shell/base/scene_names.h"
#include "stages/101-147/stage_125.h"
#include "stages_123_126_fixture.h"

using stages::Stage125;

namespace {

// The extra button, on the play screen around the stage.
constexpr const char* kButton = "Stage125Main/butt";
constexpr double kCountdown = 3.5;  // seconds before the race starts
constexpr int kEnoughTaps = 60;     // more than the rabbit needs to reach the line

class Stage125Play : public Stages123To126 {
protected:
    float X(const char* name) { return game->Find(name)->transform().position().x; }

    // Taps the run button until the tick shows or `kEnoughTaps` have been made.
    void RunTheRabbit() {
        for (int i = 0; i < kEnoughTaps && !game->IsActive("game1"); ++i)
            ASSERT_TRUE(game->driver().Tap("pao"));
    }
};

}  // namespace

// The button beside the stage stops the tortoise before it starts; the rabbit cannot move
// during the countdown, and then taps carry it over the line first, which passes.
TEST_F(Stage125Play, TheButtonBesideTheStageStopsTheTortoiseAndTheRabbitWins) {
    Enter(125);
    const float rabbitStart = X("tuzi");
    const float tortoiseStart = X("wugui");
    EXPECT_TRUE(game->IsActive("daoshu3"));
    ASSERT_TRUE(game->driver().Tap("pao"));
    EXPECT_FLOAT_EQ(X("tuzi"), rabbitStart);

    ASSERT_TRUE(game->driver().Tap(kButton));
    game->Frames(1);
    EXPECT_FALSE(game->IsActive(kButton));
    EXPECT_EQ(Stage125::num, 1);
    game->Seconds(kCountdown + 0.5);
    EXPECT_FLOAT_EQ(X("wugui"), tortoiseStart);

    RunTheRabbit();
    EXPECT_TRUE(game->IsActive("game1"));
    EXPECT_FALSE(game->IsActive("game2"));
    const float atTheLine = X("tuzi");
    ASSERT_TRUE(game->driver().Tap("pao"));
    EXPECT_FLOAT_EQ(X("tuzi"), atTheLine) << "the rabbit stops at the verdict";
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Stage125::num, 1);
    EXPECT_FALSE(game->IsActive(kButton));
}

// Left running, the tortoise wins: a wrong try, counted in the challenge, after which both
// racers are back at the start and the countdown runs again. The button, never pressed, stays
// shown, and pressed in the new countdown it still lets the rabbit win.
TEST_F(Stage125Play, TheTortoiseFirstIsAWrongTryAndTheRaceStartsAgain) {
    Enter(125, Mode::Challenge);
    const float rabbitStart = X("tuzi");
    const float tortoiseStart = X("wugui");
    ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("game2"); }, kCountdown + 4));
    EXPECT_FALSE(game->IsActive("game1"));
    EXPECT_TRUE(game->IsActive(kButton));

    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_FLOAT_EQ(X("tuzi"), rabbitStart);
    EXPECT_FLOAT_EQ(X("wugui"), tortoiseStart);
    EXPECT_TRUE(game->IsActive("daoshu3"));

    ASSERT_TRUE(game->driver().Tap(kButton));
    game->Seconds(kCountdown + 0.2);
    RunTheRabbit();
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 1);
}

// The tortoise steps each frame, not by the frame's time: with the pause screen holding scaled
// time at 0, it keeps running.
TEST_F(Stage125Play, TheTortoiseKeepsRunningWhileTimeStandsStill) {
    Enter(125);
    game->Seconds(kCountdown + 0.2);
    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    game->Frames(2);
    ASSERT_EQ(engine::Engine::Get().time().timeScale, 0);
    const float before = X("wugui");
    game->Frames(10);
    EXPECT_NEAR(X("wugui") - before, 10 * stages::Stage125Crotral::kTortoiseStep, 1e-3);
}

// A press left over from an earlier visit in this process is cleared when the race first runs.
TEST_F(Stage125Play, APressLeftFromAnEarlierVisitIsCleared) {
    Stage125::num = 1;
    Enter(125);
    EXPECT_EQ(Stage125::num, 0);
    EXPECT_TRUE(game->IsActive(kButton));
}

// The button shows only with stage 125 stored as current, in the puzzle and challenge modes:
// not in another stage, and never in the word modes, which share the play screen.
TEST_F(Stage125Play, TheButtonShowsOnlyWithStage125InAStageMode) {
    Enter(124);
    ASSERT_TRUE(game->IsActive("Stage125Main"));
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive(kButton));

    for (Mode mode : {Mode::Riddle, Mode::Idiom}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EnterWordModeOver(125, mode);
        ASSERT_TRUE(game->IsActive("Stage125Main"));
        EXPECT_FALSE(game->IsActive(kButton));
    }
}
