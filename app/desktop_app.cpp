/*
 * Owns the desktop run from SDL start-up to shutdown and picks one of three loops: script,
 * headless or interactive. Start builds what lasts for the whole run (SDL, fonts, window), and
 * StartProcess builds what a relaunch replaces (preferences, mapper, sound, game). The loops feed
 * input to the engine, step it and, when there is a window, present its draw list. Finish takes
 * things down in the reverse order of their dependencies, with SDL itself released last by Run.
 */
#include "app/desktop_app.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/desktop_keys.h"
#include "app/driver/driver.h"
#include "app/game_boot.h"
#include "app/script_runner.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/draw_source.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/help_overlay.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_session.h"

namespace app {

namespace {
constexpr const char* kTitle = "QuimboTovrel";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not game time
}  // namespace

DesktopApp::DesktopApp(AppOptions options) : options_(std::move(options)) {}

// Defined here, where the platform classes are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
DesktopApp::~DesktopApp() = default;

bool DesktopApp::Start() {
    sdl_ = std::make_unique<platform::SdlSession>();
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be made costs the saves but not
    // the run. A folder that already exists is no error.
    std::filesystem::create_directories(dataDir_, ec);
    dataDirMade_ = !ec;
    if (ec)
        engine::log::Error("cannot make the data folder '{}' ({}); nothing will be saved", dataDir_,
                           ec.message());

    // Made before the window and the offscreen renderer, which are both constructed with a
    // reference to it.
    fonts_ = std::make_unique<platform::FontSet>(options_.font);
    if (!options_.headless) {
        window_ = std::make_unique<platform::GameWindow>(kTitle, options_.windowWidth,
                                                         options_.windowHeight, *fonts_);
        if (!window_->ok()) {
            std::cerr << "quimbotovrel: cannot open a window (is there a display?); "
                         "--headless runs without one\n";
            return false;
        }
    }
    StartProcess();
    return true;
}

void DesktopApp::StartProcess() {
    engine::Engine& eng = engine::Engine::Get();
    // Relaunch comes through here too, so a given seed is set again at every boot, before the game
    // starts.
    if (options_.seed) eng.services().random().Seed(*options_.seed);
    if (dataDirMade_) eng.prefs().Open((std::filesystem::path(dataDir_) / "prefs.json").string());
    // Scripts press keys through the mapper even without a window.
    input_ = std::make_unique<platform::InputMapper>(eng.input());
    if (window_) {
        // Sound is opened only beside a window, and a failed open leaves the game running without
        // an output.
        if (auto audio = platform::SdlAudioOutput::Open(eng.resources().root() / "audio")) {
            // The callback is set before the lengths are reported, and both happen before the move
            // gives the output away and leaves this pointer empty.
            audio->onClipLength = [](const std::string& clip, double seconds) {
                engine::Engine::Get().audio().SetClipLength(clip, seconds);
            };
            audio->ReportKnownLengths();
            eng.audio().SetOutput(std::move(audio));
        }
    }
    BootGame(options_);
}

void DesktopApp::EndProcess() {
    engine::Engine& eng = engine::Engine::Get();
    eng.Quit();
    // The mixer goes before SDL itself does, and the mapper with the engine's input.
    eng.audio().SetOutput(nullptr);
    input_.reset();
}

// Only the process part is replaced: SDL, the fonts, the window and the data folder stay. The old
// mapper is destroyed, so nothing may keep a reference to it across this call.
void DesktopApp::Relaunch() {
    engine::log::Info("relaunching the game on '{}'", dataDir_);
    EndProcess();
    ResetGame();
    StartProcess();
}

void DesktopApp::Finish() {
    // Taken before EndProcess, while the game still has a frame to draw. A run the player ended by
    // closing the window writes none.
    if (!options_.screenshot.empty() && !closed_) WriteScreenshot(options_.screenshot);
    EndProcess();
    // The fonts go before SDL itself does.
    offscreen_.reset();
    window_.reset();
    fonts_.reset();
}

int DesktopApp::Run() {
    if (!Start()) {
        Finish();
        sdl_.reset();
        return 1;
    }
    // A script takes precedence over headless, since RunScript works with or without a window.
    int status = !options_.script.empty() ? RunScript()
                 : options_.headless      ? RunHeadless()
                                          : RunInteractive();
    Finish();
    sdl_.reset();
    return status;
}

// Without --frames there is no limit; with --frames 0 it is reached before the first frame of the
// headless and interactive loops.
bool DesktopApp::FrameLimitReached(long frames) const {
    return options_.frames && frames >= *options_.frames;
}

int DesktopApp::RunHeadless() {
    engine::Engine& eng = engine::Engine::Get();
    // The default of 120 frames is two seconds of game time, stepped without any pacing.
    long limit = options_.frames.value_or(kDefaultHeadlessFrames);
    for (long frame = 0; frame < limit && !eng.quitRequested(); ++frame) eng.Step(kFrameSeconds);
    return 0;
}

int DesktopApp::RunScript() {
    driver::Driver d;
    d.screenshot = [this](const std::string& file) { return WriteScreenshot(file); };
    // The mapper is looked up through input_ at each call because Relaunch replaces it; a
    // reference taken once would dangle.
    d.beforeFrame = [this] { PrepareFrame(*input_); };
    d.afterFrame = [this, &d] {
        // The driver's count goes on across a relaunch, so the limit covers the whole script. The
        // frame that reaches it is not presented.
        if (FrameLimitReached(d.framesStepped())) return false;
        return window_ ? ShowFrame() : true;
    };
    d.keyboard = [this](driver::Key key, bool down) { Obey(SendKey(*input_, key, down)); };
    d.relaunch = [this] { Relaunch(); };
    int status = RunScriptFile(options_.script, d, std::cerr);
    // The frame limit ends a script early but well; the player closing the window does not.
    if (status == kScriptStopped) status = closed_ ? 1 : 0;
    return status;
}

int DesktopApp::RunInteractive() {
    engine::Engine& eng = engine::Engine::Get();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    while (!eng.quitRequested() && !FrameLimitReached(frames)) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        // Events are read before the step, so input acts in the frame that follows it at once.
        if (!HandleEvents()) break;
        PrepareFrame(*input_);
        // Measured from one frame start to the next, so presenting and sleeping count as elapsed
        // time. A two-second stall still advances the game by only 0.25 s.
        double dt = static_cast<double>(frameStart - last) / static_cast<double>(ticksPerSecond);
        last = frameStart;
        eng.Step(std::min(dt, kLongestFrame));
        ++frames;
        if (eng.quitRequested()) break;
        engine::DrawList overlay;
        if (help_) overlay = platform::HelpOverlay();
        window_->Present(engine::BuildDrawList(), help_ ? &overlay : nullptr);
        // Vsync paces most displays; this keeps faster ones at 60 frames a second.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                       static_cast<double>(ticksPerSecond);
        // A frame that took 4 ms has about 12.67 ms left and sleeps 12, as the cast drops the
        // fraction. With less than a millisecond left there is no sleep.
        if (spent < kFrameSeconds - 0.001)
            SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    return 0;
}

// Drains the queue, except that a quit leaves the rest unread. It needs window_, so it is called
// only in runs that have one. closed_ lets the caller tell the player's closing from the game's
// own quit.
bool DesktopApp::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        platform::AppCommand command = input_->Handle(e, window_->inputMapping());
        if (command == platform::AppCommand::Quit) {
            closed_ = true;
            return false;
        }
        Obey(command);
    }
    return true;
}

