#pragma once

#include <array>

#include "stages/common/stage.h"

namespace stages {

// Stage 139: four dinosaurs; pressing one shows what it hides. Choosing dinosaur 3 passes, any
// other is a wrong try, and wrong tries never count.
class Stage139 : public Stage<Stage139> {
public:
    static constexpr int kRight = 3;

    std::array<engine::Ref<engine::Object>, 4> konglongs1;  // the first pictures
    std::array<engine::Ref<engine::Object>, 4> konglongs2;  // shown by a press
    bool Lock = false;                                      // input is accepted
    engine::Ref<engine::Object> yes;                        // the tick
    engine::Ref<engine::Object> no;                         // the cross

    static constexpr Verdicts<Stage139> kVerdicts{
        .tick = &Stage139::yes, .cross = &Stage139::no, .count = WrongCount::Never};

    void Start() override { Lock = true; }

    void OnPress(int num);
    void PrinEnd(int num);
    void OnEnter(int num);

    void ResetAfterWrong();

private:
    engine::Object* Second(int num) const;
};

}  // namespace stages
