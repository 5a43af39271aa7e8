#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/driver.h"
#include "core/pattern_number.h"
#include "engine/math.h"
#include "engine/recording_host.h"

namespace engine {
class Object;
class Prefs;
class RecordingAudioOutput;
}  // namespace engine
namespace platform {
class InputMapper;
}

// The whole game, headless, for tests: booted from its first scene on a temporary preference
// file, played through driver::Driver as a player would, and read back the way a player sees it.
// The driver has what the app gives it: the desktop keyboard through the desktop's input mapper
// (F1 and F12 do nothing here: there is no window and no screen), and relaunch as Restart(true).
namespace harness {

struct Options {
    // The desktop's stand-in host (core::DesktopHost); otherwise a RecordingHost.
    bool desktopHost = false;
    // What the recording host answers to "isOpenBox" (whether the mode chooser is offered).
    bool openBox = false;
    uint32_t seed = 1;
    // Runs after every boot (the first and each Restart), e.g. to register test scenes.
    std::function<void()> afterBoot;
};

// One Game at a time: it owns the engine and the game's process-wide state while it lives.
class Game {
public:
    explicit Game(Options options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- playing: taps, drags, flicks, holds, keys, tilts, shakes, pinches, text, host
    // messages; points in the screenshot's frame (app/driver/screen_frame.h)
    driver::Driver& driver() { return driver_; }
    driver::Driver* operator->() { return &driver_; }
    void Frames(int n) { driver_.Frames(n); }
    void Seconds(double s) { driver_.Wait(s); }
    // Steps frames until `done` holds; false when `maxSeconds` passed first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 10);
    // From launch to the menu: steps until "GameStart" is loaded.
    bool UntilMenu();
    // Loads a scene alone, as the game would, and steps until its new copy is in.
    bool LoadScene(const std::string& scene);
    // Straight into a stage, as the stage list would send the player: the mode and the stage
    // become current and stored, "GamePlay" loads, and the stage's scene has been added.
    bool EnterStage(int stage, core::PatternNumber mode = core::PatternNumber::Puzzle);
    // A host result of a rewarded video or an interstitial, as the phone's activity sends it.
    void HostResult(const std::string& json);
    // Plays a script of player commands (app/script_runner.h) on this game; its status, and
    // its failures on `err`.
    int RunScript(const std::string& script, std::ostream& err);

    // ---- what the player sees
    engine::Object* Find(std::string_view query);  // active objects only, null when none
    bool IsActive(std::string_view query);
    std::string TextOf(std::string_view query);    // "" when not found or no text
    std::string SpriteOf(std::string_view query);  // the resource path of its picture
    engine::Vec3 WorldPosition(std::string_view query);
    engine::Vec2 ScreenPoint(std::string_view query);
    // Names of the active screens (Panel objects), in hierarchy order.
    std::vector<std::string> ActiveScreens();
    bool IsSceneLoaded(std::string_view scene) const;
    // Sounds as the recording audio output heard them.
    engine::RecordingAudioOutput& audio();
    int SoundsStarted(std::string_view clip);
    // The clip the music source plays now; "" when none.
    std::string Music() const;
    // Host calls made (recording host only; empty with the desktop host).
    engine::RecordingHost* host() const { return host_; }
    std::vector<engine::HostCall> HostCalls(std::string_view method) const;
    // The preference store and the current user's stored values.
    engine::Prefs& prefs();
    int StoredInt(const std::string& key, int fallback = 0);
    int StoredUserInt(std::string_view name, int fallback = 0);

    // ---- the process
    // A new process on the same preference file: without saving (as a killed app), or after
    // an orderly quit (which saves).
    void Restart(bool quitFirst = false);
    const std::filesystem::path& dataDir() const { return dir_; }
    std::filesystem::path prefsFile() const { return dir_ / "prefs.json"; }

private:
    void StartProcess();

    Options options_;
    std::filesystem::path dir_;
    driver::Driver driver_;
    std::unique_ptr<platform::InputMapper> keys_;  // on the current engine's input
    engine::RecordingHost* host_ = nullptr;        // owned by the engine's host bridge
};

}  // namespace harness
