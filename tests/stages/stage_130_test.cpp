#include "stages_127_131_fixture.h"

namespace {

constexpr engine::Vec2 kWindow{510, 410};       // screen pixels: the window's centre
constexpr engine::Vec2 kBelowWindow{510, 700};  // on the wall, clear of the window

class Stage130Play : public Stages127To131 {
protected:
    void DragBirdTo(engine::Vec2 to) { game->driver().Drag(game->ScreenPoint("niao"), to); }
};

}  // namespace

// The window opens for 1 s; the bird dragged into it in time flies out and keeps it open.
TEST_F(Stage130Play, TheBirdDraggedIntoTheOpenWindowFliesOut) {
    Enter(130);
    DragBirdTo(kBelowWindow);
    ASSERT_TRUE(game->driver().Tap("ChuangKu"));
    EXPECT_TRUE(game->IsActive("chuanghu"));
    DragBirdTo(kWindow);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("feizoule"));
    game->Seconds(0.9);
    EXPECT_TRUE(game->IsActive("chuanghu")) << "the window stays open";
    EXPECT_TRUE(UntilPassDialog(0.3));
}

// Alone, the window shuts after 1 s, and the bird dragged where it was touches nothing. The
// mirror shows the reflection and decides nothing; the window opens again.
TEST_F(Stage130Play, TheWindowShutsByItselfAndTheMirrorDecidesNothing) {
    Enter(130);
    ASSERT_TRUE(game->driver().Tap("ChuangKu"));
    game->Seconds(0.9);
    EXPECT_TRUE(game->IsActive("chuanghu"));
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("chuanghu"));
    DragBirdTo(kWindow);
    ASSERT_TRUE(game->driver().Tap("JingZi"));
    EXPECT_TRUE(game->IsActive("daoying"));
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());

    ASSERT_TRUE(game->driver().Tap("ChuangKu"));
    EXPECT_TRUE(game->IsActive("yes")) << "the window opens onto the bird";
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}
