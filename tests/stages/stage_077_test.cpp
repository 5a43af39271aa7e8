#include <cmath>

#include "stages/051-100/stage_077.h"
#include "stages_075_079_fixture.h"

namespace {

class Stage77Play : public Stage75To79Play {
protected:
    // The painting's turn, in degrees 0 to 360.
    float Turn() { return game->Find("huakuang")->transform().eulerAngles().z; }
    // The handle pressed and the finger carried to `offset` from the painting's centre
    // (screen pixels, y down), where it rests.
    void TurnBy(std::string_view handle, engine::Vec2 offset) {
        const engine::Vec2 centre = game->ScreenPoint("huakuang");
        ASSERT_TRUE(game->driver().Press(handle));
        MoveFinger(centre + offset);
    }
};

// Degrees apart on the circle.
float Apart(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

struct TurnCase {
    const char* handle;
    engine::Vec2 finger;  // from the painting's centre, screen pixels, y down
    float turned;         // the painting's turn while held there
};

}  // namespace

// Held by either handle and let go more than a quarter turn round, either way, the painting
// snaps the right way up and passes. Handle 2 sits below, so the finger straight above turns
// it half round.
TEST_F(Stage77Play, PastAQuarterTurnEitherWayThePaintingSnapsUpright) {
    for (const TurnCase& c :
         {TurnCase{"bashou1", {200, 200}, 225},  // right and below
          TurnCase{"bashou1", {-200, 100}, 116.57f}, TurnCase{"bashou2", {0, -300}, 180},
          TurnCase{"bashou2", {-200, -50}, 255.96f}}) {
        SCOPED_TRACE(testing::Message() << c.handle << " " << c.finger.x << "," << c.finger.y);
        Enter(77);
        TurnBy(c.handle, c.finger);
        EXPECT_NEAR(Apart(Turn(), c.turned), 0, 0.1f);
        Lift();
        EXPECT_TRUE(game->IsActive("yes"));
        game->Seconds(0.3);
        EXPECT_NEAR(Apart(Turn(), 180), 0, 0.01f);
        EXPECT_TRUE(UntilPassDialog(0.8));
    }
}

// Let go short of a quarter turn, the painting stays as turned and can be turned on. After the
// pass the handles no longer turn it, though a release still finds it upside down from its
// start and pops the tick again.
TEST_F(Stage77Play, ShortOfAQuarterTurnItStaysAndTurnsOnAfterThePassNoMore) {
    Enter(77);
    TurnBy("bashou1", {100, -150});  // up and to the right
    Lift();
    const float turned = Turn();
    EXPECT_NEAR(Apart(turned, 360 - 33.69f), 0, 0.1f);
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(Turn(), turned);

    TurnBy("bashou1", {150, 150});
    Lift();
    EXPECT_TRUE(game->IsActive("yes"));
    game->Seconds(0.3);
    TurnBy("bashou2", {150, 0});
    EXPECT_NEAR(Apart(Turn(), 180), 0, 0.01f);
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    Lift();
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
