#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 8's picks, kept for the whole process: a visit left with a slot taken leaves that
// slot marked taken for the next visit.
struct Moudel {
    static inline bool set1 = true;  // slot 1 is free
    static inline bool set2 = true;  // slot 2 is free
    // The values of a new process.
    static void Reset() { set1 = set2 = true; }
};

// Stage 8: character tiles tapped into two slots make a word. "钻" then "石" passes; any
// other word is a wrong try, counted at once, that reloads the stage.
class Stage8 : public Stage<Stage8> {
public:
    static constexpr const char* kFirst = "钻";
    static constexpr const char* kSecond = "石";

    engine::Ref<engine::Object> obj1;  // slot 1
    engine::Ref<engine::Object> obj2;  // slot 2
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross
    std::string path = "Scenes/GameStage/";
    bool istong = true;  // the word has not been judged right yet

    static constexpr Verdicts<Stage8> kVerdicts{.tick = &Stage8::yes,
                                                .cross = &Stage8::rong,
                                                .wrong = "Rong",
                                                .count = WrongCount::AtOnce,
                                                .then = AfterWrong::Restart};

    Stage8();
    void Update() override;
    // The slots start afresh after a pass, and in the reloaded stage: tiles tapped while the
    // reload was on its way took them again.
    void AfterPass() { Moudel::Reset(); }
    void ResetAfterWrong() { Moudel::Reset(); }

    // The character of the tile in a slot: the text of the first child of the slot's first
    // child; "" for an empty slot.

private:
    void Win() { PassVerdict(); }

    bool reloading_ = false;  // a wrong word was judged; the reload is on its way
};

// On each character tile: a tap puts the tile into the first free slot.
class StageComment : public engine::Component {
public:
    engine::Ref<engine::Object> obj1;
    engine::Ref<engine::Object> obj2;

    void MoveTo();
};

}  // namespace stages
