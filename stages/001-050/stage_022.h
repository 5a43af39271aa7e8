#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 22: the boy's two ears held at the same time (two fingers) calm him and pass. Letting
// go of one ear while the other is not held, or tapping a decoy, is a wrong try.
class Stage22 : public Stage<Stage22> {
public:
    engine::Ref<engine::Button> obj1, obj2, obj3;  // decoys
    engine::Ref<engine::Image> image;              // the boy, calm at the pass
    engine::Ref<engine::Object> yes;               // the tick
    engine::Ref<engine::Object> rong;              // the cross
    TwoPressHold hold;  // `one` and `two`: whether the first and the second ear are held
    bool Lock = true;   // open until the pass

    static constexpr Verdicts<Stage22> kVerdicts{
        .tick = &Stage22::yes, .cross = &Stage22::rong, .wrong = "Closer"};

    void Start() override;
    void Update() override;

    void OneOclickStar();  // press and release on the first ear
    void OneOclickEnd();
    void OclickStar();  // press and release on the second ear
    void OclickEnd();

private:
    void OnClickRong();
};

}  // namespace stages
