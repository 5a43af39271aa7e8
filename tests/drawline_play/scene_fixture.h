#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/pattern_number.h"
#include "core/user_data.h"
#include "drawline/draw.h"
#include "drawline/game.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/recording_host.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"

// The whole game headless, in the line-drawing scene "DrawLineGame", with a recording host that
// offers the mode chooser. Points and names are as a player sees them (the driver's frame).
class DrawLineScene : public ::testing::Test {
protected:
    DrawLineScene() : game_(Options()) {}

    static harness::Options Options() {
        harness::Options o;
        o.openBox = true;
        return o;
    }

    // From the menu's home screen through the mode chooser into the scene, as a player goes.
    void EnterFromChooser() {
        ASSERT_TRUE(game_.UntilMenu());
        game_.Frames(1);
        ASSERT_TRUE(game_->Tap("StartButton"));
        ChooseLineDrawing();
    }

    // On the mode chooser: the line-drawing button, once the day's sign-in (which pops up over
    // the chooser until the player signs) is closed.
    void ChooseLineDrawing() {
        if (game_.StepUntil([this] { return game_.IsActive("SignClose"); }, 2)) {
            game_.Seconds(0.5);
            ASSERT_TRUE(game_->Tap("SignClose"));
        }
        game_.Seconds(0.5);
        ASSERT_TRUE(game_->Tap("DrawLineButton"));
        ASSERT_TRUE(game_.StepUntil([this] { return InScene(); })) << "the scene did not open";
        game_.Frames(2);
    }

    // Straight into the scene, as the chooser would send the player.
    void Enter() {
        ASSERT_TRUE(game_.UntilMenu());
        core::UserData::Instance().patternNumber = core::PatternNumber::DrawLine;
        ASSERT_TRUE(game_.LoadScene(shell::kDrawLineScene));
        game_.Frames(2);
    }

    // From the home screen through the mode screen's level card to the level pages.
    void OpenLevelPages() {
        ASSERT_TRUE(Tap("HomePanel/ButtonStart"));
        Frames(2);
        ASSERT_TRUE(Tap("ModePanel/ButtonClassics"));
        Frames(2);
        ASSERT_TRUE(Shown("LevelPanel"));
    }

    // The line-drawing progress as an earlier run would have stored it (JSON text).
    void StoreProgress(const std::string& json) {
        game_.prefs().SetString(std::string(drawline::Game::kUserDataKey), json);
    }

    bool InScene() const { return game_.IsSceneLoaded(shell::kDrawLineScene); }
    bool Tap(std::string_view name) { return game_->Tap(name); }
    bool Shown(std::string_view name) { return game_.IsActive(name); }
    std::string Text(std::string_view name) { return game_.TextOf(name); }
    void Frames(int n) { game_.Frames(n); }
    void Seconds(double s) { game_.Seconds(s); }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 20) {
        return game_.StepUntil(done, maxSeconds);
    }
    std::vector<engine::HostCall> HostCalls(std::string_view method) const {
        return game_.HostCalls(method);
    }
    harness::Game& game() { return game_; }
    // The scene's drawing, which lives as long as the scene.
    drawline::Draw& draw() { return *engine::Find("Draw")->GetComponent<drawline::Draw>(); }

private:
    harness::Game game_;
};
