/*
 * Plays two implementations of stage 9, a game of finding five card pairs against a five-second
 * clock. The first holds its picks in statics of StageMoudel, which outlive a visit, and reloads
 * the scene after a wrong pair or a time-out. The second stays loaded and hides the faces again
 * instead. A test that expects a reload keeps a Ref to the old stage and hands it to
 * UntilReloaded.
 */
#include "stages/001-050/stage_009.h"

#include <array>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "shell/base/scene_names.h"
#include "stages_006_010_fixture.h"

using stages::Stage9;
using stages::Stage9Chongxie;
using stages::StageMoudel;

namespace {

// These strings are parts of object names, so their spelling must match the scene:
// TapPair("there") taps there_a and there_b.
constexpr std::array<const char*, 5> kPairs{"one", "two", "there", "four", "five"};

class Stage9Test : public Stages6To10 {
protected:
    void TapCard(const std::string& card) { ASSERT_TRUE(game->driver().Tap(card)); }
    void TapPair(const std::string& pair) {
        TapCard(pair + "_a");
        TapCard(pair + "_b");
    }
    // The second implementation, entered as stage 9.
    void EnterChongxie(core::PatternNumber mode) {
        // The callback registers the second builder under stage 9's own scene name, so entering by
        // number loads that one.
        Enter(9, mode, [] {
            engine::Engine::Get().scenes().Register(shell::StageScene(9),
                                                    stages::BuildStage9Chongxie);
        });
    }
    // Each found pair shows two faces, so five pairs give 10. Empty entries in images are skipped.
    int FacesShown() {
        int shown = 0;
        for (const auto& face : StageOn<Stage9Chongxie>()->images)
            if (face && face->gameObject()->activeSelf()) ++shown;
        return shown;
    }
};

}  // namespace

// ---- first implementation

TEST_F(Stage9Test, FivePairsInTimePassAndOnlyNewPairsOfTwoCardsCount) {
    Enter(9);
    Stage9* stage = StageOn<Stage9>();
    EXPECT_EQ(game->TextOf("txt"), "5秒");
    // The same card twice is no pair; the second tap picks nothing.
    TapCard("one_a");
    TapCard("one_a");
    // A flag is true while its pick is free. Here one_a holds the first pick and the second is
    // still open, so one_b can complete the pair.
    EXPECT_FALSE(StageMoudel::one);
    EXPECT_TRUE(StageMoudel::two);
    TapCard("one_b");
    EXPECT_EQ(stage->num, 1);
    EXPECT_TRUE(game->IsActive("one"));
    // A pair already found is no match again.
    TapPair("one");
    EXPECT_EQ(stage->num, 1);
    // A pair that earns nothing must still free both picks, or the next tap would not start a new
    // pair.
    EXPECT_TRUE(StageMoudel::one && StageMoudel::two);

    // Starts at 1 because pair "one" is already found; the four others bring num to 5.
    for (size_t p = 1; p < kPairs.size(); ++p) TapPair(kPairs[p]);
    game->Frames(1);
    EXPECT_EQ(stage->num, 5);
    EXPECT_EQ(game->TextOf("txt"), "过关");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    game->Seconds(1.4);
    EXPECT_FALSE(PassDialogOpen());  // this stage's pass waits 1.5 s
    ASSERT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 0.3));
    // The statics live on after the scene, so the pass has to leave them as a new visit needs
    // them.
    EXPECT_TRUE(StageMoudel::one && StageMoudel::two);
    EXPECT_EQ(StageMoudel::onestr, "");
}

