/*
 * Runs the whole game inside a test process and gives tests a way to play it and read its state.
 * Construction makes a private data directory, wires the driver's hooks and goes through
 * StartProcess, the same path a restart takes. The input methods advance the game through the
 * driver, frame by frame, while the reading methods look up live objects, audio, host calls or
 * preferences at the moment of the call. Engine state is process-wide and reached through Eng(),
 * so whatever a test reads belongs to the latest boot.
 */
#include "game_harness.h"

#include <unistd.h>
#include <atomic>
#include <cmath>

#include "app/desktop_keys.h"
#include "app/driver/object_query.h"
#include "app/script_runner.h"
#include "core/audio_manager.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/recording_audio_output.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "shell/base/panel.h"
#include "shell/base/scene_names.h"
#include "shell/boot/game.h"

namespace harness {

namespace {

// The process id separates test processes running side by side and the counter separates games
// within one process: for id 4120 the names end in 4120_0, then 4120_1. An id can be reused, so
// leftovers under the same name are removed first.
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("qt_harness_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

engine::Engine& Eng() {
    return engine::Engine::Get();
}

}  // namespace

// The hooks dereference keys_ when called instead of capturing the mapper, so they keep working
// after StartProcess replaces it.
Game::Game(Options options) : options_(std::move(options)), dir_(FreshDataDir()) {
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
    driver_.beforeFrame = [this] { app::PrepareFrame(*keys_); };
    driver_.keyboard = [this](driver::Key key, bool down) { app::SendKey(*keys_, key, down); };
    driver_.relaunch = [this] { Restart(/*quitFirst=*/true); };
    StartProcess();
}

Game::~Game() {
    game::ResetProcess();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void Game::StartProcess() {
    game::ResetProcess();
    keys_ = std::make_unique<platform::InputMapper>(Eng().input());
    // The preference file is opened after the reset and before Boot, so it is already in place
    // when the game starts up.
    Eng().prefs().Open(prefsFile().string());
    game::BootOptions boot;
    boot.desktopHost = options_.desktopHost;
    boot.seed = options_.seed;
    game::Boot(boot);
    host_ = nullptr;
    if (!options_.desktopHost) {
        // This host is attached after Boot, so it holds no calls made during Boot. Each restart
        // makes a new one with an empty record; fetch host() again afterwards.
        auto recording = std::make_unique<engine::RecordingHost>();
        recording->Answer("isOpenBox", options_.openBox);
        host_ = recording.get();
        Eng().host().Attach(std::move(recording));
    }
    driver_.Rebooted();
    // The first run happens inside the Game constructor, so the hook must not use the Game
    // variable being initialised.
    if (options_.afterBoot) options_.afterBoot();
}

void Game::Restart(bool quitFirst) {
    // Quit has to precede StartProcess, whose first step resets the running game's state.
    if (quitFirst) Eng().Quit();
    StartProcess();
}

// The condition is tested before each frame and once after the last: a limit worth 2 frames gives
// up to three tests, and a limit of 0 tests once without stepping.
bool Game::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / driver::Driver::kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver_.Frames(1);
    }
    return done();
}

bool Game::UntilMenu() {
    return StepUntil([this] { return IsSceneLoaded(shell::kMenuScene); });
}

bool Game::LoadScene(const std::string& scene) {
    const engine::Scene* before = Eng().scenes().GetSceneByName(scene);
    // Reloading a loaded scene must not succeed on the old copy. If its handle was 7, the wait
    // continues until the name yields another handle; -1 stands for no earlier copy.
    int oldHandle = before ? before->handle() : -1;
    if (!Eng().scenes().LoadScene(scene)) return false;
    return StepUntil([&] {
        const engine::Scene* now = Eng().scenes().GetSceneByName(scene);
        return now && now->handle() != oldHandle;
    });
}

bool Game::EnterStage(int stage, core::PatternNumber mode) {
    if (!IsSceneLoaded(shell::kMenuScene) && !IsSceneLoaded(shell::kPlayScene) && !UntilMenu())
        return false;
    core::UserData& user = core::UserData::Instance();
    // Mode and stage are set and saved before the play scene loads, so they are current when it
    // starts.
    user.patternNumber = mode;
    user.levelIndex = stage;
    user.SaveData();
    if (!LoadScene(shell::kPlayScene)) return false;
    std::string scene = shell::StageScene(stage);
    return StepUntil([this, &scene] { return IsSceneLoaded(scene); }, 2);
}

void Game::HostResult(const std::string& json) {
    driver_.DeliverHost(app::kHostObject, app::kHostMethod, json);
}

int Game::RunScript(const std::string& script, std::ostream& err) {
    return app::RunScript(script, driver_, err);
}

engine::Object* Game::Find(std::string_view query) {
    return driver::Topmost(driver::FindAllMatching(query));
}

bool Game::IsActive(std::string_view query) {
    return Find(query) != nullptr;
}

std::string Game::TextOf(std::string_view query) {
    engine::Object* o = Find(query);
    if (!o) return "";
    return driver::TextOf(*o).value_or("");
}

std::string Game::SpriteOf(std::string_view query) {
    engine::Object* o = Find(query);
    if (!o) return "";
    // A renderer without a sprite falls through to the Image check.
    if (auto* r = o->GetComponent<engine::SpriteRenderer>(); r && r->sprite())
        return r->sprite()->path;
    if (auto* i = o->GetComponent<engine::Image>(); i && i->activeSprite())
        return i->activeSprite()->path;
    return "";
}

engine::Vec3 Game::WorldPosition(std::string_view query) {
    // No match gives a default vector, which can look like a real position; call IsActive first
    // where that matters.
    engine::Object* o = Find(query);
    return o ? o->transform().position() : engine::Vec3{};
}

engine::Vec2 Game::ScreenPoint(std::string_view query) {
    engine::Object* o = Find(query);
    return o ? driver::ScreenPoint(*o) : engine::Vec2{};
}

std::vector<std::string> Game::ActiveScreens() {
    std::vector<std::string> out;
    for (engine::Object* o : driver::ActiveObjects())
        if (o->GetComponent<shell::Panel>()) out.push_back(o->name());
    return out;
}

bool Game::IsSceneLoaded(std::string_view scene) const {
    return Eng().scenes().GetSceneByName(scene) != nullptr;
}

engine::RecordingAudioOutput& Game::audio() {
    engine::RecordingAudioOutput* recording = Eng().audio().recording();
    if (!recording) {
        // Tests never plug in another output; a fresh recording keeps the calls safe.
        Eng().audio().SetOutput(nullptr);
        recording = Eng().audio().recording();
    }
    return *recording;
}

int Game::SoundsStarted(std::string_view clip) {
    return audio().StartedCount(clip);
}

std::string Game::Music() const {
    engine::AudioSource* music = core::AudioManager::DefaultMusicSource();
    // A source that has a clip but isn't playing also yields "".
    return music && music->clip && music->isPlaying() ? music->clip->name : "";
}

std::vector<engine::HostCall> Game::HostCalls(std::string_view method) const {
    return host_ ? host_->CallsTo(method) : std::vector<engine::HostCall>{};
}

engine::Prefs& Game::prefs() {
    return Eng().prefs();
}

int Game::StoredInt(const std::string& key, int fallback) {
    return prefs().GetInt(key, fallback);
}

int Game::StoredUserInt(std::string_view name, int fallback) {
    // Takes the bare name and builds the key through UserPrefKey, whereas StoredInt uses its key
    // as given.
    return prefs().GetInt(core::UserPrefKey::Get(name), fallback);
}

}  // namespace harness
