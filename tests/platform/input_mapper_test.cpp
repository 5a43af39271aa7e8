/*
 * Feeds hand-made SDL events to the input mapper and reads the outcome from the engine's input and
 * services, so no window is needed. Window points go through one fixed mapping, which scales a 720
 * by 1280 screen into the window and turns y upwards. A test sends its events, runs a frame and
 * then looks at fingers, keys, text, wheel or acceleration. Application commands and brightness
 * are the exceptions: they are checked straight after the send. SDL's modifier state and the
 * engine are process-wide, so the fixture resets both around each test.
 */
#include "platform/sdl/input_mapper.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/services.h"

using engine::Vec2;
using platform::AppCommand;
using platform::InputMapper;
using platform::ScreenMapping;

namespace {

// A 1000 × 960 window: the screen is 540 × 960 in its middle, bars of 230 on each side.
const ScreenMapping kWide = ScreenMapping::Fit(1000, 960);

// SDL_Event is a union, so the coordinates must go into the member that matches the type. Whatever
// is not a motion is built as a left-button event; a test that wants another button changes that
// field afterwards.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        SDL_SetModState(KMOD_NONE);
        // Made after the reset: the mapper holds the fresh engine's input.
        mapper_.emplace(engine::Engine::Get().input());
    }
    void TearDown() override {
        SDL_SetModState(KMOD_NONE);
        engine::Engine::Reset();
    }
    engine::Input& in() { return engine::Engine::Get().input(); }
    engine::Vec3 accel() { return engine::Engine::Get().services().acceleration(); }
    // The mapper ticks before the engine steps, so what it gathered from the events sent so far is
    // in place for the step whose results the test reads.
    void Frame() {
        mapper_->Tick();
        engine::Engine::Get().Step(1.0 / 60);
    }
    AppCommand Send(const SDL_Event& e) { return mapper_->Handle(e, kWide); }

    std::optional<InputMapper> mapper_;
};

}  // namespace

TEST(ScreenMappingTest, FitsTheScreenWithBarsAndFlipsY) {
    // The tighter side decides: 960 / 1280 = 0.75 against 1000 / 720 = 1.39. The screen is then
    // 720 * 0.75 = 540 wide, which leaves (1000 - 540) / 2 = 230 on each side.
    EXPECT_FLOAT_EQ(kWide.scale, 0.75f);
    EXPECT_FLOAT_EQ(kWide.offsetX, 230);
    EXPECT_FLOAT_EQ(kWide.offsetY, 0);
    // Here the width decides: 540 / 720 = 0.75 makes the screen 960 high, and (1200 - 960) / 2 =
    // 120.
    ScreenMapping tall = ScreenMapping::Fit(540, 1200);
    EXPECT_FLOAT_EQ(tall.offsetY, 120) << "bars above and below a tall window";

    EXPECT_EQ(kWide.FromTarget(230, 960), Vec2(0, 0)) << "bottom-left of the screen";
    EXPECT_EQ(kWide.FromTarget(770, 0), Vec2(720, 1280));
    SDL_FPoint p = kWide.ToTarget({360, 640});
    EXPECT_FLOAT_EQ(p.x, 500);
    EXPECT_FLOAT_EQ(p.y, 480);
    // This is the lower half of the screen. An SDL rectangle starts at its top edge, so y comes
    // from the upper side: 960 - 640 * 0.75 = 480.
    SDL_Rect r = kWide.ToTargetRect({0, 0, 720, 640});
    EXPECT_EQ(r.x, 230);
    EXPECT_EQ(r.y, 480);
    EXPECT_EQ(r.w, 540);
    EXPECT_EQ(r.h, 480);
}

