#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 136: feed the hungry kitten. The fish passes; the bone and the greens are wrong tries,
// each first showing the kitten turning its own food down.
class Stage136 : public Stage<Stage136> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Image> image3;  // the hungry kitten
    engine::Ref<engine::Image> image4;  // the kitten turning the bone down
    engine::Ref<engine::Image> image5;  // the kitten turning the greens down
    bool Lock = true;                   // a wrong button is accepted

    static constexpr Verdicts<Stage136, engine::Image> kVerdicts{.tick = &Stage136::image1,
                                                                 .cross = &Stage136::image2};

    void Enter();   // the fish
    void Enter1();  // the bone
    void Enter2();  // the greens

    void ResetAfterWrong();

private:
    void Refuse(const engine::Ref<engine::Image>& refusal);
};

}  // namespace stages