void DesktopApp::Obey(platform::AppCommand command) {
    switch (command) {
        case platform::AppCommand::ToggleHelp:
            help_ = !help_;
            break;
        case platform::AppCommand::Screenshot:
            WriteScreenshot(options_.screenshot.empty() ? NextScreenshotName()
                                                        : options_.screenshot);
            break;
        // HandleEvents acts on Quit before it would call this, so nothing is left to do here.
        case platform::AppCommand::Quit:
        case platform::AppCommand::None:
            break;
    }
}

bool DesktopApp::ShowFrame() {
    if (!HandleEvents()) return false;
    engine::DrawList overlay;
    if (help_) overlay = platform::HelpOverlay();
    window_->Present(engine::BuildDrawList(), help_ ? &overlay : nullptr);
    return true;
}

std::string DesktopApp::NextScreenshotName() {
    std::filesystem::path dir = std::filesystem::path(dataDir_) / "screenshots";
    std::string name;
    do {
        // Counts up past files of earlier runs: with shot-1.png and shot-2.png present, the first
        // name is shot-3.png. shots_ keeps its value, so the next search goes on from there.
        name = (dir / ("shot-" + std::to_string(++shots_) + ".png")).string();
    } while (std::filesystem::exists(name));
    return name;
}

bool DesktopApp::WriteScreenshot(const std::string& file) {
    if (!fonts_) return false;
    // Created at the first screenshot and kept for later ones until Finish. It works without a
    // window, which is how headless runs get their pictures.
    if (!offscreen_) offscreen_ = std::make_unique<platform::OffscreenRenderer>(*fonts_);
    if (!offscreen_->ok()) return false;
    offscreen_->Render(engine::BuildDrawList());
    return offscreen_->SavePng(file);
}

}  // namespace app
