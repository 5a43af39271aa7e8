#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 18's slots, kept for the whole process; each visit frees them when it starts.
struct MoudelStage18 {
    static inline bool set1 = true;  // slot 1 is free
    static inline bool set2 = true;
    static inline bool set3 = true;
    static inline bool set4 = true;
    static void FreeAll() { set1 = set2 = set3 = set4 = true; }
    static bool AnyFree() { return set1 || set2 || set3 || set4; }
};

// Stage 18: character tiles tapped into four slots make an idiom. "杀", "鸡", "儆", "猴" in
// slot order pass; any other word is a wrong try, counted at once, and the stage reloads.
class Stage18 : public Stage<Stage18> {
public:
    static constexpr const char* kAnswer[4] = {"杀", "鸡", "儆", "猴"};

    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;  // the slots, in order
    engine::Ref<engine::Object> yesl;                    // the tick
    engine::Ref<engine::Object> rong;                    // the cross
    // The stage scene prefix; the restart after a wrong word reloads the stage under it.
    std::string path{shell::kStageScenePath};
    bool istong = true;  // the word has not been judged right yet

    static constexpr Verdicts<Stage18> kVerdicts{.tick = &Stage18::yesl,
                                                 .cross = &Stage18::rong,
                                                 .wrong = "RongCal",
                                                 .count = WrongCount::AtOnce,
                                                 .then = AfterWrong::Restart};

    // Every visit starts with the four slots empty, whatever a visit left midway marked.
    void Start() override { MoudelStage18::FreeAll(); }
    void Update() override;
    void AfterPass() { MoudelStage18::FreeAll(); }

    // A wrong word was judged and the reload is on its way: the word is not judged again and
    // tiles stay where they are.
    bool reloading() const { return reloading_; }

private:
    bool reloading_ = false;
};

// On each character tile: a tap puts the tile into the first free slot.
class StageComment18 : public engine::Component {
public:
    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;

    void MoveTo();
};

}  // namespace stages
