/*
 * Provides the small stage that the shell tests play in place of real ones. Its buttons announce a
 * right or wrong answer through the stage contract, which shows the mark and later calls one of
 * the private methods by its registered name. Those methods then report the pass, count the wrong
 * try or restart the stage.
 */
#include "test_stage.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_names.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"

int TestStage::builds = 0;

TestStage::TestStage() {
    // Delayed calls find their method by these strings, so each must match the name used when
    // scheduling, such as the "Restart" passed in MissIntoRestart.
    RegisterMethod("Succed", &TestStage::Succed);
    RegisterMethod("Rong", &TestStage::Rong);
    RegisterMethod("Restart", &TestStage::Restart);
}

void TestStage::Solve() {
    stages::AnnouncePass(*this, yes.get());
}

void TestStage::Miss() {
    stages::AnnounceWrong(*this, rong.get());
}

void TestStage::MissIntoRestart() {
    stages::AnnounceWrong(*this, rong.get(), stages::kWrongDelay, "Restart");
}

void TestStage::Succed() {
    stages::PassReport(*this);
}

void TestStage::Rong() {
    stages::WrongTryCount(*this);
    if (rong) rong->SetActive(false);
}

void TestStage::Restart() {
    // Counting has to come first: once StageRestart has begun to remove the stage, a wrong try no
    // longer counts.
    stages::WrongTryCount(*this);
    stages::StageRestart(*this);
}

namespace {

void BuildTestStage(engine::Scene&) {
    // Counts every build, the first one included, so tests clear it after entering and then see
    // only reloads.
    ++TestStage::builds;
    stages::StageFrame frame = stages::BuildStageFrame("Test/ground", {1.5f, 2.0f, 0});
    auto* stage = frame.root->AddComponent<TestStage>();
    // The handlers show the marks through these two fields, so they are filled before any button
    // can be tapped.
    stage->yes = frame.tick;
    stage->rong = frame.cross;
    engine::Object* ui = kit::AddCanvas("TestCanvas", kit::kOrderStageUI);
    kit::AddButton(ui, "TestSolve", "答对", {-200, -300})
        ->onClick.AddListener(stage, &TestStage::Solve);
    kit::AddButton(ui, "TestMiss", "答错", {200, -300})
        ->onClick.AddListener(stage, &TestStage::Miss);
    kit::AddButton(ui, "TestRestart", "重来", {0, -450})
        ->onClick.AddListener(stage, &TestStage::MissIntoRestart);
}

}  // namespace

void RegisterTestStage(int number) {
    engine::Engine::Get().scenes().Register(shell::StageScene(number), BuildTestStage);
}
