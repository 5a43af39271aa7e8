#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/recording_audio_output.h"
#include "engine/recording_host.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "shell/game.h"

// The game booted headless into the menu scene, on a preference file of its own, with a
// recording host (or none) and the recording audio output.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("qt_menu_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        game::ResetProcess();
    }
    void TearDown() override {
        game::ResetProcess();
        std::filesystem::remove_all(dir_);
    }

    // Starts a process on the test's preference file and runs it into "GameStart".
    void Launch(bool host = true, bool offersChooser = true) {
        game::ResetProcess();
        prefs().Open((dir_ / "prefs.json").string());
        game::Boot({.desktopHost = false, .seed = 7});
        host_ = nullptr;
        if (host) {
            auto recording = std::make_unique<engine::RecordingHost>();
            recording->Answer("isOpenBox", offersChooser);
            host_ = recording.get();
            eng().host().Attach(std::move(recording));
        }
        Seconds(2.5);
        ASSERT_TRUE(eng().scenes().GetSceneByName("GameStart")) << "the menu did not load";
    }

    // Writes a key into the preference file, as an earlier run of the game would have.
    void StoreBeforeLaunch(const std::string& key, int value) {
        engine::Prefs file;
        file.Open((dir_ / "prefs.json").string());
        file.SetInt(key, value);
        file.Save();
    }

    engine::Engine& eng() { return engine::Engine::Get(); }
    engine::Prefs& prefs() { return eng().prefs(); }
    engine::RecordingAudioOutput& sounds() { return *eng().audio().recording(); }
    engine::RecordingHost* host() { return host_; }
    core::UserData& user() { return core::UserData::Instance(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Step(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // Whether an object of that name is active in the loaded scenes.
    bool Shown(const std::string& name) { return engine::Find(name) != nullptr; }
    // The screen point at the centre of an active UI object.
    engine::Vec2 ScreenPointOf(engine::Object* o) {
        engine::Vec3 corners[4];
        o->transform().GetWorldCorners(corners);
        engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        return engine::Camera::WorldToScreen(centre).xy();
    }
    // Taps an active object as a player would; fails the test when it is not there.
    void Tap(const std::string& name) {
        engine::Object* o = engine::Find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        eng().input().Tap(ScreenPointOf(o));
        Frames(2);
    }
    void Back() {
        eng().input().KeyBack();
        Frames(1);
    }
    int HostCalls(const std::string& method) {
        return host_ ? static_cast<int>(host_->CallsTo(method).size()) : 0;
    }

private:
    std::filesystem::path dir_;
    engine::RecordingHost* host_ = nullptr;
};
