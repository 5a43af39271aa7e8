#include "stages_101_105_fixture.h"

namespace {

// Screen pixels, y down: far enough to lift the hammer off the nail, and into the lamp.
constexpr float kOffTheNail = 120;
constexpr float kIntoTheLamp = 300;

class Stage105Play : public Stages101To105 {
protected:
    // The finger on the hammer moves through these heights above where it pressed, and lifts.
    void Swing(std::initializer_list<float> heights) {
        const engine::Vec2 at = game->ScreenPoint("chuizi");
        std::vector<engine::Vec2> path{at};
        for (float h : heights) path.push_back({at.x, at.y - h});
        game->driver().DragPath(path);
    }
    float HammerY() { return game->WorldPosition("chuizi").y; }
};

}  // namespace

// Lifted off the nail and brought down on it again: the nail goes in and the hammer away.
TEST_F(Stage105Play, LiftingTheHammerAndBringingItDownPasses) {
    Enter(105);
    Swing({kOffTheNail, 0});
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("dinghao"));
    EXPECT_FALSE(game->IsActive("chuizi"));
    EXPECT_TRUE(game->IsActive("deng"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2)) << "the pass runs though the hammer is hidden";
}

// The hammer stays where it is let go and goes on from there; pushed about on the nail without
// leaving it first, nothing happens.
TEST_F(Stage105Play, TheHammerMustLeaveTheNailBeforeItStrikes) {
    Enter(105);
    const float start = HammerY();
    Swing({-40, 0});
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_NEAR(HammerY(), start, 0.01f);

    Swing({kOffTheNail});
    EXPECT_NEAR(HammerY(), start + kOffTheNail / 100, 0.01f);
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("yes"));
    Swing({-kOffTheNail});
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Swung into the lamp: it breaks and the hammer freezes; 0.8 s later the lamp is whole, the
// hammer back on the nail (to be lifted off it again), and the try counted in the challenge.
TEST_F(Stage105Play, SwingingIntoTheLampIsAWrongTryThatPutsTheHammerBack) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(mode == Mode::Challenge ? "challenge" : "puzzle");
        Enter(105, mode);
        const float start = HammerY();
        Swing({kIntoTheLamp});
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("dengsui"));
        EXPECT_FALSE(game->IsActive("deng"));
        const float struck = HammerY();
        Swing({-kIntoTheLamp});
        EXPECT_NEAR(HammerY(), struck, 0.01f) << "frozen while the verdict is pending";
        EXPECT_FALSE(game->IsActive("yes"));

        game->Seconds(0.8);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("deng"));
        EXPECT_FALSE(game->IsActive("dengsui"));
        EXPECT_NEAR(HammerY(), start, 0.01f);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        Swing({kOffTheNail, 0});
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
    }
}
