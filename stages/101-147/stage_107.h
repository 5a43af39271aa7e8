#pragma once

#include "stages/common/stage.h"

namespace engine {
class Services;
}

namespace stages {

// Stage 107: a dark room. Turning the screen brightness up to about 90 % lights the first pair
// of lights, and a tap on a lit light passes; light bulbs dragged onto the lamp "deng" light
// more. No wrong outcome.
class Stage107 : public Stage<Stage107> {
public:
    static constexpr int kLights = 4;
    // The brightness setting's share of its range (setting / 256) that lights the room.
    static constexpr float kBright = 0.9f;

    engine::Ref<engine::Image> image1;  // the tick
    std::array<engine::Ref<engine::Object>, kLights> games1;  // the lights, lit in pairs
    std::array<engine::Ref<engine::Object>, kLights> games2;
    engine::Ref<engine::Object> game;  // lit from the fourth bulb on
    // The brightness setting, taken when the lamp first runs; nothing without one.
    engine::Services* SystemSetting = nullptr;
    bool Lock = true;  // the brightness is still polled
    int num = 0;       // bulbs delivered

    static constexpr Verdicts<Stage107, engine::Image> kVerdicts{.tick = &Stage107::image1,
                                                                 .wrong = nullptr};

    void Start() override;
    void Update() override;

    void OnClick();  // a tap on a lit light
    void Enter();    // a bulb delivered to the lamp

private:
    void LightPair(int index);
    bool readFailed_ = false;  // the last reading failed (logged once until one succeeds)
};

// A light bulb the player drags onto the lamp; once there it stays.
class Stage107Can : public engine::Component {
public:
    engine::Ref<Stage107> stage107;
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer's screen position this frame
    engine::Vec3 vect2;  // its world point
    NamedDropTarget col;
    bool Lock = false;  // held
    bool Lock1 = true;  // not yet delivered

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // the press
    void MoveEnd();  // the release
};

}  // namespace stages
