#include "stages_101_105_fixture.h"

namespace {

class Stage104Play : public Stages101To105 {
protected:
    // Drags a mark onto an object or a point of the stage canvas.
    void Drop(const char* mark, const char* onto) { ASSERT_TRUE(game->driver().Drag(mark, onto)); }
    void DropAt(const char* mark, engine::Vec2 canvas) {
        const auto from = game->driver().PointOf(mark);
        ASSERT_TRUE(from);
        game->driver().Drag(*from, AtCanvas(canvas));
    }
    void ExpectAt(const char* mark, const char* place) {
        const engine::Vec2 at = game->ScreenPoint(mark);
        const engine::Vec2 expected = game->ScreenPoint(place);
        EXPECT_NEAR(at.x, expected.x, 0.5f) << mark << " at " << place;
        EXPECT_NEAR(at.y, expected.y, 0.5f) << mark << " at " << place;
    }
};

constexpr engine::Vec2 kOpenGround{-250, -480};

}  // namespace

// The exclamation mark counts where it starts: the other three in their own slots pass, on
// the frame the last one lands.
TEST_F(Stage104Play, EveryMarkInItsOwnSlotPasses) {
    Enter(104);
    Drop("douhao", "dou");
    Drop("juhao", "ju");
    EXPECT_FALSE(game->IsActive("yes"));
    Drop("wenhao", "wen");
    ExpectAt("wenhao", "wen");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("mamaXiao"));
    EXPECT_FALSE(game->IsActive("mama"));
    EXPECT_TRUE(game->IsActive("quandui"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}

// A mark in a foreign slot no longer counts; one released on nothing, or on another mark,
// goes back to the slot it last sat in (or its start) and keeps its standing.
TEST_F(Stage104Play, ForeignSlotsUncountAndStrayReleasesGoBack) {
    Enter(104);
    const engine::Vec2 wenhaoHome = game->ScreenPoint("wenhao");
    Drop("wenhao", "douhao");
    EXPECT_NEAR(game->ScreenPoint("wenhao").x, wenhaoHome.x, 0.5f) << "back from another mark";
    Drop("tanhao", "wen");
    ExpectAt("tanhao", "wen");
    Drop("douhao", "dou");
    Drop("juhao", "ju");
    DropAt("juhao", kOpenGround);
    ExpectAt("juhao", "ju");
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("yes")) << "the exclamation mark left its slot";

    Drop("tanhao", "tan");
    EXPECT_FALSE(game->IsActive("yes"));
    Drop("wenhao", "wen");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}
