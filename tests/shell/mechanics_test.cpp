/*
 * Tests the building blocks that stages are made from: dragging, dropping, tilt, shake, pinch, the
 * four-slot word board and the collider helpers. Small components defined here wire one mechanic
 * each to the engine's callbacks, as a stage would. A driver then plays fingers and phone movement
 * frame by frame, and the tests compare the resulting positions, scales or counters. Engine state
 * is process-wide, so the fixture resets it before and after each test. Mechanics that need no
 * frames are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/boot/game.h"
#include "shell/mechanics/four_slot_board.h"
#include "stages/common/drop_target.h"
#include "stages/common/pointer_drag.h"
#include "stages/common/sensor_checks.h"
#include "stages/common/stage_kit.h"
#include "stages/common/touch_gestures.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using stages::Axis;

namespace {

constexpr float kNear = 1e-3f;

// A fresh engine with the standard camera; objects go into a scene of their own.
class Mechanics : public ::testing::Test {
protected:
    void SetUp() override {
        game::ResetProcess();
        kit::AddCamera();
    }
    void TearDown() override { game::ResetProcess(); }

    // The driver takes fingers in screen positions, while the tests think in world units; this
    // converts through the camera made in SetUp.
    static Vec2 Screen(Vec3 world) { return driver::WorldToShot(world); }
    // A world piece with a sprite and a collider, carrying component T.
    template <class T>
    T* AddPiece(const std::string& name, Vec3 at, bool trigger = false) {
        // The sprite comes first because the kit sizes the collider from it. The collider is what
        // lets the pointer and the triggers find the piece.
        Object* o = kit::AddSprite(nullptr, name, "Test/" + name, at)->gameObject();
        kit::AddBoxCollider(o, trigger);
        return o->AddComponent<T>();
    }

    driver::Driver drive;
};

class FollowPiece : public engine::Component {
public:
    Axis axis = Axis::Both;
    void OnMouseDrag() override { stages::FollowPointer(*gameObject(), nullptr, axis); }
};

// Step runs in each Update, pressed or not, so it is Press and Release that decide whether the
// piece moves.
class DeltaPiece : public engine::Component {
public:
    stages::PointerDeltaDrag drag;
    void OnMouseDown() override { drag.Press(nullptr); }
    void Update() override { drag.Step(*gameObject(), nullptr); }
    void OnMouseUp() override { drag.Release(); }
};

// Dragged onto named targets; a release on "right" counts, any other goes back home.
class DropPiece : public engine::Component {
public:
    stages::NamedDropTarget target;
    stages::ReturnOnRelease home;
    int drops = 0;
    // Home is the position at Start, so a piece must be placed before its first frame and must get
    // that frame before it is dragged.
    void Start() override { home.Remember(*gameObject()); }
    void OnMouseDrag() override { stages::FollowPointer(*gameObject(), nullptr); }
    void OnTriggerEnter2D(engine::Collider2D* other) override { target.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { target.Exit(other); }
    void OnMouseUp() override {
        // The target must still be held at the moment of release; having touched it on the way is
        // not enough.
        if (target.Holds("right")) {
            ++drops;
        } else {
            home.Return(*gameObject());
        }
    }
};

class ShakeCounter : public engine::Component {
public:
    // Empty until a test sets a threshold, and Update does nothing until then.
    std::optional<stages::ShakeCheck> check;
    int shakes = 0;
    void Update() override {
        if (check && check->Update()) ++shakes;
    }
};

class Pinched : public engine::Component {
public:
    stages::PinchScale pinch{0.3f, 2.5f};
    float largestCandidate = 0;
    void Update() override {
        // Update hands back the scale it worked out even when it is out of bounds and not applied.
        // Keeping the largest lets a test tell a refused step from a step that was not tried.
        if (auto candidate = pinch.Update(*gameObject()))
            largestCandidate = std::max(largestCandidate, candidate->x);
    }
};

}  // namespace

TEST_F(Mechanics, FollowDragPutsThePieceUnderTheFingerOnItsAxes) {
    struct Case {
        Axis axis;
        Vec3 expected;
    };
    // The piece and the finger have different depths: z must stay 0.5 on all axes settings, since
    // a drag moves in the plane only.
    const Vec3 start{-1, -2, 0.5f}, finger{1.5f, 2, 0};
    const Case cases[] = {
        {Axis::Both, {1.5f, 2, 0.5f}},
        {Axis::X, {1.5f, -2, 0.5f}},
        {Axis::Y, {-1, 2, 0.5f}},
    };
    for (const Case& c : cases) {
        FollowPiece* piece = AddPiece<FollowPiece>("piece", start);
        piece->axis = c.axis;
        drive.Drag(Screen(start), Screen(finger));
        EXPECT_LT(Vec3::Distance(piece->transform().position(), c.expected), kNear)
            << static_cast<int>(c.axis);
        engine::Destroy(piece->gameObject());
        // A frame lets the destroyed piece go before the next one is made at the same place, where
        // the old one could catch the press.
        drive.Frames(1);
    }
}

TEST_F(Mechanics, DeltaDragMovesByTheFingersMovementAndKeepsTheOffset) {
    DeltaPiece* piece = AddPiece<DeltaPiece>("piece", {0, 0, 0});
    // Grab it off-centre, move the finger by (1, 2) units.
    const Vec3 grab{0.3f, -0.2f, 0};
    // The finger ends at (1.3, 1.8) while the piece must end at (1, 2). A piece that jumped under
    // the finger would miss by the grab offset.
    drive.Drag(Screen(grab), Screen(grab + Vec3{1, 2, 0}));
    EXPECT_LT(Vec3::Distance(piece->transform().position(), {1, 2, 0}), kNear);
    EXPECT_FALSE(piece->drag.pressed());
    // Update keeps calling Step after the release, and the piece must not drift.
    drive.Frames(3);
    EXPECT_LT(Vec3::Distance(piece->transform().position(), {1, 2, 0}), kNear);
}

TEST_F(Mechanics, ADropCountsOnlyTheLatestContactAndOtherwiseReturnsHome) {
    // The targets need only a name and a trigger collider, so they carry a plain component.
    AddPiece<engine::Component>("left", {-1, 0, 0}, true);
    AddPiece<engine::Component>("right", {1, 0, 0}, true);
    struct Case {
        const char* what;
        std::vector<Vec3> path;
        int drops;
    };
    const Case cases[] = {
        {"onto right alone", {{1, 0, 0}}, 1},
        {"onto nothing", {{0, 3, 0}}, 0},
        // Touching both, then leaving left: that contact's end clears what was held.
        {"over both, then off left", {{0, 0, 0}, {0.6f, 0, 0}}, 0},
    };
    const Vec3 home{0, -3, 0};
    for (const Case& c : cases) {
        DropPiece* piece = AddPiece<DropPiece>("piece", home, true);
        // Gives Start its turn, so home is remembered before the drag begins.
        drive.Frames(2);
        std::vector<Vec2> points{Screen(home)};
        for (Vec3 p : c.path) points.push_back(Screen(p));
        drive.DragPath(points);
        drive.Frames(2);
        EXPECT_EQ(piece->drops, c.drops) << c.what;
        // In the last case the piece still overlaps right when it is let go, yet it must go home:
        // leaving left cleared the one remembered contact.
        if (c.drops == 0) {
            EXPECT_LT(Vec3::Distance(piece->transform().position(), home), kNear) << c.what;
        }
        engine::Destroy(piece->gameObject());
        drive.Frames(2);
    }
}

TEST_F(Mechanics, TiltCountsFromItsThresholdUp) {
    struct Case {
        float y, threshold;
        bool upsideDown;
    };
    const Case cases[] = {
        {-1, 0.7f, false}, {0.69f, 0.7f, false}, {0.7f, 0.7f, true},
        {1, 0.7f, true},   {1, 1.2f, false},     {1.2f, 1.2f, true},
    };
    for (const Case& c : cases) {
        // The check reads the acceleration when it is called, so no frame is needed between
        // setting and asking. The threshold itself counts: 0.69 is not upside down at 0.7, but 0.7
        // is.
        engine::Engine::Get().services().SetAcceleration({0, c.y, 0});
        EXPECT_EQ(stages::TiltCheck{c.threshold}.UpsideDown(), c.upsideDown)
            << c.y << " " << c.threshold;
    }
}

TEST_F(Mechanics, ShakeNeedsASharpRiseAndAPhoneAtRestNeverShakes) {
    struct Case {
        const char* what;
        std::vector<float> ys;  // one reading a frame
        float threshold;
        bool shaken;
    };
    std::vector<float> slowTilt;
    // Goes from upright to upside down in 41 readings of 0.05 apart. The whole turn is 2, well
    // over the threshold, but no single step comes near it.
    for (int i = 0; i <= 40; ++i) slowTilt.push_back(-1 + 0.05f * static_cast<float>(i));
    const Case cases[] = {
        {"upright at rest", std::vector<float>(60, -1), 1.2f, false},
        {"upside down at rest", std::vector<float>(60, 1), 1.2f, false},
        {"slow turn", slowTilt, 1.2f, false},
        {"a flick of 1.5", {-1, -1, 0.5f, -1}, 1.2f, true},
        {"a flick of 1.5, high threshold", {-1, -1, 0.5f, -1}, 1.5f, true},
        {"a flick of 1.5, higher threshold", {-1, -1, 0.5f, -1}, 2.0f, false},
        {"a flick of 2.2", {-1, -1, 1.2f, -1}, 2.0f, true},
    };
    for (const Case& c : cases) {
        // Drops the phone and the reading of the row before, so a jump between two rows cannot
        // count as a shake. The flick from -1 to 0.5 rises by exactly 1.5, which still counts at a
        // threshold of 1.5 but not at 2.
        game::ResetProcess();
        auto* counter = Object::Create("phone")->AddComponent<ShakeCounter>();
        counter->check.emplace(c.threshold);
        for (float y : c.ys) drive.Tilt({0, y, 0});
        EXPECT_EQ(counter->shakes > 0, c.shaken) << c.what;
    }
}

TEST(TwoPressHold, FiresOnceWhenBothAreHeldUntilRearmed) {
    stages::TwoPressHold hold;
    hold.Press(0);
    EXPECT_FALSE(hold.Update());
    hold.Press(1);
    EXPECT_TRUE(hold.Update());
    // Both are still held, but one hold fires once. Letting go and pressing again does not undo
    // that; only Rearm does.
    EXPECT_FALSE(hold.Update());
    hold.Release(1);
    hold.Press(1);
    EXPECT_FALSE(hold.Update());  // latched
    hold.Rearm();
    // Rearm needs no new press: with both still held the next Update fires at once.
    EXPECT_TRUE(hold.Update());
    hold.Release(0);
    // Rearming with one side released must not fire, since press 1 alone is held.
    hold.Rearm();
    EXPECT_FALSE(hold.Update());
    EXPECT_FALSE(hold.held(0));
    EXPECT_TRUE(hold.held(1));
}

TEST_F(Mechanics, PinchScalesWithinItsBoundsAndOneFingerNeverDoes) {
    auto* pinched = Object::Create("pinched")->AddComponent<Pinched>();
    Object* o = pinched->gameObject();
    const Vec2 centre{360, 640};

    drive.Drag(centre, centre + Vec2{200, 0});  // one finger
    EXPECT_EQ(o->transform().localScale(), Vec3::One());

    // 300 pixels wider in steps of 25: +0.25 a frame until the next step would reach 2.5.
    drive.Pinch(centre, 100, 400);
    // From 1 the scale climbs 1.25, 1.5 and so on to 2.25; the next step would be 2.5, which is
    // refused instead of being clamped, so the scale stays where it was.
    EXPECT_NEAR(o->transform().localScale().x, 2.25f, kNear);
    EXPECT_NEAR(o->transform().localScale().z, 2.25f, kNear);
    EXPECT_GE(pinched->largestCandidate, 2.3f);

    drive.Pinch(centre, 400, 100);
    // Back down from 2.25 in steps of 0.25 the last one allowed is 0.5, since 0.25 lies below the
    // lower bound of 0.3.
    EXPECT_NEAR(o->transform().localScale().x, 0.5f, kNear);
}

TEST_F(Mechanics, FourSlotBoardFillsSlotsInOrderAndAWrongWordRefillsEveryTile) {
    Object* canvas = kit::AddCanvas("Canvas");
    Object* grid = kit::AddGroup(canvas, "dfg");
    // Eight characters for eight tiles, but three bytes each in UTF-8, so the board has to split
    // by character. Tile 1 gets the second character, tile 3 the fourth.
    const std::string characters = "一心一意三心二意";
    for (int i = 0; i < 8; ++i) kit::AddText(grid, "cell" + std::to_string(i), "", {});
    std::array<engine::Ref<engine::Text>, 4> slots;
    for (int i = 0; i < 4; ++i) slots[i] = kit::AddText(canvas, "slot" + std::to_string(i), "", {});

    shell::FourSlotBoard board(shell::FourSlotBoard::TilesUnder("dfg"), slots, characters);
    ASSERT_EQ(board.tiles().size(), 8u);
    board.Refill();
    auto tile = [&](int i) { return board.tiles()[i].get(); };
    auto text = [](const engine::Ref<engine::Text>& t) { return t->text; };

    // A tap moves the tile's character to the next free slot and empties the tile. It returns
    // nothing until the fourth slot is filled, and then the word in tapping order, here tiles 1,
    // 0, 2 and 3.
    EXPECT_FALSE(board.Tap(tile(1)));
    EXPECT_EQ(text(slots[0]), "心");
    EXPECT_EQ(tile(1)->text, "");
    EXPECT_FALSE(board.Tap(tile(1)));  // an empty tile does nothing
    EXPECT_EQ(text(slots[1]), "");
    EXPECT_FALSE(board.Tap(tile(0)));
    EXPECT_FALSE(board.Tap(tile(2)));
    EXPECT_EQ(board.Tap(tile(3)), std::optional<std::string>("心一一意"));

    // With four characters in place, a further tap loses its character until the refill.
    EXPECT_FALSE(board.Tap(tile(4)));
    EXPECT_EQ(tile(4)->text, "");
    EXPECT_EQ(text(slots[3]), "意");

    // The board hands out the word without clearing itself, so it is the caller who resets it.
    // That empties the slots and gives the tiles their characters again.
    board.Reset();
    for (const auto& s : slots) EXPECT_EQ(s->text, "");
    std::string refilled;
    for (const auto& t : board.tiles()) refilled += t->text;
    EXPECT_EQ(refilled, characters);

    // Works on the same tiles and slots, which the reset has just put back to their starting
    // state. Here a tap on a full board must leave the tile as it is.
    shell::FourSlotBoard strict(board.tiles(), slots, characters, /*ignoreWhenFull=*/true);
    for (int i = 0; i < 4; ++i) strict.Tap(tile(i));
    EXPECT_FALSE(strict.Tap(tile(5)));
    EXPECT_EQ(tile(5)->text, "心");  // ignored, not lost
}

