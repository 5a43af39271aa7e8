/*
 * Checks how queued pointer, key, text and tilt events turn into the state a frame can read. A
 * test sends events, steps a frame to apply them, and reads presses, touches, text and keys; one
 * more frame shows which of them last for one frame only. The final test feeds in malformed events
 * and counts the warnings.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/services.h"
#include "engine_fixture.h"

using engine::Input;
using engine::Key;
using engine::TextAction;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class InputTest : public EngineTest {
protected:
    Input& in() { return eng().input(); }
};

TEST_F(InputTest, PressAndReleaseBeforeOneFrameAreBothSeen) {
    in().PointerDown(0, {100, 200});
    in().PointerUp(0, {100, 200});
    EXPECT_FALSE(in().pointerPressed()) << "applied only when the frame begins";
    Frames(1);
    EXPECT_TRUE(in().pointerPressed());
    EXPECT_TRUE(in().pointerReleased());
    EXPECT_FALSE(in().pointerHeld());
    EXPECT_EQ(in().pointerPosition(), Vec2(100, 200));
    // A finger that has been lifted stays listed for the frame in which it ended; without that a
    // tap shorter than a frame would show no touch.
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    ASSERT_EQ(in().pointerActions().size(), 2u);

    Frames(1);
    EXPECT_FALSE(in().pointerPressed());
    EXPECT_FALSE(in().pointerReleased());
    EXPECT_EQ(in().touchCount(), 0);
    EXPECT_EQ(in().pointerPosition(), Vec2(100, 200)) << "the mouse keeps its place";
}

TEST_F(InputTest, TouchPhasesAndDeltasFollowEachFinger) {
    in().PointerDown(0, {10, 10});
    in().PointerDown(3, {500, 500});
    Frames(1);
    ASSERT_EQ(in().touchCount(), 2);
    EXPECT_EQ(in().GetTouch(0).fingerId, 0);
    EXPECT_EQ(in().GetTouch(1).fingerId, 3);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in().GetMouseButtonDown(0));

    in().PointerMove(3, {520, 490});
    in().PointerMove(3, {530, 480});
    Frames(1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().GetTouch(1).phase, TouchPhase::Moved);
    // Measured from the place at the last frame: 20 + 10 = 30 across and -10 - 10 = -20 up, while
    // the press position stays where the finger came down.
    EXPECT_EQ(in().GetTouch(1).deltaPosition, Vec2(30, -20)) << "both moves of the frame";
    EXPECT_EQ(in().GetTouch(1).pressPosition, Vec2(500, 500));
    EXPECT_TRUE(in().GetMouseButton(0));
    // A second finger does not stand in for a second mouse button.
    EXPECT_FALSE(in().GetMouseButton(1));

    in().PointerCancel(3);
    in().PointerUp(0, {10, 10});
    Frames(1);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in().GetTouch(1).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(in().touchCount(), 0);
    EXPECT_FALSE(in().IsFingerDown(3));
}

TEST_F(InputTest, KeysAndTextLastOneFrameInOrder) {
    in().TypeText("你好");
    in().KeyBackspace();
    in().TypeText("ab");
    in().KeyEnter();
    in().KeyBack();
    Frames(1);
    // The joined string holds only typed text: the backspace between the two pieces removes
    // nothing from it. Whoever edits a field must replay the ordered actions instead.
    EXPECT_EQ(in().inputString(), "你好ab");
    const std::vector<TextAction>& a = in().textActions();
    // Two texts, the backspace and the enter; the back key is not a text action.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].text, "你好");
    EXPECT_EQ(a[1].kind, TextAction::Kind::Backspace);
    EXPECT_EQ(a[3].kind, TextAction::Kind::Enter);
    EXPECT_TRUE(in().backPressed());
    EXPECT_FALSE(in().homePressed());
    EXPECT_TRUE(in().GetKeyDown(Key::Enter));

    in().KeyHome();
    Frames(1);
    EXPECT_FALSE(in().backPressed());
    EXPECT_TRUE(in().homePressed());
    EXPECT_EQ(in().inputString(), "");
}

TEST_F(InputTest, TiltReachesTheAccelerometerReading) {
    in().Tilt({0.5f, -0.8f, 0});
    Frames(1);
    // Sent to the input but read from the services, so this covers the handover between the two.
    EXPECT_EQ(eng().services().acceleration(), engine::Vec3(0.5f, -0.8f, 0));
}

TEST_F(InputTest, BadEventsAreLoggedAndDropped) {
    engine::log::Capture capture;
    // 0xE4 opens a three-byte UTF-8 character and just one of its two following bytes is given.
    in().TypeText(std::string("\xE4\xBD", 2));  // a cut-off character
    in().PointerUp(2, {1, 1});                  // never pressed
    in().PointerMove(5, {1, 1});                // a finger that is not down
    in().PointerDown(-1, {1, 1});
    in().PointerDown(0, {std::nanf(""), 3});
    in().PointerDown(1, {7, 7});
    in().PointerDown(1, {9, 9});  // twice: taken as a move
    Frames(1);
    // One for each event but the first press of finger 1, which is valid.
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 6);
    EXPECT_EQ(in().inputString(), "");
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).position, Vec2(9, 9));
    // The repeated press moves the touch to (9, 9) but leaves its phase at Began, since the finger
    // came down in this same frame.
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in().GetTouch(7).fingerId, 0) << "a bad index reads as an empty touch";
}

}  // namespace
