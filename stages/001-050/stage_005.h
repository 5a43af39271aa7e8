#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Camera;
class Collider2D;
class Image;
class Object;
}  // namespace engine

namespace stages {

// Stage 5: the food, dragged into the mouth while still held, is eaten; let go too early, it
// runs off to one of five places.
class Stage5 : public shell::Panel {
public:
    static constexpr float kRunSpeed = 3;  // units per second

    engine::Ref<engine::Object> runSpot1, runSpot2, runSpot3, runSpot4, runSpot5;
    engine::Ref<engine::Image> image;  // the mouth
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Camera> camera;

    bool isOn = false;  // the food is held
    bool move = false;  // the food runs to its chosen place
    int Randome = 0;    // the chosen place, 0 to 4
    std::vector<engine::Vec3> vars = std::vector<engine::Vec3>(5);  // the places

    Stage5();
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void starmove();  // press
    void Move();      // drag
    void UpMove();    // release

private:
    void Eat();
    void Succed();
};

}  // namespace stages
