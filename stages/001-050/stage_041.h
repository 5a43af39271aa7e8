#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 41: "一人得道" and then? Tapped characters of the 24 on the board fill four slots; only
// "鸡犬升天" passes, any other word is a wrong try that empties the slots and refills the board.
class Stage41 : public WordBoardStage<Stage41> {
public:
    static constexpr const char* kName = "Stage41";
    static constexpr const char* kTiles = "鸡云飞天狗上跳白不宁仙升最别非打蛋急墙犬吠鸣盗高";
    static constexpr const char* kAnswer = "鸡犬升天";

    static constexpr Verdicts<Stage41, engine::Image> kVerdicts{.tick = &Stage41::yes,
                                                                .cross = &Stage41::no};
};

}  // namespace stages