TEST_F(InputMapperTest, TheMouseIsTheFirstFingerInScreenPixels) {
    // (500 - 230) / 0.75 = 360 and (960 - 480) / 0.75 = 640, the centre of the screen.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480));
    Frame();
    ASSERT_TRUE(in().pointerPressed());
    EXPECT_EQ(in().pointerPosition(), Vec2(360, 640));

    Send(Mouse(SDL_MOUSEMOTION, 530, 450));
    Send(Mouse(SDL_MOUSEMOTION, 560, 420));
    Frame();
    EXPECT_EQ(in().pointerPosition(), Vec2(440, 720)) << "moves of a frame come as the last one";
    EXPECT_EQ(in().pointerActions().size(), 1u);

    // Both events lie far outside the window. The release must still arrive, with its position
    // clamped to the top-right corner, or the finger would stay down.
    Send(Mouse(SDL_MOUSEMOTION, 2000, -50));
    Send(Mouse(SDL_MOUSEBUTTONUP, 2000, -50));
    Frame();
    EXPECT_TRUE(in().pointerReleased());
    EXPECT_EQ(in().pointerPosition(), Vec2(720, 1280)) << "a finger never leaves the screen";

    // x = 100 lies in the left bar, which ends at 230.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 480));
    Frame();
    EXPECT_FALSE(in().pointerHeld()) << "a press on the bars is no touch";
}

TEST_F(InputMapperTest, CtrlDragAddsAMirroredSecondFinger) {
    SDL_SetModState(KMOD_LCTRL);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480));  // (360, 640)
    // Five window pixels are under seven screen pixels from the press, too close for the mirrored
    // finger to appear.
    Send(Mouse(SDL_MOUSEMOTION, 505, 480));
    Frame();
    EXPECT_EQ(in().touchCount(), 1) << "no second finger on top of the first";

    Send(Mouse(SDL_MOUSEMOTION, 560, 480));  // (440, 640)
    Frame();
    ASSERT_EQ(in().touchCount(), 2);
    // The mirror centre is the place of the press, not the screen's centre: 2 * 360 - 440 = 280.
    Vec2 second;
    ASSERT_TRUE(in().FingerPosition(1, second));
    EXPECT_EQ(second, Vec2(280, 640));
    EXPECT_EQ(engine::gestures::MirrorAbout({360, 640}, {440, 640}), second);

    SDL_SetModState(KMOD_NONE);
    Send(Mouse(SDL_MOUSEMOTION, 590, 480));  // (480, 640)
    Frame();
    ASSERT_TRUE(in().FingerPosition(1, second));
    EXPECT_EQ(second, Vec2(240, 640)) << "letting go of Ctrl keeps the pinch going";

    // One button release must lift both fingers, or the mirrored one would stay down with nothing
    // left to end it.
    Send(Mouse(SDL_MOUSEBUTTONUP, 590, 480));
    Frame();
    EXPECT_FALSE(in().IsFingerDown(0));
    EXPECT_FALSE(in().IsFingerDown(1));
}

