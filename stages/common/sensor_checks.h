#pragma once

// The accelerometer checks. Readings are in units of gravity: y is -1 while the phone is held
// upright and +1 when it is upside down.
namespace stages {

// The accelerometer's y component now.
float AccelerationY();

// TiltCheck: the phone counts as upside down while y is at or above the threshold
// (0.7, or 1.2 and 1.5 in the stages that say so). How the outcome is latched is the stage's.
struct TiltCheck {
    float threshold = 0.7f;
    bool UpsideDown() const { return AccelerationY() >= threshold; }
};

// ShakeCheck: each frame the rise of y since the previous frame is compared with the
// threshold (1.2, 1.3, 1.5 or 2.0 as the stage says). The previous value starts at 0, so the
// first frame's rise is y itself: a phone at rest, whatever its attitude, never shakes.
class ShakeCheck {
public:
    explicit ShakeCheck(float threshold) : threshold(threshold) {}

    // Call once a frame: true in a frame whose rise reaches the threshold.
    bool Update();

    float threshold;
    float old_y = 0;  // the previous frame's y
    float new_y = 0;  // this frame's y
    float d_y = 0;    // their difference
};

}  // namespace stages
