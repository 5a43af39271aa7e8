#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Where the first finger is in every frame it is down, and where it lifted, in the driver's
// frame.
class FingerTrail : public engine::Component {
public:
    std::vector<engine::Vec2> down;
    std::vector<engine::Vec2> lifts;
    void Update() override {
        const engine::Input& in = engine::Engine::Get().input();
        if (in.pointerHeld()) down.push_back(driver::ToShot(in.pointerPosition()));
        if (in.pointerReleased()) lifts.push_back(driver::ToShot(in.pointerPosition()));
    }
};

// A fresh engine with a camera at the origin and one full-screen canvas, where a canvas pixel
// is a screen pixel and the canvas origin is the screen's centre. S(x, y) is where canvas point
// (x, y) (y up) stands in the driver's frame, the screenshot's (origin top left, y down).
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
        canvas = engine::Object::CreateUI("Canvas", nullptr, {720, 1280});
        canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::Vec2 S(float x, float y) { return {360 + x, 640 - y}; }

    engine::Object* Box(const std::string& name, engine::Object* parent, engine::Vec2 at,
                        engine::Vec2 size = {120, 80}) {
        engine::Object* o = engine::Object::CreateUI(name, parent ? parent : canvas, size);
        o->transform().SetAnchoredPosition(at);
        o->AddComponent<engine::Image>();
        return o;
    }
    // A button with a caption; each click adds one to `*clicks`.
    engine::Object* MakeButton(const std::string& name, const std::string& caption, engine::Vec2 at,
                               int* clicks, engine::Object* parent = nullptr) {
        engine::Object* b = Box(name, parent, at);
        b->AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
        engine::Object* label = engine::Object::CreateUI(name + "Label", b, {120, 80});
        label->AddComponent<engine::Text>()->text = caption;
        return b;
    }

    driver::Driver d;
    engine::Object* canvas = nullptr;
};
