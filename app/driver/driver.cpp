/*
 * Plays taps, drags, keys and sensor readings into the engine's input and steps the game a fixed
 * 1/60 s at a time. Gestures put their input in first and then call StepOne, so the engine sees
 * each change in the very next frame. Calls that take a query resolve it to a screen point and
 * then use the point version. The driver remembers whether finger 0 is down and whether the run
 * goes on; once the run has stopped, stepping does nothing until Rebooted revives a run that the
 * game's quit ended.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/gestures.h"
#include "app/driver/object_query.h"
#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/services.h"

namespace driver {

using engine::Vec2;

namespace {
// Pixels a dragged finger moves at most in one frame.
constexpr float kDragStep = 40;
engine::Input& In() {
    return engine::Engine::Get().input();
}
// Whole frames that `seconds` lasts, a rounding error aside.
int FramesIn(double seconds) {
    // Written as a negated comparison so that NaN gives no frames too, like zero and negative
    // times.
    if (!(seconds > 0)) return 0;
    // A part of a frame counts as a whole one: 0.11 s is 6.6 frames and gives 7. The small
    // subtraction keeps 0.1 s at 6 when the division lands just above it.
    return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 1e-6));
}
// The text as a script writes it: a line break shows as \n.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}
}  // namespace

// Returns false so that a caller can record the reason and fail in one statement. The message
// stays until the next failure; success does not clear it.
bool Driver::Fail(std::string message) {
    lastError_ = std::move(message);
    return false;
}

// The driver advances the game only here, so the hooks and the frame count cover every gesture.
// When the game quits, the frame is counted but afterFrame is not called for it.
void Driver::StepOne() {
    if (!running_) return;
    if (beforeFrame) beforeFrame();
    engine::Engine& eng = engine::Engine::Get();
    eng.Step(kFrameSeconds);
    ++frames_;
    if (eng.quitRequested()) {
        gameQuit_ = true;
        running_ = false;
        return;
    }
    if (afterFrame && !afterFrame()) running_ = false;
}

void Driver::Frames(int n) {
    for (int i = 0; i < n && running_; ++i) StepOne();
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

engine::Object* Driver::Find(std::string_view query) {
    std::vector<engine::Object*> found = FindAllMatching(query);
    if (found.empty()) {
        Fail("no active object '" + std::string(query) + "'");
        return nullptr;
    }
    return Topmost(found);
}

Vec2 Driver::ScreenPoint(const engine::Object& object) const {
    return driver::ScreenPoint(object);
}

std::optional<Vec2> Driver::PointOf(std::string_view query) {
    engine::Object* o = Find(query);
    if (!o) return std::nullopt;
    return ScreenPoint(*o);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

bool Driver::Tap(std::string_view query) {
    std::optional<Vec2> p = PointOf(query);
    if (p) Tap(*p);
    return p.has_value();
}

void Driver::Press(Vec2 point) {
    // Only one finger is tracked, so a press while it is down first lifts it where it was pressed,
    // which costs a frame.
    if (pressed_) Release();
    In().PointerDown(0, ToEngine(point));
    pressed_ = true;
    pressAt_ = point;
    StepOne();
}

bool Driver::Press(std::string_view query) {
    std::optional<Vec2> p = PointOf(query);
    if (p) Press(*p);
    return p.has_value();
}

void Driver::Release() {
    // Does nothing when no finger is down, whereas the version with a point logs a warning.
    if (pressed_) Release(pressAt_);
}

void Driver::Release(Vec2 point) {
    if (!pressed_) {
        engine::log::Warn("driver: release without a press");
        return;
    }
    In().PointerUp(0, ToEngine(point));
    pressed_ = false;
    StepOne();
}

void Driver::MoveTo(int finger, Vec2 from, Vec2 to, int frames) {
    // Starts at 1 because the finger is already at `from`; the last step has t = 1 and lands on
    // `to`. With 12 frames the first move covers a twelfth of the way.
    for (int i = 1; i <= frames && running_; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        In().PointerMove(finger, ToEngine(from + (to - from) * t));
        StepOne();
    }
}

void Driver::Drag(Vec2 from, Vec2 to) {
    DragPath({from, to});
}

bool Driver::Drag(std::string_view from, std::string_view to) {
    std::optional<Vec2> start = PointOf(from);
    if (!start) return false;
    // Both ends are resolved before the press, so an unknown target leaves no finger down.
    std::optional<Vec2> end = PointOf(to);
    if (!end) return false;
    Drag(*start, *end);
    return true;
}

void Driver::DragPath(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Press(points.front());
    Vec2 at = points.front();
    // A path of one point becomes a press held still for kDragFrames frames.
    if (points.size() == 1) MoveTo(0, at, at, kDragFrames);
    for (size_t i = 1; i < points.size(); ++i) {
        // A lone leg of 100 pixels needs 3 frames at 40 each but is raised to 12; one of 800 takes
        // 20. In a longer path the leg of 100 stays at 3, and a repeated point still takes one
        // frame.
        float length = Vec2::Distance(at, points[i]);
        int frames = std::max(static_cast<int>(std::ceil(length / kDragStep)),
                              points.size() == 2 ? kDragFrames : 1);
        MoveTo(0, at, points[i], frames);
        at = points[i];
    }
    pressAt_ = at;
    // A finger rests a moment where a drag ends: long enough for one physics step to see the
    // contacts at the end point before the release is judged.
    StepOne();
    StepOne();
    Release(at);
}

void Driver::Flick(Vec2 from, Vec2 to, float pixelsPerSecond) {
    float perFrame = pixelsPerSecond * static_cast<float>(kFrameSeconds);
    int frames = 1;
    if (perFrame > 0)
        frames = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(from, to) / perFrame)));
    Press(from);
    MoveTo(0, from, to, frames);
    Release(to);
}

bool Driver::Hold(std::string_view query, double seconds) {
    if (!Press(query)) return false;
    Wait(seconds);
    Release();
    return true;
}

void Driver::Pinch(Vec2 centre, float fromDistance, float toDistance) {
    // The pinch uses finger 0 as well, so a finger still held must be lifted first.
    if (pressed_) Release();
    // The fingers in the engine's frame: the first right of the centre, the second mirrored.
    auto finger0 = [&](float d) { return ToEngine(centre + Vec2{d / 2, 0}); };
    auto finger1 = [&](float d) { return engine::gestures::MirrorAbout(ToEngine(centre), finger0(d)); };
    In().PointerDown(0, finger0(fromDistance));
    In().PointerDown(1, finger1(fromDistance));
    StepOne();
    for (int i = 1; i <= kDragFrames && running_; ++i) {
        // From 100 to 400 the distance grows by 25 a frame: 125 after the first move and 400 after
        // the twelfth.
        float d = engine::Lerp(fromDistance, toDistance, static_cast<float>(i) / kDragFrames);
        In().PointerMove(0, finger0(d));
        In().PointerMove(1, finger1(d));
        StepOne();
    }
    // Both fingers go up even if the run stopped during the moves. pressed_ stays false
    // throughout, so a later Release has nothing to lift.
    In().PointerUp(1, finger1(toDistance));
    In().PointerUp(0, finger0(toDistance));
    StepOne();
}

void Driver::Back() {
    In().KeyBack();
    StepOne();
}

void Driver::Home() {
    In().KeyHome();
    StepOne();
}

bool Driver::PressKey(Key key, double seconds) {
    if (!keyboard) return Fail("this run has no keyboard");
    keyboard(key, true);
    StepOne();
    // The frame stepped with the key going down is part of the hold: 0.1 s is that frame and 5
    // more. With the default of 0 the wait is negative and adds none, leaving a hold of one frame.
    Wait(seconds - kFrameSeconds);
    keyboard(key, false);
    StepOne();
    return true;
}

void Driver::Tilt(engine::Vec3 acceleration, double seconds) {
    const engine::Vec3 from = engine::Engine::Get().services().acceleration();
    // At least one reading is sent, so with no duration the first frame jumps straight to the
    // target; half a second spreads the turn over 30 frames.
    const int frames = std::max(1, FramesIn(seconds));
    for (int i = 1; i <= frames && running_; ++i) {
        In().Tilt(engine::Vec3::Lerp(from, acceleration,
                                     static_cast<float>(i) / static_cast<float>(frames)));
        StepOne();
    }
}

void Driver::Shake() {
    // Only y follows the profile; x and z keep the reading found here, and the full reading is put
    // back afterwards so that the tilt survives the shake.
    engine::Vec3 rest = engine::Engine::Get().services().acceleration();
    for (float y : engine::gestures::kShakeProfile) {
        In().Tilt({rest.x, y, rest.z});
        StepOne();
    }
    In().Tilt(rest);
    StepOne();
}

void Driver::Type(const std::string& text) {
    In().TypeText(text);
    StepOne();
}

void Driver::DeliverHost(const std::string& objectName, const std::string& method,
                         const std::string& json) {
    engine::HostBridge::Deliver(objectName, method, json);
    StepOne();
}

bool Driver::Relaunch() {
    if (!relaunch) return Fail("this run cannot relaunch the game");
    relaunch();
    // Comes after the hook, so the driver's state is cleared once the new game is there.
    Rebooted();
    return true;
}

void Driver::Rebooted() {
    pressed_ = false;
    // Only a stop caused by the game's quit is undone. A run that afterFrame ended stays stopped,
    // and the frame count carries on.
    if (gameQuit_) running_ = true;
    gameQuit_ = false;
}

nlohmann::json Driver::Dump() const {
    return DumpObjects();
}

bool Driver::ExpectActive(std::string_view query) {
    return Find(query) != nullptr;
}

bool Driver::ExpectInactive(std::string_view query) {
    std::vector<engine::Object*> found = FindAllMatching(query);
    // Searches directly instead of through Find, for which no match is a failure that sets
    // lastError_.
    if (found.empty()) return true;
    return Fail("'" + std::string(query) + "' is active (" + PathOf(*found.front()) + ")");
}

bool Driver::ExpectText(std::string_view query, std::string_view text) {
    engine::Object* o = Find(query);
    if (!o) return false;
    std::optional<std::string> reads = TextOf(*o);
    if (!reads) return Fail("'" + std::string(query) + "' shows no text");
    // The raw texts must match exactly; Shown only keeps the message on one line.
    if (*reads != text)
        return Fail("'" + std::string(query) + "' reads \"" + Shown(*reads) + "\", expected \"" +
                    Shown(text) + "\"");
    return true;
}

bool Driver::Shot(const std::string& file) {
    if (!screenshot) {
        engine::log::Info("driver: no screen to shoot; '{}' not written", file);
        // Having no screenshot hook counts as success, so the same script passes in a run that
        // cannot draw. A hook that reports failure does fail the call.
        return true;
    }
    if (!screenshot(file)) return Fail("cannot write the screenshot '" + file + "'");
    return true;
}

}  // namespace driver
