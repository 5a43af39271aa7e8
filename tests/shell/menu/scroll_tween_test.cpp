#include "shell/menu/scroll_tween.h"
#include "app/driver/object_query.h"
#include "core/user_pref_key.h"
#include "menu_fixture.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/level_panel.h"
#include "shell/menu/menu_screens.h"

using engine::Vec2;
using shell::ScrollTween;

namespace {

class ScrollTweenTest : public MenuTest {
protected:
    void OpenList(int maxLevel = 1, int levelIndex = 1) {
        Launch(/*host=*/false);
        user().maxLevel = maxLevel;
        user().levelIndex = levelIndex;
        Tap("StartButton");
        Frames(45);  // built, and the opening position set
        snap = engine::Find("Scroll View")->GetComponent<ScrollTween>();
        ASSERT_NE(snap, nullptr);
    }
    // A finger drag on the list, 20 pixels a frame.
    void Drag(Vec2 from, Vec2 to) {
        engine::Input& in = eng().input();
        in.PointerDown(0, from);
        Frames(1);
        Vec2 d = to - from;
        int steps = static_cast<int>(d.Length() / 20) + 1;
        for (int i = 1; i <= steps; ++i) {
            in.PointerMove(0, from + d * (static_cast<float>(i) / steps));
            Frames(1);
        }
        in.PointerUp(0, to);
        Frames(1);
    }
    float bar() { return snap->bar->value(); }
    float mirror() { return snap->val->value(); }

    ScrollTween* snap = nullptr;
    static constexpr Vec2 kMiddle{350, 600};
};

TEST(ScrollTweenSnap, HeadsForTheNextPointInTheFingersDirection) {
    ScrollTween snap;
    snap.Start();  // parses the points; nothing else runs without an object
    struct Case {
        float value;
        bool up;
        float target;
    } cases[] = {{0.6f, true, 0.555f},  {0.6f, false, 0.665f}, {0.555f, true, 0.555f},
                 {0.95f, true, 0.89f},  {1.0f, false, 1.0f},   {0.0f, true, 0.0f},
                 {0.05f, false, 0.114f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(snap.SnapTarget(c.value, c.up), c.target)
            << c.value << (c.up ? " up" : " down");
}

TEST_F(ScrollTweenTest, ADragGlidesToTheNextSnapPointWithTheMirrorFollowing) {
    OpenList();
    ASSERT_FLOAT_EQ(bar(), 1);
    Drag(kMiddle, kMiddle + Vec2{0, 150});  // finger up: the list shows later stages
    float released = bar();
    EXPECT_LT(released, 1);
    EXPECT_GT(released, 0.89f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar(), 0.89f);
    EXPECT_NEAR(mirror(), 0.11f, 1e-4) << "the mirror shows 1 - bar";
    EXPECT_FALSE(snap->lockk) << "writing the mirror from code is not the player's move";
    EXPECT_TRUE(snap->Lock1);

    Drag(kMiddle, kMiddle + Vec2{0, -60});  // finger down: back towards the top
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar(), 1);
}

// The desktop's mouse wheel turns the list a page per notch, and stops at its ends.
TEST_F(ScrollTweenTest, TheMouseWheelTurnsTheListAPageAtATime) {
    OpenList();
    ASSERT_FLOAT_EQ(bar(), 1);
    eng().input().Wheel(1);  // away from the player at the top: nowhere to go
    Frames(1);
    EXPECT_FLOAT_EQ(bar(), 1);
    for (float page : {0.89f, 0.78f}) {
        eng().input().Wheel(-1);
        Frames(1);
        EXPECT_FLOAT_EQ(bar(), page);
        EXPECT_NEAR(mirror(), 1 - page, 1e-4);
    }
    eng().input().Wheel(1);
    Frames(1);
    EXPECT_FLOAT_EQ(bar(), 0.89f);
}

TEST_F(ScrollTweenTest, ADragEndingAtItsStartingHeightDoesNotSnapAndTheNextOneDoes) {
    OpenList();
    engine::Input& in = eng().input();
    in.PointerDown(0, kMiddle);
    Frames(1);
    // The drag starts at the first move past the threshold and ends back at that height.
    for (Vec2 p : {kMiddle + Vec2{0, 40}, kMiddle + Vec2{0, 120}, kMiddle + Vec2{0, 80},
                   kMiddle + Vec2{0, 40}}) {
        in.PointerMove(0, p);
        Frames(1);
    }
    in.PointerUp(0, kMiddle + Vec2{0, 40});
    Frames(1);
    EXPECT_TRUE(snap->Lock1);
    float released = bar();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar(), released) << "no snap";

    Drag(kMiddle, kMiddle + Vec2{0, 100});
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar(), 0.89f);
}

TEST_F(ScrollTweenTest, MovingTheMirrorStopsAGlideAndDetachesTheMirrorUntilTheNextDrag) {
    OpenList();
    Drag(kMiddle, kMiddle + Vec2{0, 150});
    Frames(3);                  // the glide is under way
    snap->val->SetValue(0.5f);  // the player drags the mirror bar
    Seconds(0.5);
    EXPECT_NEAR(bar(), 0.5f, 1e-4) << "the glide was abandoned";
    EXPECT_TRUE(snap->lockk);
    snap->bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(mirror(), 0.5f) << "the list's movement no longer reaches the mirror";

    Drag(kMiddle, kMiddle + Vec2{0, 60});
    Seconds(0.6);
    EXPECT_NEAR(mirror(), 1 - bar(), 1e-4) << "a new drag attaches it again";
}

// The current stage's tile shows whole inside the list's viewport when the list opens.
TEST_F(ScrollTweenTest, TheCurrentStagesTileIsFullyVisibleWhenTheListOpens) {
    for (int stage : {6, 15, 16, 74, 100, 147}) {
        SCOPED_TRACE(stage);
        OpenList(147, stage);
        engine::Object* tile = engine::Find("LevelItem" + std::to_string(stage));
        engine::Object* viewport = engine::Find("Viewport");
        ASSERT_TRUE(tile && viewport);
        const auto t = driver::ScreenRect(*tile);
        const auto v = driver::ScreenRect(*viewport);
        ASSERT_TRUE(t && v);
        EXPECT_GE(t->y, v->y);
        EXPECT_LE(t->y + t->height, v->y + v->height);
    }
}

TEST_F(ScrollTweenTest, TheListOpensAtTheCurrentStageOnceThirteenAreUnlocked) {
    struct Case {
        int maxLevel, levelIndex;
        float bar;
    } cases[] = {{20, 147, 0.0f}, {147, 74, 0.555f}, {147, 15, 1.0f}, {147, 16, 0.890f},
                 {12, 147, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        OpenList(c.maxLevel, c.levelIndex);
        EXPECT_NEAR(bar(), c.bar, 1e-3);
        EXPECT_NEAR(mirror(), 1 - c.bar, 1e-3);
    }
}

}  // namespace
