#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

// A stage scene for the framework's tests (never shipped): the stage frame with its tick and
// cross, and buttons "TestSolve", "TestMiss" and "TestRestart" that answer right, answer wrong
// and fail into a StageRestart, each through the shared stage contract.
class TestStage : public engine::Component {
public:
    engine::Ref<engine::Object> yes;
    engine::Ref<engine::Object> rong;
    static int builds;  // scenes built since the count was last cleared

    TestStage();
    void Solve();
    void Miss();
    void MissIntoRestart();

private:
    void Succed();
    void Rong();
    void Restart();
};

// Registers the test stage as the scene of stage `number` with the running engine (after
// game::Boot, in place of a real stage of that number).
void RegisterTestStage(int number);
