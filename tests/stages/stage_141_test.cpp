#include <string_view>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/101-147/stage_141.h"

using shell::ChallengeMain;
using stages::Stage141Main;

namespace {

constexpr const char* kCat = "Image (1)";
constexpr const char* kFish = "Image (3)";

class Stage141Play : public StagePlay {
protected:
    static engine::Input& In() { return engine::Engine::Get().input(); }

    // Pressed, carried onto `target` and rested there before the finger lifts.
    void DropOn(std::string_view piece, std::string_view target) {
        DropAt(piece, game->ScreenPoint(target));
    }
    void DropAt(std::string_view piece, engine::Vec2 to) {
        ASSERT_TRUE(game->driver().Press(piece));
        In().PointerMove(0, driver::ToEngine(to));
        game->Frames(3);
        game->driver().Release(to);
        game->Frames(2);
    }
    // A second finger (not the mouse) pressed or lifted on an object.
    void Finger(bool down, std::string_view query) {
        const engine::Vec2 at = driver::ToEngine(game->ScreenPoint(query));
        if (down) {
            In().PointerDown(1, at);
        } else {
            In().PointerUp(1, at);
        }
        game->Frames(1);
    }
    void PlaceBoth() {
        DropOn(kFish, "yu1");
        DropOn(kCat, "maowo");
        ASSERT_EQ(Root<Stage141Main>()->num1, 1);
        ASSERT_EQ(Root<Stage141Main>()->num2, 1);
    }
    void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 2);
        EXPECT_NEAR(a.y, b.y, 2);
    }
};

}  // namespace

TEST_F(Stage141Play, BothHomeAndBothButtonsHeldAtOncePass) {
    Enter(141);
    PlaceBoth();
    ASSERT_TRUE(game->driver().Press("anniu1"));
    Finger(true, "anniu2");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Dropped on nothing a piece goes back; on the other's place it snaps there and can be taken
// again; on its own place it stays fixed.
TEST_F(Stage141Play, PiecesReturnSnapAndStayFixedOnlyAtHome) {
    Enter(141);
    const engine::Vec2 catStart = game->ScreenPoint(kCat);
    DropAt(kCat, {360, 900});
    ExpectNear(game->ScreenPoint(kCat), catStart);

    DropOn(kCat, "yu1");
    EXPECT_EQ(Root<Stage141Main>()->num1, 0);
    const engine::Vec2 inTank = game->ScreenPoint(kCat);
    EXPECT_LT(inTank.x, 360);
    DropOn(kCat, "maowo");
    EXPECT_EQ(Root<Stage141Main>()->num1, 1);
    const engine::Vec2 home = game->ScreenPoint(kCat);
    EXPECT_GT(home.x, 360);
    DropAt(kCat, {360, 900});
    ExpectNear(game->ScreenPoint(kCat), home);
}

// With only the fish home, holding both buttons does not pass and letting one go is a wrong
// try, never counted, that puts both pieces back at their starts.
TEST_F(Stage141Play, ALetGoBeforeThePassIsAnUncountedWrongTry) {
    Enter(141, core::PatternNumber::Challenge);
    const engine::Vec2 fishStart = game->ScreenPoint(kFish);
    DropOn(kFish, "yu1");
    ASSERT_TRUE(game->driver().Press("anniu1"));
    Finger(true, "anniu2");
    EXPECT_FALSE(game->IsActive("yes"));
    Finger(false, "anniu2");
    EXPECT_TRUE(game->IsActive("rong"));
    game->driver().Release(game->ScreenPoint("anniu1"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    ExpectNear(game->ScreenPoint(kFish), fishStart);
    PlaceBoth();
    ASSERT_TRUE(game->driver().Press("anniu1"));
    Finger(true, "anniu2");
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A confirm button let go while a piece is dragged ends the drag of that piece, whichever
// button it is, and is no wrong try.
TEST_F(Stage141Play, AButtonLetGoMidDragEndsThatPiecesDrag) {
    for (const char* piece : {kCat, kFish}) {
        for (const char* button : {"anniu1", "anniu2"}) {
            SCOPED_TRACE(testing::Message() << piece << " " << button);
            Enter(141);
            const engine::Vec2 start = game->ScreenPoint(piece);
            ASSERT_TRUE(game->driver().Press(piece));
            In().PointerMove(0, driver::ToEngine({360, 900}));
            game->Frames(2);
            Stage141Main* main = Root<Stage141Main>();
            ASSERT_TRUE(main->Lock1 || main->Lock2);
            Finger(true, button);
            Finger(false, button);
            EXPECT_FALSE(main->Lock1 || main->Lock2);
            EXPECT_FALSE(game->IsActive("rong"));
            ExpectNear(game->ScreenPoint(piece), start);
            game->driver().Release({360, 900});
            game->Frames(2);
        }
    }
}
