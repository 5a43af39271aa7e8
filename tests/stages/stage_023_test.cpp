/*
 * Drags items onto the person of stage 23: the bag passes and sets her walking, while any of the
 * three other items shows the cross and returns to its place. Walking is governed by the static
 * flag Stage23Move::move, which is shared between visits and must therefore be false again when a
 * new one begins.
 */
#include "stages/001-050/stage_023.h"
#include "stages_021_025_fixture.h"

using stages::Stage23Move;

namespace {

class Stage23Play : public Stage21To25Play {
protected:
    stages::Stage23* PersonStage() {
        engine::Object* person = game->Find("person");
        return person ? person->GetComponent<stages::Stage23>() : nullptr;
    }
};

}  // namespace

TEST_F(Stage23Play, TheBagOnHerPassesAndSheWalksOffWithIt) {
    Enter(23);
    const engine::Vec3 start = game->WorldPosition("person");
    ASSERT_TRUE(DropOn("bao", "person"));
    EXPECT_TRUE(game->IsActive("yes"));
    ASSERT_TRUE(game->Find("bao")->parent());
    EXPECT_EQ(game->Find("bao")->parent()->name(), "person");
    // The flag is set by the drop itself, well before the pass dialog opens.
    EXPECT_TRUE(Stage23Move::move);

    game->Seconds(0.3);
    const engine::Vec3 walked = game->WorldPosition("person");
    EXPECT_GT(walked.x, start.x + 0.5f);
    EXPECT_NEAR(game->WorldPosition("image").x, walked.x, 1e-3f) << "her picture walks along";
    EXPECT_EQ(game->SpriteOf("image"), "Stage23/an2");
    game->Seconds(0.2);
    EXPECT_EQ(game->SpriteOf("image"), "Stage23/an3");

    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_FALSE(Stage23Move::move) << "she stops at the pass";
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage23Play, AWrongItemJumpsBackToItsOwnPlace) {
    struct Case {
        const char* item;
        double delay;
    };
    // The delay is how long the cross stays, in seconds, and it is shorter for the car.
    for (const Case& c : {Case{"money", 1.0}, Case{"zuan", 1.0}, Case{"car", 0.8}}) {
        SCOPED_TRACE(c.item);
        Enter(23, Mode::Challenge);
        const engine::Vec3 home = game->WorldPosition(c.item);
        ASSERT_TRUE(DropOn(c.item, "person"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_LT(engine::Vec3::Distance(game->WorldPosition(c.item), home), 1e-3f);
        EXPECT_FALSE(Stage23Move::move);
        // The drop took a few frames already.
        game->Seconds(c.delay - 0.15);
        // For a delay of 1.0 the waits are 0.85 and 0.15 seconds. The cross must outlast the first
        // and be gone after the second, and the try is counted only as it goes.
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 0);
        game->Seconds(0.15);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 1);
        // Still open: the bag passes.
        ASSERT_TRUE(DropOn("bao", "person"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// Restarted between the bag's drop and the pass, the fresh visit's person stands still until
// her own bag arrives.
TEST_F(Stage23Play, AVisitLeftWhileSheWalksLeavesTheNextOneStanding) {
    Enter(23);
    ASSERT_TRUE(DropOn("bao", "person"));
    ASSERT_TRUE(Stage23Move::move);
    // Holds the old visit's component weakly enough to read false once it is destroyed.
    engine::Ref<stages::Stage23> visit = PersonStage();
    RestartFromPause();
    // Waits for both halves of the change, the old component gone and a new one found; otherwise
    // the checks could still measure the person who was walking.
    ASSERT_TRUE(game->StepUntil([&] { return !visit && PersonStage(); }, 3));
    game->Frames(2);
    // Measured in the new visit, so half a second without movement shows that the earlier walk did
    // not carry over.
    const engine::Vec3 start = game->WorldPosition("person");
    game->Seconds(0.5);
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("person"), start), 1e-3f);
    EXPECT_FALSE(Stage23Move::move);
    EXPECT_FALSE(PassDialogOpen());

    ASSERT_TRUE(DropOn("bao", "person"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
