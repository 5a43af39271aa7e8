#include "engine/object.h"
#include "stages/common/pointer_drag.h"
#include "stages_085_089_fixture.h"

namespace {

class Stage89Play : public Stage85To89Play {
protected:
    // The card dragged onto a gap and let go there.
    void DropCardIn(const char* slot) {
        ASSERT_TRUE(game->driver().Drag("piece", slot));
        game->Frames(3);
    }
    // A tap on the gap's rim, beside the card it may hold.
    void TapSlotRim(const char* slot) {
        game->driver().Tap(game->ScreenPoint(slot) + engine::Vec2{0, -55});
    }
    std::string Holder() {
        engine::Object* card = game->Find("piece");
        return card && card->parent() ? card->parent()->name() : "";
    }
    bool CardAt(engine::Vec3 where) {
        return stages::SamePosition(game->WorldPosition("piece"), where);
    }
};

}  // namespace

// The card dropped into the first gap sits there as its child; a tap on it passes.
TEST_F(Stage89Play, TheCardInTheFirstGapPassesWhenTapped) {
    Enter(89);
    DropCardIn("1");
    EXPECT_EQ(Holder(), "1");
    EXPECT_TRUE(CardAt(game->WorldPosition("1")));
    game->Seconds(0.5);  // the card stays in the gap, its contact with it kept
    ASSERT_TRUE(game->driver().Tap("piece"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Whichever gap holds the card, a tap on that gap passes.
TEST_F(Stage89Play, ATapOnAnyGapHoldingTheCardPasses) {
    for (const char* slot : {"1", "3", "5"}) {
        SCOPED_TRACE(slot);
        Enter(89);
        DropCardIn(slot);
        TapSlotRim(slot);
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// In another gap a tap on the card is a wrong try, counted in the challenge: the card goes back
// to its start but stays that gap's child, so a tap on the card then does nothing and a tap on
// that gap passes.
TEST_F(Stage89Play, TheCardTappedInAnotherGapFailsAndStaysThatGapsChild) {
    Enter(89, Mode::Challenge);
    const engine::Vec3 start = game->WorldPosition("piece");
    DropCardIn("3");
    ASSERT_TRUE(game->driver().Tap("piece"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_TRUE(CardAt(start));
    EXPECT_EQ(Holder(), "3");

    ASSERT_TRUE(game->driver().Tap("piece"));
    game->Seconds(0.3);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(game->IsActive("yes"));
    TapSlotRim("3");
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A tap on an empty gap is a wrong try. With the card in the first gap, the card also leaves
// that gap and lies at its start in the row again.
TEST_F(Stage89Play, ATapOnAnEmptyGapFails) {
    Enter(89);
    const engine::Vec3 start = game->WorldPosition("piece");
    EXPECT_EQ(Holder(), "row");
    DropCardIn("1");
    TapSlotRim("5");
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0);
    EXPECT_TRUE(CardAt(start));
    EXPECT_EQ(Holder(), "row");
    EXPECT_FALSE(game->IsActive("yes"));
}

// Let go away from every gap, the card goes back to its start; taken out of its gap, too, and a
// tap on it then does nothing.
TEST_F(Stage89Play, LetGoAwayFromTheGapsTheCardGoesBack) {
    Enter(89);
    const engine::Vec3 start = game->WorldPosition("piece");
    ASSERT_TRUE(DropAt("piece", {360, 1000}));
    game->Frames(2);
    EXPECT_TRUE(CardAt(start));

    DropCardIn("1");
    ASSERT_TRUE(game->driver().Drag("piece", "Tip"));
    game->Frames(3);
    EXPECT_TRUE(CardAt(start));
    ASSERT_TRUE(game->driver().Tap("piece"));
    game->Seconds(0.3);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
}
