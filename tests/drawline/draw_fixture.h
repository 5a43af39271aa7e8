/*
 * Gives each test an engine of its own with a private preference file, builds the drawing scene on
 * request, and drives it with simulated touches and fixed time steps. SetUp starts the process but
 * creates no scene, so BuildScene must run before a test uses the drawing or the screens, and
 * again after Restart. Arm then sets a level, the press helpers feed the input, and stepping
 * frames lets the core react. Results come back on two paths: calls to the screens land in the
 * journal in the order they were made, and the stars of finished sticks land in `ends`.
 */
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/process_state.h"
#include "drawline/draw.h"
#include "drawline/game.h"
#include "drawline/ui_draw.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs.h"
#include "engine/recording_audio_output.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/services.h"

// The line-drawing scene as its core sees it: a drawing with its renderers and press collider
// over the whole screen, the progress service, and stand-ins for the screens that write down
// what they are asked, in one journal.
namespace drawtest {

using Journal = std::vector<std::string>;

class FakePlay : public drawline::PlayScreen {
public:
    // Stays null until AddComponent has returned and Screen assigns it. Calls made before that are
    // dropped by the check in Note instead of following a null pointer.
    Journal* journal = nullptr;
    bool drawing = false;
    // Titles are kept in fields and not written to the journal, so tests that compare the whole
    // journal do not have to list them.
    std::string title, title2;
    void Show() override { Note("play.Show"); }
    void Hide() override { Note("play.Hide"); }
    // Answers with what SetIsDrawing last stored, so the core reads its own change back as it
    // would from a real screen.
    bool IsDrawing() const override { return drawing; }
    void SetIsDrawing(bool v) override {
        drawing = v;
        Note(v ? "play.IsDrawing=1" : "play.IsDrawing=0");
    }
    // The short flag becomes part of the entry: a stick that fell short gives
    // "play.ShowResult(0,short)", one that was too long "play.ShowResult(0)".
    void ShowResult(int star, bool bShort) override {
        Note("play.ShowResult(" + std::to_string(star) + (bShort ? ",short)" : ")"));
    }
    // to_string writes six decimals, so 0.5 becomes "0.500000", and the first four characters give
    // "0.50". A time of 10 or more would keep one decimal less.
    void Clear(float t) override { Note("play.Clear(" + std::to_string(t).substr(0, 4) + ")"); }
    void SetTitle(const std::string& t) override { title = t; }
    void SetTitle2(const std::string& t) override { title2 = t; }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

class FakeGuide : public drawline::GuideScreen {
public:
    Journal* journal = nullptr;
    void Show() override { Note("guide.Show"); }
    void Hide() override { Note("guide.Hide"); }
    void ShowFingerDown() override { Note("guide.FingerDown"); }
    void ShowFingerUp() override { Note("guide.FingerUp"); }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

class FakeMessage : public drawline::MessageScreen {
public:
    Journal* journal = nullptr;
    using drawline::MessageScreen::Show;
    // An override hides every other Show of the base class by name; the using line above keeps
    // those callable on this type. The text is recorded as it is, behind "message:".
    void Show(const std::string& s) override {
        if (journal) journal->push_back("message:" + s);
    }
};

class FakeLevelEnd : public drawline::LevelEndScreen {
public:
    Journal* journal = nullptr;
    // Kept beside the journal because an entry holds text alone; the stars go into the entry, the
    // sprite stays here for comparison.
    engine::SpriteRef icon;
    void Show() override { Note("levelEnd.Show"); }
    void Hide() override { Note("levelEnd.Hide"); }
    void SetData(engine::SpriteRef i, int star) override {
        icon = i;
        Note("levelEnd.SetData(" + std::to_string(star) + ")");
    }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

class FakeEndlessEnd : public drawline::EndlessEndScreen {
public:
    Journal* journal = nullptr;
    void Show() override { Note("endlessEnd.Show"); }
    void Hide() override { Note("endlessEnd.Hide"); }
    void SetCount(int n) override { Note("endlessEnd.SetCount(" + std::to_string(n) + ")"); }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

// A screen that only shows and hides (the mode screen, the level pages).
template <class Base>
class FakePanel : public Base {
public:
    Journal* journal = nullptr;
    // Tells the entries of panels made from this template apart, "mode.Show" from "levels.Show".
    // It is empty until BuildScene sets it, and an entry noted earlier would read just ".Show".
    std::string label;
    void Show() override { Note(label + ".Show"); }
    void Hide() override { Note(label + ".Hide"); }
    void Note(const std::string& s) {
        if (journal) journal->push_back(s);
    }
};

class FakeHome : public drawline::HomeScreen {
public:
    Journal* journal = nullptr;
    void Refresh() override {
        if (journal) journal->push_back("home.Refresh");
    }
    void ButtonBack_Click() override {
        if (journal) journal->push_back("home.Back");
    }
};

class DrawTest : public ::testing::Test {
protected:
    // Frames of 1/64 s, so that a speed of 64 grows the stick by exactly one unit a frame.
    static constexpr double kFrame = 1.0 / 64;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id with the suite and test name keeps tests that run at the same time in
        // different processes away from each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("qt_drawline_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                info->name());
        // Clears what a run that ended before TearDown may have left under the same name; an old
        // preference file would change the starting values.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartProcess();
    }
    void TearDown() override {
        EndProcess();
        std::filesystem::remove_all(dir_);
    }

