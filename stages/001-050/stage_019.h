#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace stages {

// Stage 19: two answers to a riddle. The right one shows the answer's picture and passes; the
// wrong one is a wrong try, counted at once, after which it can be tried again.
class Stage19 : public engine::Component {
public:
    engine::Ref<engine::Object> obj;   // shown by the right answer
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross

    Stage19();
    void Right();
    void Rong();

private:
    void Succed();
    void Waite();
};

}  // namespace stages
