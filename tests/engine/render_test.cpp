/*
 * Checks what sprite, line, text and animator components contribute to a frame, without drawing
 * anything. Many tests build a small object tree, ask BuildDrawList for the items and compare
 * their names, order or corner points; a change shows up in the next call without running a frame.
 * Corners are in screen pixels with y growing upwards, as seen by the main camera or a default
 * one. The animator tests use no draw list: they run frames of chosen lengths and read which
 * sprite the renderer holds.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine_fixture.h"

using engine::Animator;
using engine::Color;
using engine::DrawItem;
using engine::Object;
using engine::SpriteRef;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

// The pixels per unit stay at the default, with which a 100 × 100 image covers one world unit;
// each call makes a separate sprite object.
SpriteRef MakeSprite(std::string name, int w = 100, int h = 100, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = s->path = std::move(name);
    s->width = w;
    s->height = h;
    s->pivot = pivot;
    return s;
}

SpriteRenderer* AddSprite(Object* o, int order = 0, SpriteRef sprite = MakeSprite("s")) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingOrder(order);
    return r;
}

// Lists the owners in drawing order, from the backmost to the frontmost, so one comparison checks
// order and omissions together.
std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawItem& item : engine::BuildDrawList().items) names.push_back(item.object->name());
    return names;
}

void ExpectCorners(const DrawItem& item, const Vec2 (&want)[4]) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(item.corners[i].x, want[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(item.corners[i].y, want[i].y, 1e-3) << "corner " << i;
    }
}

// A source drawn above everything else, as a screen-space canvas is.
class OverlaySource : public engine::Component, public engine::DrawSource {
public:
    // Lower than every sorting order in these tests, so only overlay() can explain this source
    // coming last.
    int drawOrder() const override { return -100; }
    bool overlay() const override { return true; }
    void AppendDrawItems(engine::DrawList& out, const engine::Camera&) const override {
        out.items.emplace_back().object = gameObject();
    }
};

}  // namespace

class RenderTest : public EngineTest {};

// ---------------------------------------------------------------- sprite quads

TEST_F(RenderTest, SpriteQuadFollowsPositionScaleRotationPivotAndFlip) {
    // The corners follow the picture, not the screen. In the 90° case the centre lies at (360,
    // 740), and the picture's bottom-left offset (-50, -50) turns into (50, -50), giving (410,
    // 690). In the flipped case the pivot is a quarter in from the left, so the left edge moves
    // from 25 px left of the pivot to 25 px right of it, at 385, and the right edge to 285.
    struct Case {
        const char* what;
        Vec3 position;
        Vec3 scale;
        float rotationZ;
        Vec2 pivot;
        bool flipX;
        Vec2 corners[4];  // bottom-left, top-left, top-right, bottom-right of the picture
    };
    // Default camera: the screen centre (360, 640) is the world origin, 100 px a unit.
    const Case cases[] = {
        {"at (1, 0)",
         {1, 0},
         {1, 1, 1},
         0,
         {0.5f, 0.5f},
         false,
         {{410, 590}, {410, 690}, {510, 690}, {510, 590}}},
        {"scaled 2 × 0.5",
         {0, 0},
         {2, 0.5f, 1},
         0,
         {0.5f, 0.5f},
         false,
         {{260, 615}, {260, 665}, {460, 665}, {460, 615}}},
        {"turned 90°",
         {0, 1},
         {1, 1, 1},
         90,
         {0.5f, 0.5f},
         false,
         {{410, 690}, {310, 690}, {310, 790}, {410, 790}}},
        {"pivot bottom-left",
         {-1, -1},
         {1, 1, 1},
         0,
         {0, 0},
         false,
         {{260, 540}, {260, 640}, {360, 640}, {360, 540}}},
        {"flipped about the pivot",
         {0, 0},
         {1, 1, 1},
         0,
         {0.25f, 0.5f},
         true,
         {{385, 590}, {385, 690}, {285, 690}, {285, 590}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = Object::Create(c.what);
        o->transform().SetPosition(c.position);
        o->transform().SetLocalScale(c.scale);
        o->transform().SetEulerAngles({0, 0, c.rotationZ});
        SpriteRenderer* r = AddSprite(o, 0, MakeSprite("s", 100, 100, c.pivot));
        r->flipX = c.flipX;
        engine::DrawList list;
        // Called on this one renderer, because the objects of earlier cases still exist and
        // BuildDrawList would include them.
        r->AppendDrawItems(list, engine::Camera{});
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Sprite);
        ExpectCorners(list.items[0], c.corners);
    }
}

TEST_F(RenderTest, SpriteSizeComesFromPixelsPerUnitAndParentScaleAndBoundsAreInWorldUnits) {
    Object* parent = Object::Create("parent");
    parent->transform().SetLocalScale({2, 2, 1});
    Object* child = Object::Create("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});  // world (2, 0)
    auto wide = std::make_shared<engine::Sprite>(*MakeSprite("wide", 200, 50));
    wide->pixelsPerUnit = 50;  // 4 × 1 units
    SpriteRenderer* r = AddSprite(child, 0, wide);
    engine::Rect b = r->bounds();
    // The child inherits the parent's scale: 4 × 1 units become 8 × 2, centred on (2, 0), so the
    // rectangle starts at (-2, -1), its lower-left corner.
    EXPECT_NEAR(b.x, -2, 1e-4);
    EXPECT_NEAR(b.y, -1, 1e-4);
    EXPECT_NEAR(b.width, 8, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);

    r->SetSprite(nullptr);
    EXPECT_TRUE(engine::BuildDrawList().items.empty());
    EXPECT_EQ(r->bounds().width, 0);
}

TEST_F(RenderTest, DrawListUsesTheMainCamera) {
    Object* cam = Object::Create("Main Camera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetPosition({2, 3, -10});
    Object* o = Object::Create("o");
    // Object and camera share x and y, so the sprite's centre must land on the screen centre (360,
    // 640), with the picture's edges 50 px away on each side.
    o->transform().SetPosition({2, 3, 0});
    AddSprite(o);
    auto items = engine::BuildDrawList().items;
    ASSERT_EQ(items.size(), 1u);
    ExpectCorners(items[0], {{310, 590}, {310, 690}, {410, 690}, {410, 590}});
}

TEST_F(RenderTest, CameraRoundTripWithAMovedCamera) {
    Object* o = Object::Create("cam");
    auto* cam = o->AddComponent<engine::Camera>();
    o->transform().SetPosition({-1.5f, 4, -10});
    Vec3 screen = cam->WorldToScreenPoint({0, 0, 0});
    // The camera is 1.5 units left of the origin and 4 above it, so the origin appears at 360 +
    // 150 = 510 and 640 - 400 = 240.
    EXPECT_NEAR(screen.x, 510, 1e-3);
    EXPECT_NEAR(screen.y, 240, 1e-3);
    for (Vec3 world : {Vec3{0, 0}, Vec3{3.25f, -7}, Vec3{-1.5f, 4}}) {
        Vec3 back = engine::Camera::ScreenToWorld(engine::Camera::WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
    }
}

TEST_F(RenderTest, MainCameraFollowsCamerasAsTheyComeAndGo) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    Object* a = Object::Create("A");
    auto* camA = a->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camA);
    Object* b = Object::Create("B");
    auto* camB = b->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camB) << "a tie goes to the last one found";
    // B now comes before A in the hierarchy, so the tie between equal depths goes to A.
    b->SetSiblingIndex(0);
    EXPECT_EQ(engine::Camera::main(), camA) << "reordered";
    // From here on B wins by its higher depth although it comes first in the hierarchy; A is
    // chosen only while B is inactive or disabled.
    camA->depth = -1;
    EXPECT_EQ(engine::Camera::main(), camB) << "the depth is read as it stands";
    b->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), camA);
    b->SetActive(true);
    camB->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), camA);
    Object* hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    a->SetParent(hidden);
    EXPECT_EQ(engine::Camera::main(), nullptr) << "moved under an inactive object";
    // Enabled again before the destruction, so that the missing main camera can only come from the
    // destruction.
    camB->SetEnabled(true);
    engine::Destroy(camB);
    Frames(1);
    EXPECT_EQ(engine::Camera::main(), nullptr) << "destroyed";

    eng().scenes().Register("Extra", [](engine::Scene&) {
        Object::Create("Extra Camera")->AddComponent<engine::Camera>();
    });
    eng().scenes().LoadScene("Extra", engine::LoadMode::Additive);
    Frames(2);
    ASSERT_NE(engine::Camera::main(), nullptr);
    eng().scenes().UnloadScene("Extra");
    // No frame runs between the unload and this check, so the camera has to be dropped within
    // UnloadScene itself.
    EXPECT_EQ(engine::Camera::main(), nullptr) << "its scene's removal takes it out at once";
}

// ---------------------------------------------------------------- order

TEST_F(RenderTest, OrderIsSortingOrderThenHierarchyWithInactiveAndDisabledLeftOut) {
    Object* a = Object::Create("a");
    AddSprite(a, 1);
    Object* a1 = Object::Create("a1", a);
    AddSprite(a1, 0);
    Object* a2 = Object::Create("a2", a);
    AddSprite(a2, 1);
    Object* hidden = Object::Create("hidden", a);
    AddSprite(Object::Create("underHidden", hidden), 0);
    hidden->SetActive(false);
    Object* off = Object::Create("off");
    AddSprite(off, -5)->SetEnabled(false);
    Object* b = Object::Create("b");
    AddSprite(b, 0);
    Object* back = Object::Create("back");
    AddSprite(back, -1);

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "a1", "b", "a", "a2"}));
    // Moving a2 ahead of a1 changes nothing, since a1 has order 0 and a2 order 1; a2 ties only
    // with its parent a, which the depth-first walk reaches first.
    a2->SetSiblingIndex(0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "a1", "b", "a", "a2"}));
    AddSprite(Object::Create("late", a1), 1);  // depth-first: a, then a1's subtree, then a2
    // With a1 first among the children, its new child late is reached before a2, and both have
    // order 1.
    a1->SetSiblingIndex(0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "a1", "b", "a", "late", "a2"}));
}

TEST_F(RenderTest, TiesFollowSceneLoadOrderWithKeptObjectsLastAndOverlaysOnTop) {
    auto build = [](const char* root) {
        // The pointer is captured by value because the builder runs at load time, after build has
        // returned.
        return [root](engine::Scene&) { AddSprite(Object::Create(root)); };
    };
    eng().scenes().Register("First", build("first"));
    eng().scenes().Register("Second", build("second"));
    eng().scenes().LoadScene("First");
    Frames(2);
    Object* kept = Object::Create("kept");
    AddSprite(kept);
    // Second is loaded after this, yet kept must still follow its sprite: kept objects rank behind
    // both loaded scenes, whatever the time of creation.
    engine::DontDestroyOnLoad(kept);
    Object::Create("overlay")->AddComponent<OverlaySource>();
    Object* top = Object::Create("top");
    AddSprite(top, 1000);
    eng().scenes().LoadScene("Second", engine::LoadMode::Additive);
    Frames(2);
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"first", "second", "kept", "top", "overlay"}));

    // top and overlay were created in First, so they go with it, while kept stays.
    eng().scenes().UnloadScene("First");  // out of the list at once
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"second", "kept"}));
}

// ---------------------------------------------------------------- lines and text

TEST_F(RenderTest, LinePointsInWorldOrLocalSpace) {
    Object* o = Object::Create("line");
    o->transform().SetPosition({1, 1, 0});
    o->transform().SetEulerAngles({0, 0, 90});
    o->transform().SetLocalScale({2, 2, 1});
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0}, {1, 0}});
    line->startWidth = line->endWidth = 0.05f;
    line->SetColor(Color{1, 0, 0, 1});
    line->endColor = Color::Black();

    auto items = engine::BuildDrawList().items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Line);
    // World-space points ignore the object's transform, and the width of 0.05 units becomes 5 px
    // at 100 px a unit.
    EXPECT_EQ(items[0].points, (std::vector<Vec2>{{360, 640}, {460, 640}}));
    EXPECT_NEAR(items[0].width, 5, 1e-4);
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[0].endColor, Color::Black());

    line->useWorldSpace = false;  // (1, 0) local: 2 units up from (1, 1)
    items = engine::BuildDrawList().items;
    ASSERT_EQ(items[0].points.size(), 2u);
    EXPECT_NEAR(items[0].points[0].x, 460, 1e-3);
    EXPECT_NEAR(items[0].points[0].y, 740, 1e-3);
    EXPECT_NEAR(items[0].points[1].x, 460, 1e-3);
    // Scale 2 and the 90° turn map (1, 0) to (0, 2); adding the position gives (1, 3), which is
    // 360 + 100 and 640 + 300 on the screen.
    EXPECT_NEAR(items[0].points[1].y, 940, 1e-3);

    engine::log::Capture cap;
    // The line has two points, so 5 and -1 are both out of range; each access warns, and the read
    // yields a zero vector.
    line->SetPosition(5, {9, 9});
    EXPECT_EQ(line->GetPosition(-1), Vec3{});
    EXPECT_EQ(cap.Count(engine::log::Level::Warning), 2);
    line->SetPositionCount(1);  // a single point draws nothing
    EXPECT_TRUE(engine::BuildDrawList().items.empty());
}

TEST_F(RenderTest, TextMeshAnchorsItsBoxAtThePositionAndScalesItsFont) {
    Object* o = Object::Create("label");
    o->transform().SetPosition({1, 0, 0});
    o->transform().SetLocalScale({2, 2, 1});
    auto* t = o->AddComponent<engine::TextMesh>();
    t->text = "你好";
    t->fontSize = 30;
    t->anchor = 0;  // upper-left at the position
    t->SetColor(Color{0, 1, 0, 1});
    auto items = engine::BuildDrawList().items;
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    EXPECT_EQ(item.text, "你好");
    EXPECT_NEAR(item.fontSize, 60, 1e-3);
    EXPECT_EQ(item.alignment, 0);
    EXPECT_EQ(item.color, (Color{0, 1, 0, 1}));
    // Two wide characters at 60 px: a 120 × 60 box hanging from (460, 640).
    ExpectCorners(item, {{460, 580}, {460, 640}, {580, 640}, {580, 580}});

    // The position is now the lower-right corner, so the same 120 × 60 box extends left and up
    // from (460, 640).
    t->anchor = 8;  // lower-right at the position
    ExpectCorners(engine::BuildDrawList().items[0],
                  {{340, 640}, {340, 700}, {460, 700}, {460, 640}});
    t->text.clear();
    EXPECT_TRUE(engine::BuildDrawList().items.empty());
}

// ---------------------------------------------------------------- animator

class AnimatorTest : public EngineTest {
protected:
    // A renderer with an animator whose "walk" loops over four frames at 10 per second.
    void SetUp() override {
        EngineTest::SetUp();
        object = Object::Create("hero");
        renderer = AddSprite(object, 0, MakeSprite("still"));
        animator = object->AddComponent<Animator>();
        // Four frames at 10 per second make a 0.4 s loop, from which the expected normalized times
        // follow: 0.1 s is 0.25.
        engine::SpriteAnimation walk{"walk", {}, 10, true};
        for (const char* f : {"w0", "w1", "w2", "w3"}) walk.frames.push_back(MakeSprite(f));
        animator->AddState("idle", 1.0f, true);
        animator->AddState("walk", walk);
        animator->AddState("jump", engine::SpriteAnimation{"jump", {MakeSprite("j0")}, 10, false});
    }
    std::string shown() const { return renderer->sprite()->name; }

    Object* object = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FramesAdvanceInScaledTimeAndStandStillAtTimeScaleZero) {
    animator->Play("walk");
    EXPECT_EQ(shown(), "w0");
    Frames(6, 0.1 / 6);  // 0.1 s
    EXPECT_EQ(shown(), "w1");
    eng().time().timeScale = 0;
    Frames(30);
    EXPECT_EQ(shown(), "w1");
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
    eng().time().timeScale = 2;
    Frames(3, 0.1 / 2);  // 0.3 s of scaled time: w1 → past the end, looping round to w0
    EXPECT_EQ(shown(), "w0");
    // The normalized time does not wrap: the 0.1 s already played plus 0.3 s fill one loop of 0.4
    // s and read 1.0, while the picture is back at w0.
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-3);
    EXPECT_TRUE(animator->IsPlaying());

    animator->speed = 0.5f;
    eng().time().timeScale = 1;
    Frames(1, 0.2);
    EXPECT_EQ(shown(), "w1");
}

TEST_F(AnimatorTest, PlayRestartsFromTheFirstFrameAndUnknownStatesAreLogged) {
    animator->Play("walk");
    // A single 0.25 s step passes two whole frames of 0.1 s and lands within the third, w2.
    Frames(1, 0.25);
    EXPECT_EQ(shown(), "w2");
    animator->Play("walk");
    EXPECT_EQ(shown(), "w0");
    EXPECT_EQ(animator->normalizedTime(), 0);

    engine::log::Capture cap;
    animator->Play("fly");
    EXPECT_TRUE(cap.Contains("fly"));
    EXPECT_EQ(animator->currentState(), "walk");
}

TEST_F(AnimatorTest, TriggersFollowStateAndAnyStateTransitionsOrWaitForOne) {
    animator->AddTransition("idle", "go", "walk");
    animator->AddTransition(std::string(Animator::kAnyState), "hop", "jump");
    animator->AddTransition("jump", "go", "idle");  // taken before the any-state rule below
    animator->AddTransition(std::string(Animator::kAnyState), "go", "walk");
    animator->Play("idle");

    // A trigger with a matching rule takes effect inside SetTrigger, so no frame is run before the
    // checks.
    animator->SetTrigger("go");
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_EQ(shown(), "w0");
    animator->SetTrigger("hop");
    EXPECT_EQ(animator->currentState(), "jump");
    animator->SetTrigger("go");
    EXPECT_EQ(animator->currentState(), "idle");

    animator->AddTransition("walk", "wave", "jump");
    animator->SetTrigger("wave");  // no rule out of idle: kept until one applies
    EXPECT_EQ(animator->currentState(), "idle");
    animator->Play("walk");
    // The trigger left waiting is picked up in the next frame, now that walk has a rule for it.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "jump");

    animator->SetTrigger("wave");
    animator->ResetTrigger("wave");
    // ResetTrigger has withdrawn the waiting trigger, so walk keeps playing where the case above
    // jumped.
    animator->Play("walk");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "walk");
}

TEST_F(AnimatorTest, OneShotStateEndsOnceThenStopsOrMovesOn) {
    int ends = 0;
    animator->GetState("jump")->onStateEnd = [&] { ++ends; };
    animator->Play("jump");
    Frames(12);  // 0.2 s; the jump lasts 0.1 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->normalizedTime(), 1);
    EXPECT_EQ(shown(), "j0");

    // With no SetTrigger call anywhere in this test, this transition is followed when the jump
    // ends.
    animator->AddTransition("jump", "", "walk");
    animator->Play("jump");
    Frames(12);  // 0.1 s of jump, then 0.1 s of walk
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(shown(), "w1");

    // Stopping freezes the picture shown last and does not restore the original sprite.
    animator->Stop();
    Frames(30);
    EXPECT_EQ(shown(), "w1");
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, DefaultStatePlaysOnEveryEnableButAChoiceMadeBeforeTheFirstStands) {
    animator->SetDefaultState("walk");  // already enabled: takes effect only on the next enable
    EXPECT_EQ(animator->currentState(), "idle");  // the first state added was the default
    Frames(1, 0.25);
    // Switching the object off and on enables the animator again, which starts the new default
    // from its first frame.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_EQ(shown(), "w0");

    // Built inside a scene: states and choices are made before the object wakes.
    eng().scenes().Register("Built", [](engine::Scene&) {
        Object* o = Object::Create("built");
        AddSprite(o);
        auto* a = o->AddComponent<Animator>();
        a->AddState("idle", 1.0f, true);
        a->AddState("jump", 0.5f);
        // Play comes before the first enable, which would otherwise start the default idle; the
        // second object makes no choice and shows that default.
        a->Play("jump");
        Object* p = Object::Create("plain");
        AddSprite(p);
        p->AddComponent<Animator>()->AddState("idle", 1.0f, true);
    });
    eng().scenes().LoadScene("Built");
    Frames(2);
    EXPECT_EQ(engine::Find("built")->GetComponent<Animator>()->currentState(), "jump");
    EXPECT_EQ(engine::Find("plain")->GetComponent<Animator>()->currentState(), "idle");
}
