#include "app/driver/driver.h"

#include <algorithm>
#include <cmath>

#include "app/driver/object_query.h"
#include "engine/engine.h"
#include "engine/gestures.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/services.h"

namespace driver {

using engine::Vec2;
namespace gestures = engine::gestures;

namespace {
// Pixels a dragged finger moves at most in one frame.
constexpr float kDragStep = 40;
engine::Input& In() {
    return engine::Engine::Get().input();
}
}  // namespace

bool Driver::Fail(std::string message) {
    lastError_ = std::move(message);
    return false;
}

void Driver::StepOne() {
    if (!running_) return;
    engine::Engine::Get().Step(kFrameSeconds);
    ++frames_;
    if (afterFrame && !afterFrame()) running_ = false;
}

void Driver::Frames(int n) {
    for (int i = 0; i < n && running_; ++i) StepOne();
}

void Driver::Wait(double seconds) {
    if (!(seconds > 0)) return;
    Frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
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

void Driver::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

bool Driver::Tap(std::string_view query) {
    engine::Object* o = Find(query);
    if (!o) return false;
    Tap(ScreenPoint(*o));
    return true;
}

void Driver::Press(Vec2 point) {
    if (pressed_) Release();
    In().PointerDown(0, point);
    pressed_ = true;
    pressAt_ = point;
    StepOne();
}

bool Driver::Press(std::string_view query) {
    engine::Object* o = Find(query);
    if (!o) return false;
    Press(ScreenPoint(*o));
    return true;
}

void Driver::Release() {
    if (pressed_) Release(pressAt_);
}

void Driver::Release(Vec2 point) {
    if (!pressed_) {
        engine::log::Warn("driver: release without a press");
        return;
    }
    In().PointerUp(0, point);
    pressed_ = false;
    StepOne();
}

void Driver::MoveTo(int finger, Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames && running_; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        In().PointerMove(finger, from + (to - from) * t);
        StepOne();
    }
}

void Driver::Drag(Vec2 from, Vec2 to) {
    DragPath({from, to});
}

bool Driver::Drag(std::string_view from, std::string_view to) {
    engine::Object* a = Find(from);
    if (!a) return false;
    Vec2 start = ScreenPoint(*a);
    engine::Object* b = Find(to);
    if (!b) return false;
    Drag(start, ScreenPoint(*b));
    return true;
}

void Driver::DragPath(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Press(points.front());
    Vec2 at = points.front();
    if (points.size() == 1) MoveTo(0, at, at, kDragFrames);
    for (size_t i = 1; i < points.size(); ++i) {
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

bool Driver::Hold(std::string_view query, double seconds) {
    if (!Press(query)) return false;
    Wait(seconds);
    Release();
    return true;
}

void Driver::Pinch(Vec2 centre, float fromDistance, float toDistance) {
    if (pressed_) Release();
    auto finger0 = [&](float d) { return centre + Vec2{d / 2, 0}; };
    In().PointerDown(0, finger0(fromDistance));
    In().PointerDown(1, gestures::MirrorAbout(centre, finger0(fromDistance)));
    StepOne();
    for (int i = 1; i <= kDragFrames && running_; ++i) {
        float d = engine::Lerp(fromDistance, toDistance, static_cast<float>(i) / kDragFrames);
        In().PointerMove(0, finger0(d));
        In().PointerMove(1, gestures::MirrorAbout(centre, finger0(d)));
        StepOne();
    }
    In().PointerUp(1, gestures::MirrorAbout(centre, finger0(toDistance)));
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

void Driver::Tilt(engine::Vec3 acceleration) {
    In().Tilt(acceleration);
    StepOne();
}

void Driver::Shake() {
    engine::Vec3 rest = engine::Engine::Get().services().acceleration();
    for (float y : gestures::kShakeProfile) {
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

nlohmann::json Driver::Dump() const {
    return DumpObjects();
}

bool Driver::ExpectActive(std::string_view query) {
    return Find(query) != nullptr;
}

bool Driver::ExpectText(std::string_view query, std::string_view text) {
    engine::Object* o = Find(query);
    if (!o) return false;
    std::optional<std::string> reads = TextOf(*o);
    if (!reads) return Fail("'" + std::string(query) + "' shows no text");
    if (*reads != text)
        return Fail("'" + std::string(query) + "' reads \"" + *reads + "\", expected \"" +
                    std::string(text) + "\"");
    return true;
}

bool Driver::Shot(const std::string& file) {
    if (!screenshot) {
        engine::log::Info("driver: no screen to shoot; '{}' not written", file);
        return true;
    }
    if (!screenshot(file)) return Fail("cannot write the screenshot '" + file + "'");
    return true;
}

}  // namespace driver
