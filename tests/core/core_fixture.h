#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/process_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/services.h"

// A fresh engine and a fresh game process for every test, with the preference store in a
// temporary folder that outlives "process" restarts.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("qt_core_" + std::to_string(::getpid()) + "_" +
                std::string(
                    ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartProcess(1);
    }
    void TearDown() override {
        core::ResetProcessState();
        engine::Engine::Reset();
        std::filesystem::remove_all(dir_);
    }

    // Ends the "process" without saving and starts a new one on the same preference file.
    void Restart(uint32_t seed = 2) {
        core::ResetProcessState();
        StartProcess(seed);
    }

    engine::Engine& eng() { return engine::Engine::Get(); }
    engine::Prefs& prefs() { return eng().prefs(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Step(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    void StartProcess(uint32_t seed) {
        engine::Engine::Reset();
        core::ResetProcessState();
        prefs().Open((dir_ / "prefs.json").string());
        eng().services().random().Seed(seed);
    }
    std::filesystem::path dir_;
};
