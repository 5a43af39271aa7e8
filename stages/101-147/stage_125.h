#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 125: the rabbit races the tortoise after a countdown. The tortoise runs by itself,
// far too fast for the rabbit, which moves a little with each tap; only the extra button on
// the play screen, outside the stage, stops the tortoise. The rabbit first at the line passes;
// the tortoise first is a wrong try, and the race starts again.

// Whether the extra button has been pressed, kept for the whole process.
struct Stage125 {
    static inline int num = 0;  // 1 once pressed: the tortoise stops
    static void Reset() { num = 0; }
};

// On the finish line, whose trigger the racers reach.
class Stage125Crotral : public Stage<Stage125Crotral> {
public:
    static constexpr float kTortoiseStep = 0.03f;  // units a frame, whatever the time scale
    static constexpr float kRabbitStep = 0.1f;     // units a tap

    engine::Ref<engine::Object> TUZI;   // the rabbit
    engine::Ref<engine::Object> WUGUI;  // the tortoise
    std::array<engine::Ref<engine::Object>, 4> countdown;  // shown one after another
    engine::Vec3 vect1;                 // the rabbit's start
    engine::Vec3 vect2;                 // the tortoise's start
    engine::Ref<engine::Object> game1;  // the tick
    engine::Ref<engine::Object> game2;  // the cross
    bool Lock = false;                  // the race runs and the tortoise may move
    bool Lock1 = false;                 // the rabbit may move

    static constexpr Verdicts<Stage125Crotral> kVerdicts{.tick = &Stage125Crotral::game1,
                                                         .cross = &Stage125Crotral::game2};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnClick();  // the tap button: the rabbit runs

    void ResetAfterWrong();

private:
    engine::Routine MoveStart();
    // Shows countdown picture `i` growing to 1.2 over `seconds`, waits, and hides it.
    engine::Routine ShowCount(size_t i, float seconds);
};

// On the play screen, around every stage: shows the extra button `butt` while the stored
// current stage is 125 and the tortoise has not been stopped. It takes `butt` from its child of
// that name when the scene sets none.
class Stage125Main : public PlayScreenButton<125, &Stage125::num> {
public:
    static constexpr const char* kClassName = "Stage125Main";
};

}  // namespace stages
