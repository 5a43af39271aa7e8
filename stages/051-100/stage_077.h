#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 77, on the painting hung upside down: held by one of its two handles it turns after
// the finger; let go more than a quarter turn from its start, it snaps the right way up and
// passes. No wrong outcome.
class Stage77 : public Stage<Stage77> {
public:
    // A rotation whose quaternion z lies beyond this either way has turned past a quarter turn.
    static constexpr float kQuarterTurn = 0.7f;

    engine::Vec3 prepos;  // the pointer on the screen at its last press; nothing reads it
    engine::Vec3 endpos;  // the same
    bool Lock = false;    // a handle is held
    bool Lock3 = true;    // turning allowed; closed for good by the pass
    bool Lock1 = false;   // handle 1 held
    bool Lock2 = false;   // handle 2 held
    engine::Ref<engine::Object> ge;  // the tick
    engine::Ref<engine::Camera> camera;

    static constexpr Verdicts<Stage77> kVerdicts{.tick = &Stage77::ge, .wrong = nullptr};

    void Update() override;

    void MoveStart(int i);  // press on handle 1 (i = 1) or handle 2 (i = 2)
    void MoveEnd();         // release on either

private:
    void SnapTo(float degrees);
};

}  // namespace stages
