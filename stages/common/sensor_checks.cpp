/*
 * Reads the accelerometer's y and reports a shake when it has risen by at least the threshold
 * since the last update.
 */
#include "stages/common/sensor_checks.h"

#include "engine/engine.h"
#include "engine/services.h"

namespace stages {

float AccelerationY() {
    return engine::Engine::Get().services().acceleration().y;
}

bool ShakeCheck::Update() {
    new_y = AccelerationY();
    d_y = new_y - old_y;
    old_y = new_y;
    return d_y >= threshold;
}

}  // namespace stages
