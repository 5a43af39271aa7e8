/*
 * Drives a small hand-built engine scene through driver::Driver and checks what reaches the
 * components: clicks, drags, sensor readings, keys and quits. Gestures are given in the
 * screenshot's frame (y down) while components see the engine's own (y up), so the tests convert
 * with S() or driver::ToShot before comparing. Recorder components collect what arrives frame by
 * frame, and the tests read them after the gesture returns. Time is counted in frames of 1/60 s,
 * which is where the expected frame counts come from. The keyboard, relaunch and per-frame hooks
 * belong to the test: a driver without the first two refuses the matching command with an error.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/driver/keys.h"
#include "app/driver/object_query.h"
#include "driver_fixture.h"
#include "engine/gestures.h"
#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "engine/ui/pointer_events.h"

using engine::Object;
using engine::Vec2;

namespace {

// Follows drags and remembers where they went.
class DragRecorder : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    std::vector<std::string> events;
    // In the engine's frame, so it goes through driver::ToShot before it is compared with a point
    // from S().
    Vec2 last;
    void OnBeginDrag(const engine::PointerEvent& e) override {
        events.push_back("begin");
        last = e.position;
    }
    void OnDrag(const engine::PointerEvent& e) override {
        // A run of moves is kept as a single "drag" entry, so the expected list stays begin, drag,
        // end however many frames the gesture takes.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        last = e.position;
    }
    void OnEndDrag(const engine::PointerEvent& e) override {
        events.push_back("end");
        last = e.position;
    }
};

// Reads the sensors and fingers every frame.
class SensorWatch : public engine::Component {
public:
    std::vector<float> ys;  // one reading a frame
    // Starts below the -1 that an upright device reads, so the first frame replaces it.
    float highestY = -10;
    int mostFingers = 0;
    // Opposite extremes, so the first frame with two fingers sets both.
    float widest = 0, narrowest = 1e9f;
    std::string received;
    // Makes the handler reachable by name: a host message carries only an object name, a method
    // name and a text.
    SensorWatch() { RegisterMessage("OnHostResult", &SensorWatch::OnHostResult); }
    void OnHostResult(const std::string& json) { received = json; }
    void Update() override {
        ys.push_back(engine::Engine::Get().services().acceleration().y);
        highestY = std::max(highestY, ys.back());
        const engine::Input& in = engine::Engine::Get().input();
        mostFingers = std::max(mostFingers, in.touchCount());
        // The distance needs both touches, so frames with one finger or none leave widest and
        // narrowest alone.
        if (in.touchCount() == 2) {
            float d = Vec2::Distance(in.GetTouch(0).position, in.GetTouch(1).position);
            widest = std::max(widest, d);
            narrowest = std::min(narrowest, d);
        }
    }
};

}  // namespace

TEST_F(DriverTest, TapsReachButtonsByNameByTextAndByPoint) {
    int clicks = 0;
    // The caption is a child object that has no click handler itself, so a tap on it counts only
    // if the button above it in the tree gets the click.
    MakeButton("Go", "出发", {0, 200}, &clicks);
    d.Frames(1);

    ASSERT_TRUE(d.Tap("Go")) << d.lastError();
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(d.Tap("text:出发")) << d.lastError();
    EXPECT_EQ(clicks, 2) << "a tap on the caption reaches the button behind it";
    d.Tap(S(0, 200));
    EXPECT_EQ(clicks, 3);
    // The button is 80 high about y 200 and so covers 160 to 240; -300 is well clear of it.
    d.Tap(S(0, -300));
    EXPECT_EQ(clicks, 3) << "a tap beside it does nothing";

    EXPECT_FALSE(d.Tap("Stay"));
    // A failed lookup returns false and leaves its reason in lastError().
    EXPECT_EQ(d.lastError(), "no active object 'Stay'");
    EXPECT_FALSE(d.Tap("text:留下"));
}

TEST_F(DriverTest, OfSeveralMatchesTheOneATapReachesWins) {
    int leftClicks = 0, rightClicks = 0, onPanel = 0;
    // The boxes span x -350 to -50 and 50 to 350. The panel, 400 wide about x 200, spans 0 to 400:
    // it hides all of Right and none of Left.
    Object* left = Box("Left", nullptr, {-200, 0}, {300, 300});
    Object* right = Box("Right", nullptr, {200, 0}, {300, 300});
    MakeButton("Same", "确定", {0, 0}, &leftClicks, left);
    MakeButton("Same", "确定", {0, 0}, &rightClicks, right);
    // A panel drawn after both covers the right-hand one; it has a button of its own.
    Object* panel = Box("Panel", nullptr, {200, 0}, {400, 400});
    // Stands at canvas (200, 120) and covers y 80 to 160, clear of the hidden button's -40 to 40.
    // A tap aimed at the hidden button therefore lands on bare panel and clicks neither.
    MakeButton("OnPanel", "确定", {0, 120}, &onPanel, panel);
    d.Frames(1);

    ASSERT_TRUE(d.Tap("Same"));
    EXPECT_EQ(leftClicks, 1) << "the uncovered one, though the covered one comes later";
    // Tap reports that the object was found and tapped, not that its button was clicked: here it
    // returns true although the panel is in the way.
    ASSERT_TRUE(d.Tap("Right/Same"));
    EXPECT_EQ(rightClicks + onPanel, 0) << "a path picks the covered one; the panel takes the tap";
    ASSERT_TRUE(d.Tap("text:确定"));
    EXPECT_EQ(onPanel, 1) << "of three captions, the reachable one drawn last is tapped";
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(d.Find("Left/Same")->parent(), left);
    // A path may start at any ancestor, the canvas or a nearer one, but each step must hold: Right
    // is not inside Left, so the next lookup finds nothing.
    EXPECT_EQ(d.Find("Canvas/Right/Same")->parent(), right);
    EXPECT_EQ(d.Find("Left/Right/Same"), nullptr);

    // Switching off the parent is enough to hide the button inside it.
    right->SetActive(false);
    EXPECT_EQ(d.Find("Right/Same"), nullptr) << "inactive objects are not found";
}

TEST_F(DriverTest, DragGoesFromOneObjectToAnotherOverSeveralFrames) {
    Object* knob = Box("Knob", nullptr, {-200, -200}, {80, 80});
    auto* rec = knob->AddComponent<DragRecorder>();
    Box("Target", nullptr, {200, 300}, {80, 80});
    d.Frames(1);
    long before = d.framesStepped();

    ASSERT_TRUE(d.Drag("Knob", "Target")) << d.lastError();
    // The recorder sits on the knob and still gets the end over the target: a drag stays with the
    // object it began on.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_EQ(driver::ToShot(rec->last), S(200, 300));
    EXPECT_GE(d.framesStepped() - before, driver::Driver::kDragFrames);

    rec->events.clear();
    // A corner in the path does not split the gesture, so there is still one begin and one end.
    // The knob has not moved, as the recorder only listens, so the path can start from its old
    // place.
    d.DragPath({S(-200, -200), S(0, -200), S(0, 0)});
    EXPECT_EQ(rec->events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_EQ(driver::ToShot(rec->last), S(0, 0));
    // An end that cannot be found fails the whole drag.
    EXPECT_FALSE(d.Drag("Knob", "Nowhere"));
}

TEST_F(DriverTest, ExpectationsSayWhatWasSeen) {
    Object* title = Box("Title", nullptr, {0, 400});
    auto* text = title->AddComponent<engine::Text>();
    text->text = "第一关";
    d.Frames(1);

    EXPECT_TRUE(d.ExpectActive("Title"));
    EXPECT_TRUE(d.ExpectText("Title", "第一关"));
    EXPECT_FALSE(d.ExpectText("Title", "第二关"));
    EXPECT_EQ(d.lastError(), "'Title' reads \"第一关\", expected \"第二关\"");
    // An object that exists but has no text gets its own message, different from the one for a
    // missing object.
    EXPECT_FALSE(d.ExpectText("Canvas", "x"));
    EXPECT_EQ(d.lastError(), "'Canvas' shows no text");
    // Passes for a name no object bears, and further down for an object that exists but is
    // switched off.
    EXPECT_TRUE(d.ExpectInactive("Subtitle"));
    EXPECT_FALSE(d.ExpectInactive("Title"));
    EXPECT_EQ(d.lastError(), "'Title' is active (Canvas/Title)");

    text->text = "第一行\n第二行";
    EXPECT_TRUE(d.ExpectText("Title", "第一行\n第二行"));
    // The whole text must match; a first line alone is not enough.
    EXPECT_FALSE(d.ExpectText("Title", "第一行"));
    EXPECT_EQ(d.lastError(), "'Title' reads \"第一行\\n第二行\", expected \"第一行\"")
        << "a line break is shown as a script writes it";

    title->SetActive(false);
    EXPECT_FALSE(d.ExpectActive("Title"));
    EXPECT_EQ(d.lastError(), "no active object 'Title'");
    EXPECT_TRUE(d.ExpectInactive("Title"));
}

TEST_F(DriverTest, WorldObjectsAreTouchedWhereTheCameraShowsThem) {
    Object* ball = Object::Create("Ball");
    ball->transform().SetPosition({1.5f, -2, 0});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = 50;
    sprite->height = 50;
    ball->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    Object* marker = Object::Create("Marker");
    marker->transform().SetPosition({-1, 1, 0});

    // One world unit is 100 pixels here, so (1.5, -2) stands 150 right of the centre and 200 below
    // it.
    EXPECT_EQ(d.ScreenPoint(*ball), S(150, -200));
    EXPECT_EQ(d.ScreenPoint(*marker), S(-100, 100));
    // Moving the camera one unit right shifts the ball 100 pixels left, from 150 to 50.
    engine::Find("Main Camera")->transform().SetPosition({1, 0, -10});
    EXPECT_EQ(d.ScreenPoint(*ball), S(50, -200)) << "through the camera where it stands";
    std::optional<engine::Rect> r = driver::ScreenRect(*ball);
    ASSERT_TRUE(r.has_value());
    // The 50 pixel sprite covers 50 screen pixels, so its size is not scaled on the way.
    EXPECT_FLOAT_EQ(r->width, 50);
}

TEST_F(DriverTest, ShakeTiltAndPinchReachTheSensorsAndFingers) {
    Object* watcher = Object::Create("SDK");
    auto* watch = watcher->AddComponent<SensorWatch>();
    d.Frames(1);

    d.Tilt({1, 0, 0});
    EXPECT_EQ(engine::Engine::Get().services().acceleration(), engine::Vec3(1, 0, 0));
    // Puts the device back upright, the rest position that the shake is expected to return to.
    d.Tilt(engine::gestures::kUpright);
    d.Shake();
    EXPECT_FLOAT_EQ(watch->highestY, 1.5f);
    EXPECT_EQ(engine::Engine::Get().services().acceleration(), engine::gestures::kUpright)
        << "the reading comes back to rest";

    // The fingers start 300 pixels apart and close to 100, so the first distance is the widest and
    // the last the narrowest.
    d.Pinch(S(0, 0), 300, 100);
    EXPECT_EQ(watch->mostFingers, 2);
    EXPECT_NEAR(watch->widest, 300, 0.5f);
    EXPECT_NEAR(watch->narrowest, 100, 0.5f);
    // The second finger must be lifted at the end, or later one-finger gestures would run with two
    // fingers down.
    EXPECT_FALSE(engine::Engine::Get().input().IsFingerDown(1));

    // Both names must match: the object is called "SDK" and its component registered
    // "OnHostResult".
    d.DeliverHost("SDK", "OnHostResult", R"({"code":200})");
    EXPECT_EQ(watch->received, R"({"code":200})");
}

TEST_F(DriverTest, DumpListsWhatAPlayerSeesInTheScreenshotsFrame) {
    int clicks = 0;
    MakeButton("Go", "出发", {0, 200}, &clicks);
    Object* hidden = Box("Hidden", nullptr, {0, 0});
    hidden->SetActive(false);
    d.Frames(1);

    nlohmann::json dump = d.Dump();
    EXPECT_EQ(dump["frame"]["origin"], "top-left");
    EXPECT_EQ(dump["frame"]["width"], 720);
    EXPECT_EQ(dump["frame"]["height"], 1280);
    // Points into `dump`, so `dump` must stay alive and unchanged while it is used.
    const nlohmann::json* go = nullptr;
    for (const auto& o : dump["objects"]) {
        EXPECT_NE(o["name"], "Hidden");
        if (o["name"] == "Go") go = &o;
        if (o["name"] == "GoLabel") {
            EXPECT_EQ(o["text"], "出发");
        }
    }
    ASSERT_NE(go, nullptr);
    EXPECT_EQ((*go)["path"], "Canvas/Go");
    // Listed in the order they were added: Box adds the Image, then MakeButton the Button.
    EXPECT_EQ((*go)["components"], (std::vector<std::string>{"Image", "Button"}));
    // 120 × 80 about the canvas point (0, 200), which is 200 above the screen's centre.
    EXPECT_FLOAT_EQ((*go)["screenRect"]["x"].get<float>(), 300);
    // Canvas y 200 is 640 - 200 = 440 from the top, and half the height of 80 above that is 400.
    // The left edge is 360 - 60 = 300.
    EXPECT_FLOAT_EQ((*go)["screenRect"]["y"].get<float>(), 400) << "its top edge";
    EXPECT_FLOAT_EQ((*go)["screenRect"]["height"].get<float>(), 80);
}

TEST_F(DriverTest, PointsCountFromTheTopLeftAsInTheScreenshot) {
    int top = 0, bottom = 0;
    // The two buttons mirror each other about the centre, at 140 and 1140 from the top. If y were
    // counted from the bottom, the tap at 140 would hit the other button.
    MakeButton("Top", "上", {0, 500}, &top);
    MakeButton("Bottom", "下", {0, -500}, &bottom);
    auto* trail = Object::Create("Trail")->AddComponent<FingerTrail>();
    d.Frames(1);

    EXPECT_EQ(d.PointOf("Top"), Vec2(360, 140));
    d.Tap({360, 140});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    d.Press({100, 1200});
    // 1280 - 1200 = 80.
    EXPECT_EQ(engine::Engine::Get().input().pointerPosition(), Vec2(100, 80))
        << "the engine counts from the bottom";
    d.Release();
    EXPECT_EQ(trail->lifts.back(), Vec2(100, 1200));
}

TEST_F(DriverTest, AFlickLiftsWhileMovingAtItsSpeedWhereADragRestsFirst) {
    auto* trail = Object::Create("Trail")->AddComponent<FingerTrail>();
    d.Frames(1);

    // 3000 pixels a second over 60 frames is 50 a frame, so 200 pixels take four moves, and with
    // the starting point that makes five held positions.
    d.Flick({100, 1000}, {100, 800}, 3000);  // 50 pixels a frame
    EXPECT_EQ(trail->down, (std::vector<Vec2>{{100, 1000}, {100, 950}, {100, 900}, {100, 850},
                                              {100, 800}}));
    EXPECT_EQ(trail->lifts, std::vector<Vec2>{Vec2(100, 800)}) << "lifted the frame after";

    trail->down.clear();
    d.Flick({100, 1000}, {100, 800}, 600);
    // 600 / 60 = 10 pixels a frame: 20 moves and the starting point.
    EXPECT_EQ(trail->down.size(), 21u) << "ten pixels a frame";
    trail->down.clear();
    d.Drag({100, 1000}, {100, 800});
    // The next line indexes size() - 2, which would wrap around on a shorter list.
    ASSERT_GE(trail->down.size(), 3u);
    // The last frame but one is already at the end point, so the finger stays there for at least
    // two frames before it lifts.
    EXPECT_EQ(trail->down[trail->down.size() - 2], Vec2(100, 800)) << "a drag rests at its end";
}

TEST_F(DriverTest, ATiltTurnsEvenlyOverItsTime) {
    auto* watch = Object::Create("Watch")->AddComponent<SensorWatch>();
    d.Tilt(engine::gestures::kUpright);
    // Drops the readings taken so far, so that the list holds only the frames of the timed tilt.
    watch->ys.clear();

    // From y -1 to 1 in 0.5 s is a change of 2 over 30 frames, or 2/30 a frame.
    d.Tilt({0, 1, 0}, 0.5);
    ASSERT_EQ(watch->ys.size(), 30u);
    for (size_t i = 1; i < watch->ys.size(); ++i)
        EXPECT_NEAR(watch->ys[i] - watch->ys[i - 1], 2.0f / 30, 1e-4f) << i;
    EXPECT_FLOAT_EQ(watch->ys.back(), 1);
    d.Tilt(engine::gestures::kUpright);
    EXPECT_FLOAT_EQ(watch->ys.back(), -1) << "without a time, at once";
}

TEST_F(DriverTest, AKeyGoesDownAndUpThroughTheKeyboardAfterItsTime) {
    // No keyboard hook is set yet, so the key is refused; no frame is stepped either, as the first
    // key below goes down at frame 0.
    EXPECT_FALSE(d.PressKey(driver::Key::Enter));
    EXPECT_EQ(d.lastError(), "this run has no keyboard");

    std::vector<std::string> sent;
    int framesPrepared = 0;
    // Stamps each event with the frame count, so one list shows both the order and the time held.
    d.keyboard = [&](driver::Key key, bool down) {
        sent.push_back(std::string(driver::NameOf(key)) + (down ? " down at " : " up at ") +
                       std::to_string(d.framesStepped()));
    };
    d.beforeFrame = [&] { ++framesPrepared; };
    ASSERT_TRUE(d.PressKey(driver::Key::Left, 0.5));
    ASSERT_TRUE(d.PressKey(driver::Key::F12));
    // Left is held for 0.5 s, 30 frames, then one frame passes before the next key. Without a time
    // F12 is held for one frame, from 31 to 32.
    EXPECT_EQ(sent, (std::vector<std::string>{"Left down at 0", "Left up at 30", "F12 down at 31",
                                              "F12 up at 32"}));
    // One frame more than the last stamp, since a frame also follows each release.
    EXPECT_EQ(framesPrepared, 33) << "before every frame";
}

TEST(DriverKeys, AreNamedAsOnTheKeyboardCaseAside) {
    EXPECT_EQ(driver::KeyNamed("Enter"), driver::Key::Enter);
    EXPECT_EQ(driver::KeyNamed("escape"), driver::Key::Escape);
    EXPECT_EQ(driver::KeyNamed("f12"), driver::Key::F12);
    // Unknown and empty names give no key rather than a default one.
    EXPECT_EQ(driver::KeyNamed("Tab"), std::nullopt);
    EXPECT_EQ(driver::KeyNamed(""), std::nullopt);
    // The script runner's "unknown key" message prints this same list in this order.
    EXPECT_EQ(driver::KeyNames(),
              "Enter, Backspace, Escape, Home, Left, Right, Up, Down, Space, PageUp, PageDown, F1, F12");
}

TEST_F(DriverTest, TheGameQuittingStopsTheRunUntilItIsRelaunched) {
    struct Quitter : engine::Component {
        int frames = 0;
        void Update() override {
            // Compares with == so that the quit is asked for once only.
            if (++frames == 3) engine::Engine::Get().RequestQuit();
        }
    };
    Object::Create("Quitter")->AddComponent<Quitter>();
    d.Press(S(0, 0));
    d.Frames(10);
    // The frame in which the game quits still counts; the rest of the ten are not stepped.
    EXPECT_EQ(d.framesStepped(), 3);
    EXPECT_FALSE(d.running());
    EXPECT_TRUE(d.gameQuit());

    EXPECT_FALSE(d.Relaunch());
    EXPECT_EQ(d.lastError(), "this run cannot relaunch the game");
    int relaunches = 0;
    d.relaunch = [&relaunches] {
        ++relaunches;
        // The hook's part is to provide a fresh engine; the driver then clears its own quit state.
        engine::Engine::Reset();
    };
    ASSERT_TRUE(d.Relaunch());
    EXPECT_EQ(relaunches, 1);
    EXPECT_TRUE(d.running());
    EXPECT_FALSE(d.gameQuit());
    d.Release();  // the finger went with the old game: nothing to lift
    d.Frames(2);
    // The count goes on across a relaunch, 3 + 2 = 5, which also shows that the Release above
    // stepped no frame.
    EXPECT_EQ(d.framesStepped(), 5);
    EXPECT_FALSE(engine::Engine::Get().input().pointerReleased());
}

TEST_F(DriverTest, AStoppedRunStepsNoMore) {
    int seen = 0;
    // Returning false stops the run: the first two frames return true, the third false.
    d.afterFrame = [&seen] { return ++seen < 3; };
    d.Frames(10);
    EXPECT_EQ(seen, 3);
    EXPECT_FALSE(d.running());
    // Waiting returns without stepping, so a stopped run cannot hang here.
    d.Wait(1);
    EXPECT_EQ(d.framesStepped(), 3);
}

TEST_F(DriverTest, ADragRestsAtItsEndLongEnoughForTheDropToBeSeen) {
    // A world piece follows the finger each frame while pressed, as stages drag; on release it
    // reports whether it touches the target.
    struct Piece : engine::Component {
        bool touching = false;
        bool held = false;
        // -1 means no release was seen at all, as opposed to 0 for a release off the target.
        int releasedOnTarget = -1;
        void OnMouseDown() override { held = true; }
        void Update() override {
            if (!held) return;
            engine::Vec3 w =
                engine::Camera::ScreenToWorld(engine::Engine::Get().input().pointerPosition());
            transform().SetPosition({w.x, w.y, 0});
        }
        // Does not look at which collider it met, so anything the piece touches counts as the
        // target. It is called from a physics step, so a move shows in `touching` only once a step
        // has followed it.
        void OnTriggerEnter2D(engine::Collider2D*) override { touching = true; }
        void OnTriggerExit2D(engine::Collider2D*) override { touching = false; }
        void OnMouseUp() override {
            held = false;
            releasedOnTarget = touching ? 1 : 0;
        }
    };
    Object* target = Object::Create("Target");
    target->transform().SetPosition({2, 3, 0});
    target->AddComponent<engine::BoxCollider2D>()->size = {0.1f, 0.1f};
    // Physics steps every 0.02 s and frames last 1/60 s, so some frames have no step: start the
    // drag at each phase of that beat.
    for (int phase = 0; phase < 6; ++phase) {
        Object* piece = Object::Create("Piece" + std::to_string(phase));
        piece->transform().SetPosition({-2, -3, 0});
        auto* box = piece->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {0.1f, 0.1f};
        auto* p = piece->AddComponent<Piece>();
        // Six frames last 0.1 s, as long as five physics steps, so the beat repeats every six
        // frames.
        d.Frames(1 + phase);
        // Far and fast: the piece reaches the target only with the last move.
        d.DragPath({d.ScreenPoint(*piece), d.ScreenPoint(*target)});
        EXPECT_EQ(p->releasedOnTarget, 1) << "phase " << phase;
        // The finished piece lies on the target, where the next one would touch it and count that
        // as a hit.
        piece->SetActive(false);
    }
}
