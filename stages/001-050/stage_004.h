#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 4, the cloud: dragged sideways onto the sun it rains, the bottle fills and the crow
// drinks. Released anywhere else it goes back.
class Stage4 : public Stage<Stage4> {
public:
    engine::Ref<engine::Object> sun;  // where the cloud settles on the sun
    engine::Ref<engine::Object> rain;
    engine::Ref<engine::Object> rain1;
    engine::Ref<engine::Object> lWater;  // the low water
    engine::Ref<engine::Object> MWater;  // the high water
    engine::Ref<engine::Image> image;    // the crow, drinking once it rains
    engine::Ref<engine::Object> yes;     // the tick
    engine::Ref<engine::Camera> camera;

    ReturnOnRelease vect;    // the cloud's start
    engine::Vec3 cloudHome;  // the same, kept apart
    bool move = true;        // the cloud follows the pointer
    bool over = false;       // the rain has fallen
    NamedDropTarget col;     // the latest contact, whatever it is

    static constexpr Verdicts<Stage4> kVerdicts{.tick = &Stage4::yes, .wrong = nullptr};

    Stage4();
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void StarMove();  // press
    void Move();      // drag
    void EndMove();   // release

private:
    void Rain();
    void MaxRain();
    void Water() { PassVerdict(); }
};

// Stage 4, the bottle: each stone dropped in raises the water picture a step, but never
// enough: the bottle neither passes nor fails the stage.
class Stage4bottle : public engine::Component {
public:
    engine::Ref<engine::Object> staon1, staon2, staon3;  // "stone", "stone2", "stone3"
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Image> image;                     // the water picture
    bool sta1 = false, sta2 = false, sta3 = false;        // touching the bottle
    bool sta11 = false, sta22 = false, sta33 = false;     // being dragged
    bool sta111 = false, sta222 = false, sta333 = false;  // dropped in
    int num = 0;                                          // chooses the water picture
    NamedDropTarget col;                                  // the latest contact
    bool Lock = false;                                    // refresh the water picture next frame

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void FixedUpdate() override;
    void Update() override;

    void sta1Move();  // presses
    void sta2Move();
    void sta3Move();
    void Sta1();  // releases
    void Sta2();
    void Sta3();

private:
    // A released stone: dropped in while it touches the bottle, else back to its place.
    void Release(engine::Object* stone, bool touching, bool& dragged, bool& dropped);
};

}  // namespace stages
