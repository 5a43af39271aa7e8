#include "stages/001-050/stage_021.h"
#include "stages_021_025_fixture.h"

namespace {

using Stage21Play = Stage21To25Play;

// A point on the screen this far below the cat's centre.
engine::Vec2 BelowCat(harness::Game& game, float pixels) {
    return game.ScreenPoint("mao") + engine::Vec2{0, pixels};
}

}  // namespace

TEST_F(Stage21Play, TheLineDraggedBelowTheCatMakesItTrueAndRightPasses) {
    Enter(21);
    ASSERT_TRUE(DropAt("Text", BelowCat(*game, 160)));
    EXPECT_LT(game->WorldPosition("Text").y, game->WorldPosition("mao").y);
    ASSERT_TRUE(game->driver().Tap("btn1"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// "对" with the line above or level with the cat, and the other three answers whatever the
// line's place: each press is a wrong try of its own, also during another's delay.
TEST_F(Stage21Play, EveryOtherAnswerIsAWrongTryCountedInTheChallenge) {
    struct Case {
        const char* button;
        bool lineBelow;
        bool lineLevel;
        Mode mode;
    };
    const Case cases[] = {
        {"btn1", false, false, Mode::Puzzle},   {"btn1", false, true, Mode::Challenge},
        {"btn2", true, false, Mode::Challenge}, {"btn3", false, false, Mode::Puzzle},
        {"btn4", true, false, Mode::Challenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.lineBelow ? " below" : "") +
                     (c.lineLevel ? " level" : ""));
        Enter(21, c.mode);
        if (c.lineBelow) {
            ASSERT_TRUE(DropAt("Text", BelowCat(*game, 160)));
        }
        if (c.lineLevel) {
            auto* stage = Root<stages::Stage21>();
            ASSERT_TRUE(stage);
            engine::Vec3 at = stage->Text->transform().position();
            at.y = stage->mao->transform().position().y;
            stage->Text->transform().SetPosition(at);
        }
        ASSERT_TRUE(game->driver().Tap(c.button));
        ASSERT_TRUE(game->driver().Tap(c.button));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(game->SoundsStarted("fail"), 2);
        EXPECT_EQ(Rongtime(), 0) << "counted when the cross goes";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), c.mode == Mode::Challenge ? 2 : 0);
        EXPECT_FALSE(PassDialogOpen());
    }
}
