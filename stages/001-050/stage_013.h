#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace stages {

// Stage 13: one right answer and wrong ones. A wrong answer counts at once, before its cross
// goes away.
class Stage13 : public engine::Component {
public:
    engine::Ref<engine::Object> rong;  // the cross
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> txt;   // hidden by the pass

    Stage13();
    void Succes();  // the right answer
    void Rong();    // a wrong one

private:
    void SUcc();
    void Loser();
};

}  // namespace stages