TEST_F(Mechanics, ANumberedObjectReadsItsWholeNameAsANumberAndAnyOtherNameAsNone) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0}, {"8", 8}, {"12", 12}, {"-1", -1}, {"", std::nullopt},
        {"3a", std::nullopt}, {" 3", std::nullopt}, {"tile", std::nullopt}};
    for (const auto& [name, number] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stages::NameNumber(*Object::Create(name), "test"), number);
    }
}

TEST(SamePosition, PositionsAreTheSameWithinASquaredDistanceOf1eMinus10) {
    const Vec3 home{1.5f, -2, 0};
    EXPECT_TRUE(stages::SamePosition(home, home));
    // The squared distance is 2 * (5e-6)^2 = 5e-11, below the limit; 2e-5 along one axis gives
    // 4e-10, above it. The last check shows that depth counts too.
    EXPECT_TRUE(stages::SamePosition(home, home + Vec3{5e-6f, 5e-6f, 0}));
    EXPECT_FALSE(stages::SamePosition(home, home + Vec3{2e-5f, 0, 0}));
    EXPECT_FALSE(stages::SamePosition(home, home + Vec3{0, 0, 1e-4f}));
}

// Colliders made by the kit fill what the player sees: a world sprite or a UI picture's
// rectangle (canvas pixels, off-centre when its pivot is not).
TEST_F(Mechanics, KitCollidersFillTheSpriteOrThePicturesRectangle) {
    kit::Placeholder("Test/ball", engine::Color::White(), "", {150, 100}, "circle");
    Object* world = kit::AddSprite(nullptr, "ball", "Test/ball", {0, 0, 0})->gameObject();
    // The picture is 150 pixels wide and a world unit is 100 pixels, so 1.5 units give a radius of
    // 0.75. The longer side decides; the height would give 0.5.
    EXPECT_FLOAT_EQ(kit::AddCircleCollider(world)->radius, 0.75f);

    Object* canvas = kit::AddCanvas("Canvas");
    Object* picture = kit::AddImage(canvas, "picture", "Test/ball", {100, 50})->gameObject();
    engine::CircleCollider2D* circle = kit::AddCircleCollider(picture);
    // In the canvas the collider is measured in pixels, so the same picture has a radius of 150 /
    // 2 = 75.
    EXPECT_FLOAT_EQ(circle->radius, 75);
    EXPECT_NEAR(circle->offset.x, 0, kNear);
    EXPECT_NEAR(circle->offset.y, 0, kNear);
    engine::BoxCollider2D* box = kit::AddBoxCollider(picture);
    EXPECT_FLOAT_EQ(box->size.x, 150);
    EXPECT_FLOAT_EQ(box->size.y, 100);

    // With the pivot in the bottom-left corner the picture's middle lies 75 to its right. The
    // offset is worked out when a collider is added, so the pivot is set first and a new collider
    // made.
    picture->transform().SetPivot({0, 0});
    EXPECT_NEAR(kit::AddCircleCollider(picture)->offset.x, 75, kNear);
}
