#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace stages {

// Stage 18's slots, kept for the whole process: a visit left with slots taken leaves them
// marked taken for the next visit.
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
class Stage18 : public engine::Component {
public:
    static constexpr const char* kAnswer[4] = {"杀", "鸡", "儆", "猴"};

    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;  // the slots, in order
    engine::Ref<engine::Object> yesl;                    // the tick
    engine::Ref<engine::Object> rong;                    // the cross
    std::string path = "Scenes/GameStage/";
    bool istong = true;  // the word has not been judged right yet

    Stage18();
    void Update() override;

    // A wrong word was judged and the reload is on its way: the word is not judged again and
    // tiles stay where they are.
    bool reloading() const { return reloading_; }
    // The character of the tile in a slot: the text of the first child of the slot's first
    // child; "" for a slot without a tile.
    static std::string SlotText(const engine::Object* slot);

private:
    void Succed();
    void RongCal();

    bool reloading_ = false;
};

// On each character tile: a tap puts the tile into the first free slot.
class StageComment18 : public engine::Component {
public:
    engine::Ref<engine::Object> obj1, obj2, obj3, obj4;

    void MoveTo();
};

}  // namespace stages