TEST_F(Stage9Test, AWrongPairReloadsUncountedAndTheTimeOutReloadsCounted) {
    Enter(9, core::PatternNumber::Challenge);
    // Taken before the wrong pair, because afterwards StageOn would find the reloaded stage. The
    // second round needs a Ref of its own for the same reason.
    engine::Ref<Stage9> first = StageOn<Stage9>();
    TapCard("one_a");
    TapCard("two_a");
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.5);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);  // the cross shows once
    ASSERT_TRUE(UntilReloaded(first));
    EXPECT_EQ(Rongtime(), 0);
    EXPECT_EQ(game->TextOf("txt"), "5秒");
    EXPECT_FALSE(game->IsActive("rong"));

    engine::Ref<Stage9> second = StageOn<Stage9>();
    // Stops just short of the five seconds; the next step then allows up to 0.5 s for the time-out
    // to show.
    game->Seconds(4.8);
    EXPECT_FALSE(game->IsActive("rong"));
    ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 0.5));
    EXPECT_EQ(game->TextOf("txt"), "0秒");
    EXPECT_EQ(Rongtime(), 1);  // counted at once
    ASSERT_TRUE(UntilReloaded(second));
    EXPECT_EQ(Rongtime(), 1);
    game->Frames(1);
    EXPECT_EQ(game->TextOf("txt"), "5秒");
}

// A card picked in a visit left midway stays picked: in the next visit its partner alone
// completes the pair.
TEST_F(Stage9Test, APickOfALeftVisitCarriesIntoTheNext) {
    Enter(9);
    TapCard("one_a");
    RestartFromPause();
    Stage9* visit = StageOn<Stage9>();
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(StageMoudel::onestr, "one_a");
    TapCard("one_b");
    EXPECT_EQ(visit->num, 1);
    EXPECT_TRUE(game->IsActive("one"));
}

// ---- second implementation

TEST_F(Stage9Test, ChongxieClockWaitsForTheFirstPickAndFivePairsPass) {
    EnterChongxie(core::PatternNumber::Puzzle);
    game->Seconds(2);
    EXPECT_EQ(game->TextOf("txt"), "5秒");
    TapCard("one_a");
    EXPECT_EQ(FacesShown(), 0);  // a first pick shows nothing yet
    TapCard("one_a");            // the first pick itself
    // The clock started at the first one_a, so a little over one second takes it from 5 to 4. The
    // repeated tap neither restarted it nor used up the second pick.
    game->Seconds(1.05);
    EXPECT_EQ(game->TextOf("txt"), "4秒");
    TapCard("one_b");
    EXPECT_EQ(FacesShown(), 2);
    TapCard("one_a");  // found cards take no pick
    for (size_t p = 1; p < kPairs.size(); ++p) TapPair(kPairs[p]);
    EXPECT_EQ(FacesShown(), 10);
    EXPECT_EQ(StageOn<Stage9Chongxie>()->num, 5);
    // The tick image1 must appear between 0.45 and 0.55 s after the last pair.
    game->Seconds(0.45);
    EXPECT_FALSE(game->IsActive("image1"));
    game->Seconds(0.1);
    EXPECT_TRUE(game->IsActive("image1"));
    ASSERT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 1.1));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage9Test, ChongxieWrongPairIsCountedTheTimeOutIsNotAndBothHideTheFaces) {
    EnterChongxie(core::PatternNumber::Challenge);
    engine::Ref<Stage9Chongxie> stage = StageOn<Stage9Chongxie>();
    // One pair is found first so that the wrong pair has progress to wipe out: num falls from 1 to
    // 0 at once, while two faces stay up until the delay ends.
    TapPair("one");
    TapCard("two_a");
    TapCard("there_a");
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(game->IsActive("image2"));
    EXPECT_EQ(stage->num, 0);
    EXPECT_EQ(FacesShown(), 2);
    game->Seconds(0.85);
    EXPECT_EQ(FacesShown(), 0);
    EXPECT_FALSE(game->IsActive("image2"));
    EXPECT_EQ(game->TextOf("txt"), "5秒");
    game->Seconds(2);
    EXPECT_EQ(game->TextOf("txt"), "5秒");  // stopped until the next pick

    TapPair("two");
    // The clock runs again from the first pick of this pair, so 4.6 s is still in time.
    game->Seconds(4.6);
    EXPECT_FALSE(game->IsActive("image2"));
    ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("image2"); }, 1));
    EXPECT_EQ(game->TextOf("txt"), "5秒");
    game->Seconds(0.85);
    EXPECT_EQ(FacesShown(), 0);
    // The 1 is from the wrong pair above; the time-out added nothing.
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(stage);  // never reloads
}
