#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game_harness.h"
#include "shell/base/scene_names.h"
#include "stages/common/stage_registry.h"

namespace {

// The stage a test suite is named for ("Stage12Play", "Stage71SlingshotPlay"), or 0.
int StageOfSuite(const std::string& suite) {
    const std::string prefix = "Stage";
    if (suite.rfind(prefix, 0) != 0) return 0;
    size_t end = prefix.size();
    while (end < suite.size() && std::isdigit(static_cast<unsigned char>(suite[end]))) ++end;
    if (end == prefix.size() || end == suite.size()) return 0;
    return std::stoi(suite.substr(prefix.size(), end - prefix.size()));
}

}  // namespace

// Every stages/*/stage_NNN.cpp registers the scene of stage NNN.
TEST(StageRegistration, EveryStageUnitRegistersItsScene) {
    for (int number : {QT_STAGE_UNITS}) {
        EXPECT_TRUE(stages::IsStageBuilt(number))
            << "stage " << number << " has a unit but no registered scene (QT_REGISTER_STAGE)";
    }
}

// The booted game can load a scene for every stage number, and its boot names none missing.
TEST(StageRegistration, EveryStageNumberHasASceneInTheBootedGame) {
    engine::log::Capture log;
    harness::Game game;
    const engine::SceneManager& scenes = engine::Engine::Get().scenes();
    for (int stage = 1; stage <= shell::kStageCount; ++stage)
        EXPECT_TRUE(scenes.IsRegistered(shell::StageScene(stage)))
            << "stage " << stage << " has no scene";
    EXPECT_FALSE(log.Contains("no scene for stage"));
}

// Each stage has playthrough tests of its own, in a suite named for it (tests/stages/
// stage_NNN_test.cpp).
TEST(StageRegistration, EveryStageHasItsPlaythroughSuite) {
    std::set<int> covered;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i)
        covered.insert(StageOfSuite(tests.GetTestSuite(i)->name()));
    for (int stage = 1; stage <= shell::kStageCount; ++stage)
        EXPECT_TRUE(covered.count(stage))
            << "stage " << stage << " has no test suite named Stage" << stage << "...";
}
