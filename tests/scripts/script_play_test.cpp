// Scripts played on the whole game, as `--script` plays them: the desktop keys, slow turns,
// flicks, and a relaunch on the same data.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game_harness.h"

namespace {

// Runs the script; its failures, or "" when it ran to its end.
std::string Play(harness::Game& game, const std::string& script) {
    std::ostringstream err;
    int status = game.RunScript(script, err);
    return status == 0 ? "" : "status " + std::to_string(status) + ": " + err.str();
}

// The desktop's host, which quits the game when the home screen asks it to.
harness::Options QuittingHost() {
    harness::Options options;
    options.desktopHost = true;
    return options;
}

}  // namespace

// In a text field Space types a space (elsewhere it shakes the phone).
TEST(ScriptPlay, BackspaceCorrectsATypedAnswerAndEnterConfirmsIt) {
    harness::Game game;
    ASSERT_TRUE(game.EnterStage(15));
    EXPECT_EQ(Play(game,
                   "tap input\n"
                   "type 86\n"
                   "key Space\n"
                   "expect-text input \"86 \"\n"
                   "key Backspace\n"
                   "key Backspace\n"
                   "type 7\n"
                   "expect-text input 87\n"
                   "expect-inactive yes\n"
                   "key Enter\n"
                   "expect-active yes\n"),
              "");
}

TEST(ScriptPlay, EscapeIsBackAndAnArrowTurnsThePhoneWhileHeld) {
    harness::Game game;
    ASSERT_TRUE(game.UntilMenu());
    EXPECT_EQ(Play(game,
                   "wait 0.5\n"
                   "tap StartButton\n"
                   "wait 1\n"
                   "expect-active LevelPanel\n"
                   "key Escape\n"
                   "wait 0.5\n"
                   "expect-inactive LevelPanel\n"
                   "expect-active HomePanel\n"),
              "");

    ASSERT_TRUE(game.EnterStage(3));
    // Upside down for a moment: the candies show a second later.
    EXPECT_EQ(Play(game,
                   "key Up 0.1\n"
                   "expect-inactive obj2\n"
                   "wait 1.1\n"
                   "expect-active obj2\n"),
              "");
}

TEST(ScriptPlay, ASlowTurnIsNoShakeAndSpaceShakes) {
    harness::Game game;
    ASSERT_TRUE(game.EnterStage(16));
    EXPECT_EQ(Play(game,
                   "tilt 0 1 0 1\n"
                   "tilt 0 -1 0 1\n"
                   "wait 0.5\n"
                   "expect-active treeApple\n"
                   "expect-inactive groundApple\n"
                   "key Space\n"
                   "wait 0.2\n"
                   "expect-inactive treeApple\n"
                   "tap groundApple\n"
                   "expect-active yes\n"),
              "");
}

TEST(ScriptPlay, AFastFlickThrowsTheBall) {
    harness::Game game;
    ASSERT_TRUE(game.EnterStage(12));
    engine::Vec2 ball = game.ScreenPoint("q");
    // 90 pixels up in a single frame.
    EXPECT_EQ(Play(game, "flick q " + std::to_string(ball.x) + " " + std::to_string(ball.y - 90) +
                             " 6000\n"
                             "expect-inactive rong\n"
                             "wait 5\n"
                             "expect-active yes\n"),
              "");
}

TEST(ScriptPlay, ARelaunchSavesAndTheNewGameFindsTheProgress) {
    harness::Game game;
    // Progress is stored as the stage passes; the music setting only when the game quits.
    EXPECT_EQ(Play(game,
                   "wait 3\n"
                   "tap StartButton\n"
                   "wait 1\n"
                   "expect-active LevelItem2/ImageLock\n"
                   "tap LevelItem1\n"
                   "wait 2\n"
                   "tap TodayButton\n"
                   "wait 3\n"
                   "expect-active PassPanel\n"
                   "relaunch\n"
                   "expect-inactive PassPanel\n"
                   "wait 3\n"
                   "tap StartButton\n"
                   "wait 1\n"
                   "expect-inactive LevelItem2/ImageLock\n"
                   "expect-active LevelItem3/ImageLock\n"
                   "key Escape\n"
                   "wait 0.5\n"
                   "tap SetButton\n"
                   "wait 0.5\n"
                   "tap MusicToggle\n"
                   "expect-active MusicToggleMuted\n"
                   "relaunch\n"
                   "wait 3\n"
                   "tap SetButton\n"
                   "wait 0.5\n"
                   "expect-active MusicToggleMuted\n"),
              "");
}

TEST(ScriptPlay, BackOnTheHomeScreenQuitsTheGameAndFailsAScriptThatGoesOn) {
    const std::string toHome = "wait 3\nexpect-active HomePanel\nkey Escape\n";
    {
        harness::Game game(QuittingHost());
        EXPECT_EQ(Play(game, toHome + "tap StartButton\n"),
                  "status 1: script:3: the game quit here, before the script's end (end the "
                  "script with `quit` if that is expected)\n");
    }
    harness::Game game(QuittingHost());
    EXPECT_EQ(Play(game, toHome + "tap StartButton\nquit\n"), "");
}
