#include "stages/051-100/stage_060.h"
#include "engine/object.h"
#include "stages_056_060_fixture.h"

namespace {

class Stage60Play : public Stage56To60Play {
protected:
    float LocalX(std::string_view query) {
        return game->Find(query)->transform().localPosition().x;
    }
};

}  // namespace

// Fed on the corn, the chick eats it and the road slides on: the scenery ends at the chick's
// own place in it, less 550, so the slide depends on where on the corn it was let go.
TEST_F(Stage60Play, TheChickFedOnTheCornPassesAndTheRoadSlidesFromWhereItLies) {
    for (float offset : {-40.0f, 45.0f}) {
        SCOPED_TRACE(offset);
        Enter(60);
        ASSERT_TRUE(DropAt("xiaoji", game->ScreenPoint("yumi") + engine::Vec2{offset, 0}));
        EXPECT_FALSE(game->IsActive("yumi"));
        EXPECT_TRUE(game->IsActive("image1"));
        const float chickX = LocalX("xiaoji");
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_NEAR(LocalX("jingse"), chickX - stages::Stage60::kSlide, 1);
        EXPECT_NEAR(LocalX("xiaoji"), chickX, 1e-3);
    }
}

// Dropped short of the corn, or carried past it to the sign, the chick stays where it was let
// go and nothing else happens.
TEST_F(Stage60Play, DroppedAnywhereElseTheChickStaysWhereItLies) {
    Enter(60);
    const float sceneryX = LocalX("jingse");
    for (std::string_view spot : {"", "paizi"}) {
        SCOPED_TRACE(spot);
        const engine::Vec2 at = spot.empty() ? kEmptySpot : game->ScreenPoint(spot);
        ASSERT_TRUE(DropAt("xiaoji", at));
        EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("xiaoji"), at), 1);
    }
    game->Seconds(1.2);
    EXPECT_TRUE(game->IsActive("yumi"));
    EXPECT_FALSE(game->IsActive("image1"));
    EXPECT_EQ(LocalX("jingse"), sceneryX);
    EXPECT_FALSE(PassDialogOpen());
}

TEST_F(Stage60Play, ASecondDropWhereTheCornWasDoesNothing) {
    Enter(60);
    const engine::Vec2 corn = game->ScreenPoint("yumi");
    ASSERT_TRUE(DropAt("xiaoji", corn));
    ASSERT_TRUE(DropAt("xiaoji", corn));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