    // A new process on the same preference file, without saving.
    void Restart() {
        EndProcess();
        StartProcess();
    }

    engine::Engine& eng() { return engine::Engine::Get(); }
    engine::Prefs& prefs() { return eng().prefs(); }
    // Dereferenced without a check, so it relies on the engine having a recording output.
    engine::RecordingAudioOutput& audio() { return *eng().audio().recording(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Step(kFrame);
    }
    // Rounds to the nearest whole frame: 0.45 s is 28.8 frames and steps 29, 0.1 s is 6.4 frames
    // and steps 6.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // once more after the last step. The limit counts simulated time: 20 s are 1280 frames.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 20) {
        for (double t = 0; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            eng().Step(kFrame);
        }
        return done();
    }
    bool Noted(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }
    int CountNoted(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // The scene: a camera, the screens, the progress service (which reads the store when it
    // wakes) and the drawing.
    void BuildScene() {
        engine::Object::Create("Camera")->AddComponent<engine::Camera>();
        core::AudioManager::Create("AudioManager");
        engine::Object* screens = engine::Object::Create("Screens");
        play = Screen<FakePlay>(screens, "GamePanel");
        guide = Screen<FakeGuide>(screens, "GuidePanel");
        message = Screen<FakeMessage>(screens, "MessagePanel");
        levelEnd = Screen<FakeLevelEnd>(screens, "LevelEndPanel");
        endlessEnd = Screen<FakeEndlessEnd>(screens, "EndlessEndPanel");
        home = Screen<FakeHome>(screens, "HomePanel");
        mode = Screen<FakePanel<drawline::ModeScreen>>(screens, "ModePanel");
        mode->label = "mode";
        levels = Screen<FakePanel<drawline::LevelPagesScreen>>(screens, "LevelPanel");
        levels->label = "levels";
        // These static pointers are how the core reaches the screens. They are set before Game and
        // Draw exist, so whatever those two ask for on waking finds a screen to answer.
        drawline::UIDraw::gamePanel = play;
        drawline::UIDraw::guidePanel = guide;
        drawline::UIDraw::messagePanel = message;
        drawline::UIDraw::levelEndPanel = levelEnd;
        drawline::UIDraw::endlessEndPanel = endlessEnd;
        drawline::UIDraw::homePanel = home;
        drawline::UIDraw::modePanel = mode;
        drawline::UIDraw::levelPanel = levels;

        engine::Object::Create("Game")->AddComponent<drawline::Game>();

        // The drawing's fields are set before it wakes, as a scene sets them.
        engine::Object* root = engine::Object::Create("Draw");
        // The added Draw stays asleep while its object is inactive, which leaves time for the
        // assignments below; activating the root at the end wakes it with everything in place.
        root->SetActive(false);
        draw = root->AddComponent<drawline::Draw>();
        auto lineUnder = [root](const char* name, bool world) {
            auto* l = engine::Object::Create(name, root)->AddComponent<engine::LineRenderer>();
            // World space suits lines whose positions are points of the outline. The stick, line2,
            // is the exception: it keeps its shape in local space and is moved and turned through
            // its transform.
            l->useWorldSpace = world;
            return l;
        };
        draw->line = lineUnder("Line", true);
        draw->line2 = lineUnder("Line2", false);
        draw->star0Render = lineUnder("Zone0", true);
        draw->star1Render = lineUnder("Zone1", true);
        draw->star2Render = lineUnder("Zone2", true);
        draw->star3Render = lineUnder("Zone3", true);
        draw->star4Render = lineUnder("Zone4", true);
        draw->spriteRender =
            engine::Object::Create("Picture", root)->AddComponent<engine::SpriteRenderer>();
        auto* box = root->AddComponent<engine::BoxCollider2D>();
        box->size = {7.2f, 12.8f};
        draw->colider2d = box;
        root->SetActive(true);
        // Drops whatever the screens noted while the scene was waking, so that a test's journal
        // starts empty.
        journal.clear();
    }

    // A level set straight into the drawing and armed, as Game would after a load.
    void Arm(std::vector<engine::Vec3> points, float length, float s1, float s2, float s3, float s4,
             float speed = 64) {
        // Goes round LoadData and its checks, so a test can arm an outline the loader would
        // refuse, even an empty one. The points and thresholds have to be in place before
        // DrawShape, which lays out the zones from them.
        draw->Clear();
        draw->points = std::move(points);
        draw->length = length;
        draw->star1 = s1;
        draw->star2 = s2;
        draw->star3 = s3;
        draw->star4 = s4;
        draw->speed = speed;
        draw->DrawShape();
        draw->DrawStart();
        // Adds one entry for each stick that is rated; a cancelled press adds none.
        draw->onDrawEnd = [this](int star) { ends.push_back(star); };
    }

    // A 4 x 4 square from the origin, first up: corners at arc lengths 4, 8 and 12.
    void ArmSquare(float length = 15.5f) {
        // The outline closes at 16 units. The default length, 15.5, is where a perfect stick ends,
        // and 6, 9, 12 and 14 are the arc lengths at which the next rating begins.
        Arm({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, length, 6, 9, 12, 14);
    }

    // A press anywhere on the drawing held while the stick grows `growthFrames` frames, then
    // let go; afterwards the release has happened (at the end of the last frame stepped).
    void Hold(int growthFrames) {
        Press();
        // The extra frame takes the press itself, and growth starts after it. At the default speed
        // of 64, Hold(6) leaves a stick of 6 units, and the frame stepped by Release adds nothing
        // to it.
        Frames(1 + growthFrames);
        Release();
    }
    // Steps no frame, so a test can alter the scene between the press and the frames that act on
    // it.
    void Press() { eng().input().PointerDown(0, {360, 640}); }
    void Release() {
        eng().input().PointerUp(0, {360, 640});
        Frames(1);
    }

    // A level data file under a resource root of the test's own.
    void WriteLevel(const std::string& subject, int level, const std::string& json) {
        // Mirrors the resource name the drawing asks for: "DRESS" and 2 give
        // ImageData/DRESS/2/data, here with the extension .json.
        std::filesystem::path folder =
            dir_ / "assets" / "ImageData" / subject / std::to_string(level);
        std::filesystem::create_directories(folder);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything can load it.
        std::ofstream(folder / "data.json") << json;
        eng().resources().SetRoot(dir_ / "assets");
    }

    Journal journal;
    std::vector<int> ends;  // stars heard by onDrawEnd
    // This pointer and the screens below are null until BuildScene. The engine's objects hold the
    // components, so the fixture never deletes them.
    drawline::Draw* draw = nullptr;
    FakePlay* play = nullptr;
    FakeGuide* guide = nullptr;
    FakeMessage* message = nullptr;
    FakeLevelEnd* levelEnd = nullptr;
    FakeEndlessEnd* endlessEnd = nullptr;
    FakeHome* home = nullptr;
    FakePanel<drawline::ModeScreen>* mode = nullptr;
    FakePanel<drawline::LevelPagesScreen>* levels = nullptr;

private:
    template <class T>
    T* Screen(engine::Object* parent, const char* name) {
        T* screen = engine::Object::Create(name, parent)->AddComponent<T>();
        screen->journal = &journal;
        return screen;
    }
    void StartProcess() {
        engine::Engine::Reset();
        core::ResetProcessState();
        prefs().Open((dir_ / "prefs.json").string());
        // A fixed seed makes the random draws the same in every run.
        eng().services().random().Seed(7);
    }
    void EndProcess() {
        // The statics that point at screens are cleared before the engine is reset, so none of
        // them is left pointing into a scene that has gone.
        drawline::Game::ResetStatics();
        drawline::UIDraw::ResetStatics();
        core::ResetProcessState();
        engine::Engine::Reset();
    }
    std::filesystem::path dir_;
};

}  // namespace drawtest
