#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 56: a picture puzzle spelt on a four-slot board. A huge gall, a bag and the sky read
// "胆大包天"; the pictures give their characters as often as they are tapped, the 24 cells
// once each until a wrong word refills them.
class Stage56 : public WordBoardStage<Stage56> {
public:
    static constexpr const char* kName = "Stage56";
    static constexpr const char* kTiles = "月布一手下黑蛇长胆包日天大遮蔽云蓝白心明肠眼蝎亮";
    static constexpr const char* kAnswer = "胆大包天";

    static constexpr Verdicts<Stage56, engine::Image> kVerdicts{.tick = &Stage56::yes,
                                                                .cross = &Stage56::no};
};

}  // namespace stages
