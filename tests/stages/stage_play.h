#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "core/pattern_number.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game_harness.h"

// The whole game headless, inside one stage, for the stage playthroughs.
class StagePlay : public ::testing::Test {
protected:
    using Mode = core::PatternNumber;

    // Wrong tries counted in the current challenge run.
    static int Rongtime();

    // A fresh game, from launch to the menu and into the stage. In the challenge mode the run
    // holds only this stage and starts without wrong tries.
    void Enter(int stage, core::PatternNumber mode = core::PatternNumber::Puzzle);

    // The pass dialog is open: its object active and the registry's dialog shown.
    bool PassDialogOpen();
    // Steps until the pass dialog opens; false when `maxSeconds` pass first.
    bool UntilPassDialog(double maxSeconds = 4);

    // A fresh game in a word mode's play screen while `stage` is stored as the current stage.
    void EnterWordModeOver(int stage, core::PatternNumber mode);

    // Leaves the stage midway the way a player can: pause, then restart the stage.
    void RestartFromPause();

    // The pressed finger moves to `to` in one movement and rests there a few frames, so that
    // the drag follows and contacts are seen.
    void MoveFinger(engine::Vec2 to);
    // A finger pressed on the object and carried to `to` in one movement, where it stays down.
    bool CarryTo(std::string_view query, engine::Vec2 to);
    // Carried to `to` and lifted there: the dragged piece touches only what lies at `to`.
    bool DropAt(std::string_view query, engine::Vec2 to);
    bool DropOn(std::string_view query, std::string_view target);

    // The stage's main component on its root "bg".
    template <class T>
    T* Root() {
        engine::Object* bg = game->Find("bg");
        return bg ? bg->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<harness::Game> game;
};

// Where a world point is on the screen, in pixels.
engine::Vec2 ScreenOf(engine::Vec3 world);