TEST_F(InputMapperTest, KeysAreBackHomeTiltAndShake) {
    Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(in().backPressed());
    Send(Key(SDL_KEYDOWN, SDLK_HOME));
    Frame();
    EXPECT_TRUE(in().homePressed());
    // Back was pressed a frame earlier; the flag must not last into this one.
    EXPECT_FALSE(in().backPressed());

    Send(Key(SDL_KEYDOWN, SDLK_UP));
    Frame();
    EXPECT_EQ(accel(), engine::Vec3(0, 1, 0)) << "held upside down";
    // Up is let go and Left pressed within one frame, so the result must be the pure left tilt
    // with nothing left over from Up.
    Send(Key(SDL_KEYUP, SDLK_UP));
    Send(Key(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    EXPECT_EQ(accel(), engine::Vec3(-1, 0, 0));
    Send(Key(SDL_KEYUP, SDLK_LEFT));
    Frame();
    EXPECT_EQ(accel(), engine::gestures::kUpright);

    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    // Starts below the readings expected here, so the first frame replaces it. The shake spreads
    // over several frames, hence the running maximum instead of one check.
    float highest = -10;
    for (int i = 0; i < 10; ++i) {
        Frame();
        highest = std::max(highest, accel().y);
    }
    EXPECT_FLOAT_EQ(highest, 1.5f);
    EXPECT_EQ(accel(), engine::gestures::kUpright) << "the shake settles back";

    // These keys are answered by the return value of Handle, so no frame has to run.
    EXPECT_EQ(Send(Key(SDL_KEYDOWN, SDLK_F1)), AppCommand::ToggleHelp);
    EXPECT_EQ(Send(Key(SDL_KEYDOWN, SDLK_F12)), AppCommand::Screenshot);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Send(quit), AppCommand::Quit);
}

TEST_F(InputMapperTest, PageKeysTurnTheBrightnessUpAndDownWithinItsRange) {
    engine::Services& services = engine::Engine::Get().services();
    // A key press moves the brightness by 32 and clamps it to 0..255: 200 gives 232, then 264
    // becomes 255, and 20 - 32 becomes 0.
    services.SetBrightness(200);
    Send(Key(SDL_KEYDOWN, SDLK_PAGEUP));
    EXPECT_EQ(services.brightness(), 232);
    Send(Key(SDL_KEYDOWN, SDLK_PAGEUP));
    EXPECT_EQ(services.brightness(), 255);
    services.SetBrightness(20);
    Send(Key(SDL_KEYDOWN, SDLK_PAGEDOWN));
    EXPECT_EQ(services.brightness(), 0);
    services.SetBrightnessUnreadable();
    Send(Key(SDL_KEYDOWN, SDLK_PAGEUP));
    EXPECT_EQ(services.brightness(), 32) << "a key gives a setting that can be read again";
}

TEST_F(InputMapperTest, TypedTextReachesTheGameOnlyWhileAFieldListens) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "成语", sizeof text.text.text);
    Send(text);
    Frame();
    EXPECT_EQ(in().inputString(), "");

    mapper_->SetTextEntry(true);
    Send(text);
    // The key press for Space adds no text action of its own, because typed characters come as
    // text events. That leaves three actions: the text, Backspace and Enter.
    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Send(Key(SDL_KEYDOWN, SDLK_RETURN));
    Frame();
    EXPECT_EQ(in().inputString(), "成语");
    ASSERT_EQ(in().textActions().size(), 3u);
    EXPECT_EQ(in().textActions()[1].kind, engine::TextAction::Kind::Backspace);
    EXPECT_EQ(in().textActions()[2].kind, engine::TextAction::Kind::Enter);
    // One more frame gives a shake the chance to show, had Space started one.
    Frame();
    EXPECT_EQ(accel(), engine::gestures::kUpright) << "Space typed into a field does not shake";
    mapper_->SetTextEntry(false);
}

TEST_F(InputMapperTest, TheMouseWheelReachesTheGameForOneFrame) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Send(e);
    Frame();
    EXPECT_EQ(in().wheelDelta(), -2);
    Frame();
    EXPECT_EQ(in().wheelDelta(), 0);
}

TEST_F(InputMapperTest, TheRightButtonHoldsASecondFingerWhereItWentDown) {
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 300, 480);
    right.button.button = SDL_BUTTON_RIGHT;
    Send(right);
    // The mouse moves while only the right button is down; finger 1 must not follow it. In screen
    // pixels it stays at x = 93 while the left press lands at 493.
    Send(Mouse(SDL_MOUSEMOTION, 600, 480));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 600, 480));
    Frame();
    ASSERT_EQ(in().touchCount(), 2) << "two places held at once";
    Vec2 first, second;
    ASSERT_TRUE(in().FingerPosition(0, first));
    ASSERT_TRUE(in().FingerPosition(1, second));
    EXPECT_GT(first.x, second.x + 200)
        << "the second finger stays where the right button went down";

    // The same event turned into a release still names the right button, so finger 1 alone goes up
    // and the left button's finger stays.
    right.type = SDL_MOUSEBUTTONUP;
    Send(right);
    Frame();
    EXPECT_FALSE(in().IsFingerDown(1));
    EXPECT_TRUE(in().IsFingerDown(0));
    Send(Mouse(SDL_MOUSEBUTTONUP, 600, 480));
    Frame();
    EXPECT_FALSE(in().IsFingerDown(0));
}
