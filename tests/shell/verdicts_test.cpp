/*
 * Tests stages that declare their verdicts as a constant table instead of writing the pass and
 * wrong steps by hand. DeclaredStage varies how a wrong try counts and what follows it, and
 * ImageMarked uses UI pictures as marks. Enter registers one such class as the scene of the test
 * stage, boots a game into it and clears the class's counters. The tests then tap the stage's
 * buttons and compare hooks, marks and the challenge's count before and after the declared delays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game_harness.h"
#include "shell/challenge_main.h"
#include "shell/scene_names.h"
#include "stages/common/stage.h"

using core::PatternNumber;
using shell::ChallengeMain;

namespace {

constexpr int kStage = 9;

// A stage whose verdicts are declared for each form of wrong try; it counts its hooks.
template <stages::WrongCount Count, stages::AfterWrong Then>
class DeclaredStage : public stages::Stage<DeclaredStage<Count, Then>> {
public:
    engine::Ref<engine::Object> pass, error;
    // The table names the mark fields by member pointer and the delayed steps by string. Count and
    // Then come from the template arguments, so each combination is a separate stage class with a
    // table of its own.
    static constexpr stages::Verdicts<DeclaredStage> kVerdicts{.tick = &DeclaredStage::pass,
                                                               .cross = &DeclaredStage::error,
                                                               .pass = "Later",
                                                               .passDelay = 0.5f,
                                                               .wrong = "SetAct",
                                                               .count = Count,
                                                               .then = Then};
    // Each instantiation has its own copy of these counters, so Delayed, AtOnce, Never and Restart
    // do not disturb one another. Being static, they also survive a reload of the stage.
    static inline int passed = 0, resets = 0, builds = 0;

    // The base class depends on the template arguments, so its members are found only through
    // this->. ImageMarked below is no template and calls PassVerdict directly.
    void Right() { this->PassVerdict(); }
    void Wrong() { this->WrongVerdict(); }
    void AfterPass() { ++passed; }
    void ResetAfterWrong() { ++resets; }

    static void Build(engine::Scene&) {
        ++builds;
        stages::StageFrame frame = stages::BuildStageFrame();
        // Adding the component through the frame also fills its mark fields from the table, so
        // nothing is assigned by hand here.
        auto* stage = frame.Add<DeclaredStage>();
        engine::Object* ui = kit::AddCanvas("TestCanvas", kit::kOrderStageUI);
        kit::AddButton(ui, "Right", "对", {-200, -300})->onClick.AddListener(stage, &DeclaredStage::Right);
        kit::AddButton(ui, "Wrong", "错", {200, -300})->onClick.AddListener(stage, &DeclaredStage::Wrong);
    }
};

template <class S>
std::unique_ptr<harness::Game> Enter(PatternNumber mode) {
    harness::Options options;
    options.afterBoot = [] {
        engine::Engine::Get().scenes().Register(shell::StageScene(kStage), &S::Build);
    };
    auto game = std::make_unique<harness::Game>(options);
    // The checks are EXPECT because gtest's ASSERT macros return without a value, which a function
    // returning the game cannot do.
    EXPECT_TRUE(game->UntilMenu());
    ChallengeMain::Rongtime = 0;
    ChallengeMain::Level = 1;
    ChallengeMain::ChallengeCollections = std::vector<int>(30, kStage);
    EXPECT_TRUE(game->EnterStage(kStage, mode));
    game->Frames(1);
    // Cleared last, after the first build has been counted, so a later builds of 1 means one
    // reload.
    S::passed = S::resets = S::builds = 0;
    return game;
}

// A stage whose mark fields hold the marks' Image: its frame makes them UI pictures. Its answer
// button lies under the marks.
class ImageMarked : public stages::Stage<ImageMarked> {
public:
    engine::Ref<engine::Image> image1, image2;
    // Only the marks are given, so the pass delay, the method names and the wrong-try handling
    // keep their defaults.
    static constexpr stages::Verdicts<ImageMarked, engine::Image> kVerdicts{
        .tick = &ImageMarked::image1, .cross = &ImageMarked::image2};
    static inline int passed = 0, resets = 0, builds = 0;

    void Right() { PassVerdict(); }

    static void Build(engine::Scene&) {
        stages::StageFrame frame =
            stages::BuildStageFrame("", {0, 1.5f, 0}, stages::MarkForm::Image);
        auto* stage = frame.Add<ImageMarked>();
        engine::Object* ui = kit::AddCanvas("TestCanvas", kit::kOrderStageUI);
        // The button at 150 canvas units and the marks at 1.5 world units fall on the same spot,
        // which the tap-through test relies on.
        kit::AddButton(ui, "Right", "对", {0, 150})->onClick.AddListener(stage, &ImageMarked::Right);
    }
};

using Delayed = DeclaredStage<stages::WrongCount::Delayed, stages::AfterWrong::Reset>;
using AtOnce = DeclaredStage<stages::WrongCount::AtOnce, stages::AfterWrong::Reset>;
using Never = DeclaredStage<stages::WrongCount::Never, stages::AfterWrong::Reset>;
using Restart = DeclaredStage<stages::WrongCount::Delayed, stages::AfterWrong::Restart>;

}  // namespace

TEST(DeclaredVerdicts, TheFrameFillsTheMarksAndThePassRunsItsNamedMethodAfterItsDelay) {
    auto game = Enter<Delayed>(PatternNumber::Puzzle);
    auto* stage = game->Find("bg")->GetComponent<Delayed>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->pass && stage->error);
    EXPECT_EQ(stage->pass->name(), "yes");
    EXPECT_EQ(stage->error->name(), "rong");
    ASSERT_TRUE(game->driver().Tap("Right"));
    EXPECT_TRUE(game->IsActive("yes"));
    // The declared delay is 0.5 seconds: at 0.4 the hook must not have run, and at 0.6 it must
    // have run once.
    game->Seconds(0.4);
    EXPECT_EQ(Delayed::passed, 0);
    game->Seconds(0.2);
    EXPECT_EQ(Delayed::passed, 1);
    EXPECT_TRUE(game->IsActive("PassPanel"));
}

TEST(DeclaredVerdicts, AWrongTryCountsWhereItIsDeclaredToAndTheStageSetsItselfBack) {
    struct Case {
        // Each stage class has its own Enter and its own counter, so a case carries pointers to
        // both and one loop can serve different types.
        std::unique_ptr<harness::Game> (*enter)(PatternNumber);
        int* resets;
        int atTheCross, afterTheDelay;
    };
    // Delayed counts 0 when the cross appears and 1 after the delay, AtOnce counts 1 straight away
    // and stays there, and Never stays at 0.
    for (const Case& c : {Case{&Enter<Delayed>, &Delayed::resets, 0, 1},
                          Case{&Enter<AtOnce>, &AtOnce::resets, 1, 1},
                          Case{&Enter<Never>, &Never::resets, 0, 0}}) {
        auto game = c.enter(PatternNumber::Challenge);
        ASSERT_TRUE(game->driver().Tap("Wrong"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, c.atTheCross);
        game->Seconds(0.85);
        EXPECT_EQ(ChallengeMain::Rongtime, c.afterTheDelay);
        EXPECT_FALSE(game->IsActive("rong"));
        // The stage sets itself back once however the try is counted, even when it is not counted
        // at all.
        EXPECT_EQ(*c.resets, 1);
    }
}

TEST(DeclaredVerdicts, ARestartAfterAWrongTryReloadsTheStage) {
    auto game = Enter<Restart>(PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("Wrong"));
    game->Seconds(0.85);
    // The delay ends within the 0.85 seconds; the extra frames give the reload time to finish
    // before the build count is read.
    game->Frames(3);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    // The reset hook runs before a restart as well, and its static count outlives the old copy of
    // the stage.
    EXPECT_EQ(Restart::resets, 1);
    EXPECT_EQ(Restart::builds, 1);
    EXPECT_FALSE(game->IsActive("rong"));
}

TEST(DeclaredVerdicts, ImageMarksAreUiPicturesThatPopAndLetTapsThrough) {
    auto game = Enter<ImageMarked>(PatternNumber::Puzzle);
    auto* stage = game->Find("bg")->GetComponent<ImageMarked>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->image1 && stage->image2);
    EXPECT_EQ(stage->image1->gameObject()->name(), "yes");
    EXPECT_EQ(stage->image2->gameObject()->name(), "rong");
    EXPECT_FALSE(stage->image1->gameObject()->activeSelf());
    ASSERT_TRUE(game->driver().Tap("Right"));
    EXPECT_TRUE(game->IsActive("yes"));
    // Lets the pop finish, so the position read next is the resting place and not a point on the
    // way.
    game->Seconds(0.3);
    const engine::Vec3 settled = game->WorldPosition("yes");
    EXPECT_NEAR(settled.x, 0, 1e-4);
    EXPECT_NEAR(settled.y, 1.5, 1e-4);
    // The shown tick lies over the button; the tap still reaches it.
    ASSERT_TRUE(game->driver().Tap("Right"));
    // The second sound shows that the second tap reached the handler; a picture that caught the
    // tap would leave the count at 1.
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
}
