#pragma once

#include <memory>
#include <string>

#include "app/app_options.h"

namespace driver {
class Driver;
}
namespace platform {
class SdlSession;
class FontSet;
class GameWindow;
class OffscreenRenderer;
class InputMapper;
enum class AppCommand;
}  // namespace platform

namespace app {

// The desktop game: the window (or none), sound, the preference store, the game itself and
// the main loop, interactive, headless or following a script.
class DesktopApp {
public:
    explicit DesktopApp(AppOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs until the window closes, the game quits, the script ends or the frames run out;
    // returns the exit status.
    int Run();

    // Renders the current frame offscreen and writes it as PNG.
    bool WriteScreenshot(const std::string& file);

private:
    bool Start();
    void Finish();
    // What lives as long as the game's process: the preference store, the input mapper, the
    // sound and the game. Ending it quits as a quit does, saving.
    void StartProcess();
    void EndProcess();
    // Quits and boots the game again on the same data folder, in the same window.
    void Relaunch();
    int RunInteractive();
    int RunHeadless();
    int RunScript();
    // Shows the frame and handles the window's events; false once the player closed it.
    bool ShowFrame();
    bool HandleEvents();
    // Does what a key asked of the app (the key list, a screenshot).
    void Obey(platform::AppCommand command);
    std::string NextScreenshotName();
    bool FrameLimitReached(long frames) const;

    AppOptions options_;
    std::unique_ptr<platform::SdlSession> sdl_;
    std::unique_ptr<platform::FontSet> fonts_;
    std::unique_ptr<platform::GameWindow> window_;
    std::unique_ptr<platform::OffscreenRenderer> offscreen_;
    std::unique_ptr<platform::InputMapper> input_;
    std::string dataDir_;
    bool dataDirMade_ = false;
    bool help_ = false;
    bool closed_ = false;
    int shots_ = 0;
};

}  // namespace app
