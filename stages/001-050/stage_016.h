#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "stages/common/sensor_checks.h"

namespace engine {
class Object;
}

namespace stages {

// Stage 16: a hard shake swaps two pictures for good; a right and a wrong target.
class Stage16 : public engine::Component {
public:
    engine::Ref<engine::Object> obj1;  // shown before the shake
    engine::Ref<engine::Object> obj2;  // shown after it
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    ShakeCheck shake{2.0f};            // old_y, new_y, d_y
    float max_y = 0;                   // never used
    float min_y = 0;                   // never used
    int num = 0;                       // 1 once shaken

    Stage16();
    void Update() override;

    void Succes();  // the right target
    void Rong();    // the wrong one

private:
    void SUU();
    void Closeer();
};

}  // namespace stages
