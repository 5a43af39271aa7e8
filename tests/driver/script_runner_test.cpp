/*
 * Runs short scripts through app::RunScript against the fixture's driver and checks the exit
 * status, the error text and what the gestures did. A script is read line by line, one command to
 * a line, with blank lines and # comments skipped but still counted. The status is 0 on success
 * and app::kScriptFailed otherwise, when the report begins with "script:" and the line number. The
 * driver keeps its state and hooks from one Run to the next within a test.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "engine/services.h"

using engine::Object;
using engine::Vec2;

namespace {

class ScriptTest : public DriverTest {
protected:
    void SetUp() override {
        // Must come first: it resets the engine, and the trail has to be created in the new one.
        DriverTest::SetUp();
        trail = Object::Create("Trail")->AddComponent<FingerTrail>();
    }
    int Run(const std::string& script) {
        // Empties the stream, so that Report() speaks of the latest script only.
        err.str("");
        return app::RunScript(script, d, err);
    }
    // The first line of what the script reported.
    std::string Report() const {
        std::string all = err.str();
        // Without a line break find() gives npos and the whole text is returned, so a silent
        // script reports "".
        return all.substr(0, all.find('\n'));
    }

    FingerTrail* trail = nullptr;
    std::ostringstream err;
};

// Asks the game to quit in its `at`-th frame.
struct Quitter : engine::Component {
    // Left at 0 it never quits, because `frames` is already 1 at the first comparison.
    int at = 0, frames = 0;
    void Update() override {
        if (++frames == at) engine::Engine::Get().RequestQuit();
    }
};

}  // namespace

TEST_F(ScriptTest, GesturesGoToNamesAndToPointsCountedFromTheTopLeft) {
    int top = 0;
    MakeButton("Top", "上", {0, 500}, &top);
    Box("Knob", nullptr, {-200, 0}, {80, 80});
    // A name made of digits, to tell a quoted name from a coordinate.
    Box("12", nullptr, {200, 0}, {80, 80});
    d.Frames(1);

    ASSERT_EQ(Run("tap 360 140"), 0) << err.str();
    EXPECT_EQ(top, 1);
    trail->down.clear();
    ASSERT_EQ(Run("drag Knob 600 200"), 0) << err.str();
    // The knob's centre, (160, 640) in the screenshot's frame.
    EXPECT_EQ(trail->down.front(), S(-200, 0));
    EXPECT_EQ(trail->lifts.back(), Vec2(600, 200));
    // Four spots: a point, the knob, the object named 12 and another point. The quotes make "12" a
    // name; a bare number is read as part of a point.
    ASSERT_EQ(Run("drag 100 100 Knob \"12\" 50 60"), 0) << err.str();
    EXPECT_EQ(trail->down.back(), Vec2(50, 60));
    EXPECT_NE(std::find(trail->down.begin(), trail->down.end(), S(200, 0)), trail->down.end())
        << "through the object named 12";

    trail->down.clear();
    ASSERT_EQ(Run("flick Knob 160 440 12000"), 0) << err.str();
    // The knob is at (160, 640), so the way is 200 pixels, and 12000 / 60 = 200 a frame covers it
    // in a single move.
    EXPECT_EQ(trail->down, (std::vector<Vec2>{S(-200, 0), Vec2(160, 440)}))
        << "200 pixels in one frame, lifted at once";
}

TEST_F(ScriptTest, TiltsKeysAndChecksReadAsWritten) {
    Object* title = Box("Title", nullptr, {0, 400});
    title->AddComponent<engine::Text>()->text = "第一行\n第二 \"行\"";
    std::vector<std::string> keys;
    d.keyboard = [&keys](driver::Key key, bool down) {
        // Only presses are noted, so each key appears once.
        if (down) keys.emplace_back(driver::NameOf(key));
    };
    // Does nothing, but has to be set for the script's `relaunch` line to succeed.
    d.relaunch = [] {};
    d.Frames(1);

    long before = d.framesStepped();
    ASSERT_EQ(Run("tilt 0 1 0 0.5\n"), 0) << err.str();
    // 0.5 s at 60 frames a second.
    EXPECT_EQ(d.framesStepped() - before, 30);
    EXPECT_EQ(engine::Engine::Get().services().acceleration(), engine::Vec3(0, 1, 0));

    ASSERT_EQ(Run("key enter\nkey Backspace 0.2\nkey F12\n"), 0) << err.str();
    // "enter" arrives as Enter, since key names ignore case.
    EXPECT_EQ(keys, (std::vector<std::string>{"Enter", "Backspace", "F12"}));

    // The same text written both ways. Unquoted, it runs to the end of the line and its quotes
    // stand as they are; quoted, inner quotes need a backslash. In both, \n stands for a line
    // break. C++ needs its own escapes on top, so the script itself holds single backslashes.
    const char* checks =
        "expect-text Title 第一行\\n第二 \"行\"\n"
        "expect-text Title \"第一行\\n第二 \\\"行\\\"\"\n"
        "expect-inactive Subtitle\n"
        "relaunch\n";
    EXPECT_EQ(Run(checks), 0) << err.str();
}

TEST_F(ScriptTest, BadLinesSayWhyWithTheirLineNumber) {
    Box("Knob", nullptr, {0, 0});
    Box("Title", nullptr, {0, 400})->AddComponent<engine::Text>()->text = "一";
    d.Frames(1);
    struct Case {
        const char* line;
        const char* report;
    };
    // Neither a keyboard nor a relaunch hook is set in this test, so `key Enter` and `relaunch`
    // are well formed and fail only in the driver. Negative times and a zero speed count as wrong
    // usage, as does a lone unquoted number after `tap`.
    const Case cases[] = {
        {"key", "usage: key NAME [SECONDS]"},
        {"key Enter -1", "usage: key NAME [SECONDS]"},
        {"key Tab",
         "unknown key 'Tab' (keys: Enter, Backspace, Escape, Home, Left, Right, Up, Down, Space, "
         "PageUp, PageDown, F1, F12)"},
        {"key Enter", "this run has no keyboard"},
        {"flick Knob 1 2", "usage: flick SPOT SPOT PIXELS_PER_SECOND (a SPOT is NAME or X Y)"},
        {"flick Knob 1 2 0", "usage: flick SPOT SPOT PIXELS_PER_SECOND (a SPOT is NAME or X Y)"},
        {"drag Knob", "usage: drag SPOT SPOT [SPOT ...] (a SPOT is NAME or X Y)"},
        {"drag Knob Nowhere", "no active object 'Nowhere'"},
        {"tap 1 2 3", "usage: tap NAME | tap X Y"},
        {"tap 12", "usage: tap NAME | tap X Y"},
        {"tilt 1 2", "usage: tilt X Y Z [SECONDS]"},
        {"tilt 1 2 3 -1", "usage: tilt X Y Z [SECONDS]"},
        {"expect-inactive", "usage: expect-inactive NAME"},
        {"expect-inactive Knob", "'Knob' is active (Canvas/Knob)"},
        {"expect-text Title 二\\n", "'Title' reads \"一\", expected \"二\\n\""},
        {"relaunch", "this run cannot relaunch the game"},
        {"relaunch now", "usage: relaunch"},
    };
    for (const Case& c : cases) {
        // The comment and the blank line put the tested line third, hence "script:3:" in each
        // report.
        EXPECT_EQ(Run(std::string("# a comment\n\n") + c.line + "\nframes 1\n"), app::kScriptFailed)
            << c.line;
        EXPECT_EQ(Report(), std::string("script:3: ") + c.report) << c.line;
    }
}

TEST_F(ScriptTest, AGameThatQuitsBeforeTheLastLineFailsItUnlessTheScriptEndsWithQuit) {
    struct Case {
        const char* script;
        int status;
        const char* report;
    };
    // The game quits in the third frame.
    const Case cases[] = {
        {"frames 5\nframes 1\n# done\n", app::kScriptFailed,
         "script:1: the game quit here, before the script's end (end the script with `quit` if "
         "that is expected)"},
        {"frames 5\nwait 1\nquit\n", 0, ""},
        {"frames 2\nframes 5\n", 0, ""},
        {"frames 2\nframes 5\n# the end\n", 0, ""},
    };
    for (const Case& c : cases) {
        // The round before ended with a game that had quit, so each one needs a new engine and a
        // new driver, with the Quitter created after the reset.
        engine::Engine::Reset();
        d = driver::Driver();
        Object::Create("Quitter")->AddComponent<Quitter>()->at = 3;
        EXPECT_EQ(Run(c.script), c.status) << c.script;
        EXPECT_EQ(Report(), c.report) << c.script;
    }
}
