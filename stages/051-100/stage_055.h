#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 55, on the ball: a stopwatch started and stopped by one button counts frames (sixty a
// second), shown as units and frames, "02:15". Stopped between 02:00 and 02:30, the ball
// thrown into the basket passes; a stop outside that window is a wrong try that zeroes the
// watch, and the ball reaching the basket without a good stop jumps back.
class Stage55 : public Stage<Stage55> {
public:
    static constexpr int kFramesPerUnit = 60;
    static constexpr int kLargestUnit = 60;  // after 60:59 the watch shows 00:00
    static constexpr int kGoodUnit = 2;      // the good window: 02:00 to 02:30
    static constexpr int kGoodLastFrame = 30;

    engine::Vec3 mousePositionOnScreen;  // the pointer at the last drag event
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect;               // where the ball starts
    engine::Ref<engine::Text> text;  // the stopwatch display
    int num1 = 0;                    // frames within the current unit, 0 to 59
    int num2 = 0;                    // whole units of 60 frames
    std::string str1, str2;          // the display's left and right halves
    bool Lock = false;               // the watch runs

    static constexpr Verdicts<Stage55, engine::Image> kVerdicts{.tick = &Stage55::image1,
                                                                .cross = &Stage55::image2};

    Stage55();
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void OnMove(engine::Button* button);  // a drag of the ball, with its button
    void StartTime();                     // the start/stop button

    void ResetAfterWrong();

private:
    engine::Routine Ie();
    bool StoppedInWindow() const;
    void ShowTime();
};

}  // namespace stages
