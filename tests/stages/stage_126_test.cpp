#include "stages/101-147/stage_126.h"
#include "stages_123_126_fixture.h"

using stages::Stage126;

namespace {

class Stage126Play : public Stages123To126 {
protected:
    Stage126* Cannon() { return Root<Stage126>(); }
    void Deliver() {
        ASSERT_TRUE(game->driver().Drag("huoyao", "yaokou"));
        game->Frames(2);
        ASSERT_FALSE(game->IsActive("huoyao"));
        ASSERT_TRUE(game->IsActive("yun"));
    }
};

}  // namespace

// The gunpowder dragged into the touch hole loads the cannon; then a shot hits the balloon
// and passes, whatever the aim.
TEST_F(Stage126Play, GunpowderInTheTouchHoleMakesTheShotHit) {
    Enter(126);
    ASSERT_TRUE(game->driver().Hold("down", 0.5));
    Deliver();
    EXPECT_EQ(Cannon()->numPan, 1);
    ASSERT_TRUE(game->driver().Tap("fire"));
    EXPECT_TRUE(game->IsActive("qiqiupo"));
    EXPECT_FALSE(game->IsActive("qiqiu"));
    EXPECT_FALSE(game->IsActive("ga"));
    EXPECT_TRUE(game->IsActive("game1"));
    EXPECT_FALSE(game->IsActive("piandi"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Before the gunpowder every shot misses, to the side the barrel points to (level counts as
// up); the miss counts in the challenge, and 0.8 s later the cannon stands again, level.
TEST_F(Stage126Play, AShotWithoutGunpowderMissesOnTheAimsSide) {
    struct Case {
        const char* aim;  // the button held first, or none
        const char* miss;
        const char* other;
    };
    for (const Case& c : {Case{nullptr, "piangao", "piandi"}, Case{"up", "piangao", "piandi"},
                          Case{"down", "piandi", "piangao"}}) {
        SCOPED_TRACE(c.aim ? c.aim : "level");
        Enter(126, Mode::Challenge);
        if (c.aim) {
            ASSERT_TRUE(game->driver().Hold(c.aim, 0.5));
            EXPECT_NE(Cannon()->num, 0);
        }
        ASSERT_TRUE(game->driver().Tap("fire"));
        EXPECT_TRUE(game->IsActive(c.miss));
        EXPECT_FALSE(game->IsActive(c.other));
        EXPECT_TRUE(game->IsActive("game2"));
        EXPECT_FALSE(game->IsActive("ga"));

        game->Seconds(0.85);
        EXPECT_EQ(Rongtime(), 1);
        EXPECT_FALSE(game->IsActive("game2"));
        EXPECT_FALSE(game->IsActive(c.miss));
        for (const char* part : {"ga", "qiu", "ga1", "ga2", "qiqiu"}) EXPECT_TRUE(game->IsActive(part)) << part;
        EXPECT_EQ(Cannon()->num, 0);
        EXPECT_NEAR(game->Find("ga")->transform().eulerAngles().z, 0, 1e-3);
    }
}

// The aim turns 0.1 degree a frame while a button is held, and stops at 30 degrees up.
TEST_F(Stage126Play, TheAimTurnsWhileHeldAndStopsAtItsBound) {
    Enter(126);
    ASSERT_TRUE(game->driver().Hold("up", 0.5));
    const float turned = Cannon()->num;
    EXPECT_GT(turned, 1);
    EXPECT_NEAR(game->Find("ga")->transform().eulerAngles().z, turned, 1e-2);
    ASSERT_TRUE(game->driver().Hold("up", 6));
    EXPECT_NEAR(Cannon()->num, Stage126::kHighest, 0.15f);
}

// Released anywhere but the touch hole, the gunpowder jumps back and can be dragged again.
TEST_F(Stage126Play, TheGunpowderDroppedElsewhereJumpsBack) {
    Enter(126);
    const engine::Vec3 home = game->Find("huoyao")->transform().position();
    const engine::Vec2 from = game->ScreenPoint("huoyao");
    game->driver().Drag(from, from + engine::Vec2{-150, -150});
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("huoyao"));
    EXPECT_EQ(Cannon()->numPan, 0);
    const engine::Vec3 back = game->Find("huoyao")->transform().position();
    EXPECT_NEAR(back.x, home.x, 1e-4);
    EXPECT_NEAR(back.y, home.y, 1e-4);
    Deliver();
}

// Gunpowder put in while a miss is still showing would be lost when the miss is undone (the
// stage could no longer be passed): it comes back out, and loaded again the next shot hits.
TEST_F(Stage126Play, GunpowderPutInDuringAMissComesBackOut) {
    Enter(126);
    ASSERT_TRUE(game->driver().Tap("fire"));
    Deliver();
    game->Seconds(0.85);
    EXPECT_EQ(Cannon()->numPan, 0);
    EXPECT_TRUE(game->IsActive("huoyao"));
    EXPECT_TRUE(game->IsActive("yaokou"));
    EXPECT_FALSE(game->IsActive("yun"));
    Deliver();
    ASSERT_TRUE(game->driver().Tap("fire"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A shake knocks the wrench off its nail and decides nothing.
TEST_F(Stage126Play, AShakeDropsTheWrench) {
    Enter(126);
    game->Seconds(0.5);
    EXPECT_TRUE(game->IsActive("banshou1"));
    game->driver().Shake();
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("banshou1"));
    EXPECT_TRUE(game->IsActive("banshou2"));
    EXPECT_FALSE(game->IsActive("game1"));
    EXPECT_FALSE(game->IsActive("game2"));
}
