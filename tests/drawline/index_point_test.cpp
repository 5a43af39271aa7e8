/*
 * Presses, drags and releases a simulated finger on one numbered point and checks where the point
 * ends up and which colour it shows. SetUp builds a new camera and point for each test and
 * connects the point's renderer and text by hand. The tests send pointer events to the engine's
 * input, step some frames and then read the point's position and colour.
 */
#include "drawline/screens/index_point.h"
#include "draw_fixture.h"
#include "engine/render/text_mesh.h"

namespace {

// A scene of its own: a camera and one numbered point at (1, 1), 0.5 units square.
class IndexPointTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        engine::Object::Create("Camera")->AddComponent<engine::Camera>();
        engine::Object* o = engine::Object::Create("Point");
        o->transform().SetPosition({1, 1, 0});
        point = o->AddComponent<drawline::IndexPoint>();
        point->render = o->AddComponent<engine::SpriteRenderer>();
        point->text = engine::Object::Create("Number", o)->AddComponent<engine::TextMesh>();
        o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        Frames(1);
    }
    engine::Vec3 At() const { return point->transform().position(); }
    engine::Color Colour() const { return point->render->color(); }

    drawline::IndexPoint* point = nullptr;
};

TEST_F(IndexPointTest, ShowsItsNumber) {
    point->SetIndex(7);
    EXPECT_EQ(point->index, 7);
    EXPECT_EQ(point->text->text, "7");
}

// Pressed 0.1 units left of its centre, it keeps that offset from the finger while held, and
// stays where it is let go.
TEST_F(IndexPointTest, FollowsThePressingFingerGreenAndStaysRedWhereLetGo) {
    engine::Input& input = eng().input();
    // The expected positions imply 100 pixels to a unit with the origin at pixel (360, 640), so
    // this press lands at (0.9, 1).
    input.PointerDown(0, {450, 740});
    Frames(1);
    EXPECT_EQ(Colour(), (engine::Color{0, 1, 0}));
    input.PointerMove(0, {550, 640});
    Frames(3);
    // The finger is now at (1.9, 0). A point that jumped under the finger would read 1.9 here; the
    // kept offset of 0.1 makes it 2.0.
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);

    input.PointerUp(0, {550, 640});
    Frames(3);
    EXPECT_EQ(Colour(), (engine::Color{1, 0, 0}));
    input.PointerMove(0, {300, 300});
    Frames(3);
    EXPECT_NEAR(At().x, 2.0f, 1e-4f) << "the point no longer follows";
}

TEST_F(IndexPointTest, APressElsewhereMovesNothing) {
    // In world units this is about (-2.6, -5.4), far outside the point's square, which spans 0.75
    // to 1.25 on both axes.
    eng().input().PointerDown(0, {100, 100});
    Frames(1);
    eng().input().PointerMove(0, {200, 200});
    Frames(3);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_NEAR(At().y, 1.0f, 1e-4f);
}

}  // namespace
