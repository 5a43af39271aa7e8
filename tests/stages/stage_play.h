#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/pattern_number.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game_harness.h"

// The whole game headless, inside one stage, for the stage playthroughs.
class StagePlay : public ::testing::Test {
protected:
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
