#include "stages/051-100/stage_079.h"
#include "stages_075_079_fixture.h"

namespace {

class Stage79Play : public Stage75To79Play {
protected:
    // Both pictures of a spot show opaque.
    bool Found(std::string_view spot) {
        engine::Object* o = game->Find(spot);
        for (int i : {0, 1})
            if (o->GetChild(i)->GetComponent<engine::Image>()->color().a != 1) return false;
        return true;
    }
    int Spots() { return game->Find("fangdajing")->GetComponent<stages::Stage79>()->num; }
};

}  // namespace

// Carried over both spots, the magnifier finds both bugs; the pass follows the next physics
// step, held or not, and the magnifier sits under the finger.
TEST_F(Stage79Play, TheMagnifierCarriedOverBothSpotsFindsThemAndPasses) {
    Enter(79);
    ASSERT_TRUE(game->driver().Press("fangdajing"));
    MoveFinger(game->ScreenPoint("didian1"));
    EXPECT_TRUE(Found("didian1"));
    EXPECT_FALSE(Found("didian2"));
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("fangdajing"), game->ScreenPoint("didian1")),
              1);
    EXPECT_FALSE(game->IsActive("yes"));
    MoveFinger(game->ScreenPoint("didian2"));
    EXPECT_TRUE(Found("didian2"));
    EXPECT_TRUE(game->IsActive("yes"));
    Lift();
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}

// A spot found counts once, however often the finger comes back to it; a pointer moving over
// a spot with no finger down finds nothing.
TEST_F(Stage79Play, ASpotCountsOnceAndOnlyUnderAHeldFinger) {
    Enter(79);
    engine::Engine::Get().input().PointerMove(0, driver::ToEngine(game->ScreenPoint("didian2")));
    game->Frames(3);
    EXPECT_FALSE(Found("didian2"));

    ASSERT_TRUE(game->driver().Press("fangdajing"));
    for (int pass = 0; pass < 3; ++pass) {
        MoveFinger(game->ScreenPoint("didian1"));
        MoveFinger(game->ScreenPoint("fangdajing") + engine::Vec2{0, 200});
    }
    Lift();
    EXPECT_EQ(Spots(), 1);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
}
