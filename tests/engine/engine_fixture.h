#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

// A fresh engine for every test, stepped at 60 frames a second.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    engine::Engine& eng() { return engine::Engine::Get(); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng().Step(dt);
    }
    void Seconds(double s, double dt = 1.0 / 60) { Frames(static_cast<int>(s / dt + 0.5), dt); }

    // Outlives the engine's reset, so components may note their destruction in it.
    std::vector<std::string> log;
};

// Records its callbacks into a shared journal as "name:Callback".
class Journal : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    bool logUpdates = false;
    void Note(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
