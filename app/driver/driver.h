#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/keys.h"
#include "engine/math.h"

namespace engine {
class Object;
}

// Drives the running game as a player would, a frame at a time: the script runner's commands
// and the test harness's steps are both made of these. Every point is in the screenshot's frame
// (screen_frame.h): pixels of the 720 × 1280 screen, origin at the top left, y down.
namespace driver {

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // Frames per drag: enough for drag handlers and followers to see the movement.
    static constexpr int kDragFrames = 12;

    // What the run around the driver adds; each may stay empty.
    // Runs before every frame the driver steps (the desktop keyboard plays its gestures).
    std::function<void()> beforeFrame;
    // Runs after every frame the driver steps (the app shows the frame and reads its events).
    // Returning false stops the run: later steps do nothing and report it.
    std::function<bool()> afterFrame;
    // Writes the screen as PNG; the app sets it. Without it Shot only logs.
    std::function<bool(const std::string& file)> screenshot;
    // A key of the desktop keyboard going down or up. Without it PressKey fails.
    std::function<void(Key key, bool down)> keyboard;
    // Ends the game as a quit does (saving) and boots it again on the same data folder.
    // Without it Relaunch fails.
    std::function<void()> relaunch;

    // Steps n frames of 1/60 s.
    void Frames(int n);
    void Wait(double seconds);

    // The active object for a query (name, path "A/B" or "text:STRING"); where several match,
    // the topmost one a tap would reach. nullptr (and lastError) when none matches.
    engine::Object* Find(std::string_view query);
    // Where a player touches it.
    engine::Vec2 ScreenPoint(const engine::Object& object) const;
    // Where a player touches the object a query finds; nullopt (and lastError) when none.
    std::optional<engine::Vec2> PointOf(std::string_view query);

    // Pointer gestures; those naming an object fail (false, lastError) when it is not found.
    bool Tap(std::string_view query);
    void Tap(engine::Vec2 point);
    bool Press(std::string_view query);
    void Press(engine::Vec2 point);
    // Lifts the pressed finger where it is.
    void Release();
    void Release(engine::Vec2 point);
    bool Drag(std::string_view from, std::string_view to);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // Presses at the first point, moves through the others a few pixels a frame, rests, and
    // lifts at the last one.
    void DragPath(const std::vector<engine::Vec2>& points);
    // Presses at `from`, moves to `to` at `pixelsPerSecond` and lifts there at once, while the
    // finger is still moving.
    void Flick(engine::Vec2 from, engine::Vec2 to, float pixelsPerSecond);
    bool Hold(std::string_view query, double seconds);
    // Two fingers about `centre`, from `fromDistance` apart to `toDistance` apart.
    void Pinch(engine::Vec2 centre, float fromDistance, float toDistance);

    // Keys, sensors and text.
    void Back();
    void Home();
    // Holds a key of the desktop keyboard for `seconds` (at least a frame), then lets it go.
    bool PressKey(Key key, double seconds = 0);
    // The accelerometer reads `acceleration`; given `seconds`, it turns there evenly from its
    // reading now, one reading a frame, so that a slow turn is not a shake.
    void Tilt(engine::Vec3 acceleration, double seconds = 0);
    void Shake();
    void Type(const std::string& text);

    // A message from the host to the named object (as the phone's activity would send it).
    void DeliverHost(const std::string& objectName, const std::string& method,
                     const std::string& json);

    // Ends the game as a quit does and starts it again (the `relaunch` hook).
    bool Relaunch();
    // The game was booted afresh: no finger is down, and a run the game's quit stopped goes on.
    void Rebooted();

    nlohmann::json Dump() const;
    bool ExpectActive(std::string_view query);
    // Nothing the query names is active.
    bool ExpectInactive(std::string_view query);
    bool ExpectText(std::string_view query, std::string_view text);
    bool Shot(const std::string& file);

    // Why the last failing call failed.
    const std::string& lastError() const { return lastError_; }
    // False once the game quit or afterFrame stopped the run.
    bool running() const { return running_; }
    // Whether the game itself asked to quit (a Back on the home screen, say).
    bool gameQuit() const { return gameQuit_; }
    long framesStepped() const { return frames_; }

private:
    bool Fail(std::string message);
    void StepOne();
    void MoveTo(int finger, engine::Vec2 from, engine::Vec2 to, int frames);

    std::string lastError_;
    bool running_ = true;
    bool gameQuit_ = false;
    bool pressed_ = false;
    engine::Vec2 pressAt_;
    long frames_ = 0;
};

}  // namespace driver
