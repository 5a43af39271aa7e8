#include "stages/051-100/stage_075.h"
#include "stages_075_079_fixture.h"

namespace {

using stages::Stage75Fan;
using stages::Stage75Main;

class Stage75Play : public Stage75To79Play {
protected:
    // A finger pressed on the closed box and lifted `dy` pixels lower (upwards when negative).
    void SwipeBox(float dy) {
        ASSERT_TRUE(CarryBy("hegai", {0, dy}));
        Lift();
    }
    Stage75Main* Judge() { return Root<Stage75Main>(); }

    // Where the middle and the big doll are taken, by the head above a smaller doll in front
    // of them (screen pixels from their centres).
    static constexpr engine::Vec2 kMiddleHead{0, -70};
    static constexpr engine::Vec2 kBigHead{0, -100};
};

}  // namespace

// The closed box opens with a swipe down; a doll slid into it passes at once. Let go there, it
// stays where it lies: the box's inside holds no place to fit into.
TEST_F(Stage75Play, SwipingTheBoxOpenAndSlidingADollInPasses) {
    Enter(75);
    SwipeBox(150);
    ASSERT_FALSE(game->IsActive("hegai"));
    ASSERT_TRUE(game->IsActive("kaihe"));
    ASSERT_TRUE(DropOnto("xiaowa", "tianchuang"));
    EXPECT_EQ(ParentOf("xiaowa")->name(), "father");
    EXPECT_EQ(Judge()->num, 3);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(0.6));
}

// A swipe of one unit or less, or an upward one, leaves the box closed.
TEST_F(Stage75Play, AShortOrUpwardSwipeLeavesTheBoxClosed) {
    Enter(75);
    for (float dy : {100.0f, 60.0f, -200.0f}) {
        SCOPED_TRACE(dy);
        SwipeBox(dy);
        EXPECT_TRUE(game->IsActive("hegai"));
        EXPECT_FALSE(game->IsActive("kaihe"));
    }
}

// Each doll in the next bigger one is two fits with nothing in the smallest: the stage waits.
// A doll with another inside is taken by its head, above the one in front of it.
TEST_F(Stage75Play, DollsNestedSmallIntoBigWait) {
    Enter(75);
    ASSERT_TRUE(DropOnto("xiaowa", "zhongwa"));
    EXPECT_EQ(ParentOf("xiaowa")->name(), "zhongwa");
    ASSERT_TRUE(DropOnto("zhongwa", "dawa", kMiddleHead));
    EXPECT_EQ(ParentOf("zhongwa")->name(), "dawa");
    EXPECT_EQ(Judge()->num, 2);
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(game->IsActive("yes"));
    // A doll let go on nothing stays where it was let go.
    const engine::Vec2 before = game->ScreenPoint("dawa");
    ASSERT_TRUE(DropBy("dawa", {-60, 0}, kBigHead));
    EXPECT_NEAR(game->ScreenPoint("dawa").x, before.x - 60, 1);
    EXPECT_EQ(Judge()->num, 2);
}

// A bigger doll in the smallest one by the second fit is a wrong try: every doll goes back to
// the shelf where it started, the box is closed again whatever the swipe did, and the try
// counts in the challenge.
TEST_F(Stage75Play, ADollInTheSmallestOneIsAWrongTryThatSetsAllBack) {
    Enter(75, Mode::Challenge);
    const engine::Vec2 small = game->ScreenPoint("xiaowa");
    const engine::Vec2 middle = game->ScreenPoint("zhongwa");
    const engine::Vec2 big = game->ScreenPoint("dawa");
    SwipeBox(150);
    ASSERT_TRUE(DropOnto("dawa", "xiaowa"));
    ASSERT_EQ(ParentOf("dawa")->name(), "xiaowa");
    // The second doll goes into the innermost doll there, the big one.
    ASSERT_TRUE(DropOnto("zhongwa", "xiaowa"));
    EXPECT_EQ(ParentOf("zhongwa")->name(), "dawa");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0);

    game->Seconds(0.55);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    for (auto [doll, home] : {std::pair{"xiaowa", small}, {"zhongwa", middle}, {"dawa", big}}) {
        SCOPED_TRACE(doll);
        EXPECT_EQ(ParentOf(doll)->name(), "father");
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint(doll), home), 0.5f);
    }
    EXPECT_TRUE(game->IsActive("hegai"));
    EXPECT_FALSE(game->IsActive("kaihe"));
    EXPECT_EQ(Judge()->num, 0);

    // The stage is judged again: the box opens and a doll in it passes.
    SwipeBox(150);
    ASSERT_TRUE(DropOnto("dawa", "tianchuang"));
    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_EQ(Rongtime(), 1);
}

// A doll whose recorded contact is a doll already fitted into it (the contact's end not yet
// seen) is never put inside that doll, nor counted.
TEST_F(Stage75Play, ADollIsNeverFittedIntoADollInsideIt) {
    Enter(75);
    ASSERT_TRUE(DropOnto("xiaowa", "zhongwa"));
    engine::Object* middle = game->Find("zhongwa");
    const engine::Vec2 at = game->ScreenPoint("zhongwa");
    auto* fan = middle->GetComponent<Stage75Fan>();
    fan->col.Enter(game->Find("xiaowa")->GetComponent<engine::Collider2D>());
    game->driver().Tap(at + kMiddleHead);
    EXPECT_EQ(middle->parent()->name(), "father");
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("zhongwa"), at), 0.5f);
    EXPECT_EQ(ParentOf("xiaowa")->name(), "zhongwa");
    EXPECT_EQ(Judge()->num, 1);
}
