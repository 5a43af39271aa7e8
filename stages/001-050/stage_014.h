#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Object;
}

namespace stages {

// Stage 14: the right thing tapped three times in a row passes; each tap sends a copy of a
// picture flying to a text. A wrong tap starts the count again and is a wrong try.
class Stage14 : public engine::Component {
public:
    static constexpr int kTaps = 3;
    static constexpr float kFlightSeconds = 0.3f;

    engine::Ref<engine::Object> obj;   // the cross
    engine::Ref<engine::Object> wang;  // shown by the pass
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> text;  // where the copies fly; hidden by the pass
    engine::Ref<engine::Object> wen;   // the picture that is copied
    int num = 0;                       // right taps in a row

    Stage14();
    void Right();
    void Rong();

private:
    void Succes();
    void Falser();
    engine::Routine RemoveCopy(engine::Ref<engine::Object> copy);
};

}  // namespace stages
