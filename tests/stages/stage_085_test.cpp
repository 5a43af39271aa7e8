#include <cmath>

#include "engine/object.h"
#include "engine/render/camera.h"
#include "stages/051-100/stage_085.h"
#include "stages/common/pointer_drag.h"
#include "stages_085_089_fixture.h"

using stages::Stage85;

namespace {

class Stage85Play : public Stage85To89Play {
protected:
    // Either side of the matchbox, clear of it and of its buttons.
    static constexpr engine::Vec2 kLeft{90, 690};
    static constexpr engine::Vec2 kRight{630, 690};

    Stage85* Box() {
        engine::Object* box = game->Find("huochaihe");
        return box ? box->GetComponent<Stage85>() : nullptr;
    }

    // A finger down beside the box, sliding across it `strokes` times; it stays down.
    void Strike(int strokes) {
        game->driver().Press(kLeft);
        game->Frames(2);
        RubOn(strokes);
    }
    // The finger already down slides across the box `strokes` more times.
    void RubOn(int strokes) {
        for (int i = 0; i < strokes; ++i) {
            const bool rightward = i % 2 == 0;
            SlideFinger(rightward ? kLeft : kRight, rightward ? kRight : kLeft);
        }
    }
    engine::Vec2 FingerAt() { return game->ScreenPoint("image1"); }
};

}  // namespace

// Six strokes of the match across the box in one press light the candle: the box goes away,
// the tick pops and the pass dialog opens a second later.
TEST_F(Stage85Play, SixStrikesInOnePressPass) {
    Enter(85);
    Strike(5);
    EXPECT_FALSE(game->IsActive("ge"));
    EXPECT_EQ(Box()->num, 5);
    RubOn(1);
    EXPECT_FALSE(game->IsActive("huochaihe"));
    EXPECT_TRUE(game->IsActive("ge"));
    game->driver().Release();
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// The match follows the finger and goes home when it lifts; the strikes of a press are lost
// with it, so five, a lift and five more never pass.
TEST_F(Stage85Play, LiftingTheFingerPutsTheMatchBackAndForgetsTheStrikes) {
    Enter(85);
    const engine::Vec3 home = game->WorldPosition("image1");
    Strike(5);
    EXPECT_LT(engine::Vec2::Distance(FingerAt(), kRight), 2) << "the match is under the finger";
    game->driver().Release();
    game->Frames(2);
    EXPECT_EQ(Box()->num, 0);
    EXPECT_TRUE(stages::SamePosition(game->WorldPosition("image1"), home));

    Strike(5);
    game->driver().Release();
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("ge"));
    EXPECT_FALSE(PassDialogOpen());
}

// While a button of the box is held, the box gives way to its tool, which points at the finger
// wherever it goes; nothing strikes meanwhile. When the finger lifts the tool turns back and
// hides and the box is back, and striking it still passes.
TEST_F(Stage85Play, AHeldButtonSwapsTheBoxForAToolThatPointsAtTheFinger) {
    struct Case {
        const char* button;
        const char* tool;
    };
    for (const Case c : {Case{"button1", "game1"}, Case{"button2", "game2"}}) {
        SCOPED_TRACE(c.button);
        Enter(85);
        const engine::Vec3 home = game->WorldPosition("image1");
        Stage85* box = Box();
        engine::Vec2 finger = game->ScreenPoint(c.button);
        ASSERT_TRUE(game->driver().Press(c.button));
        game->Frames(2);
        EXPECT_FALSE(game->IsActive("huochaihe"));
        ASSERT_TRUE(game->IsActive(c.tool));
        engine::Object* tool = game->Find(c.tool);
        for (engine::Vec2 to : {kLeft, kRight, engine::Vec2{360, 300}}) {
            SlideFinger(finger, to);
            finger = to;
            const engine::Vec3 wanted =
                engine::Camera::ScreenToWorld(driver::ToEngine(to)) - tool->transform().position();
            const engine::Vec3 pointing = tool->transform().TransformDirection({-1, 0, 0});
            const float cross = pointing.x * wanted.y - pointing.y * wanted.x;
            const float dot = pointing.x * wanted.x + pointing.y * wanted.y;
            EXPECT_NEAR(std::atan2(cross, dot), 0, 0.02) << "towards " << to.x << "," << to.y;
        }
        EXPECT_EQ(box->num, 0) << "the finger crossed the hidden box";
        EXPECT_TRUE(stages::SamePosition(game->WorldPosition("image1"), home));
        game->driver().Release();
        game->Frames(2);
        EXPECT_FALSE(game->IsActive(c.tool));
        EXPECT_TRUE(game->IsActive("huochaihe"));
        EXPECT_NEAR(tool->transform().localEulerAngles().z, 0, 1e-3);

        Strike(6);
        EXPECT_TRUE(game->IsActive("ge"));
    }
}
