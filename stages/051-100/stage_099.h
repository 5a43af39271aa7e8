#pragma once

#include <optional>

#include "stages/common/stage.h"

namespace stages {

// Stage 99: what parts when we speak and closes when we fall silent? Tapped characters of the
// thirty in the pool fill two slots; only "嘴唇" passes, any other word is a wrong try that
// empties the slots and refills the pool.
class Stage99 : public Stage<Stage99> {
public:
    static constexpr const char* kPool = "个词哦唇这个老时屁脸题老明说见百过明侯目嘴老时蛋要的没明说股";
    static constexpr const char* kAnswer = "嘴唇";
    static constexpr const char* kPoolName = "down";

    std::array<engine::Ref<engine::Text>, 2> texts;  // the answer slots, filled in order
    std::vector<engine::Ref<engine::Text>> texts1;   // the pool's keys, found at each reset
    std::string str;                                 // the character picked last
    std::string strs;                                // the pool, one character a key
    std::string strs1;                               // the slots joined at the last judgement
    engine::Ref<engine::Image> yes;                  // the tick
    engine::Ref<engine::Image> no;                   // the cross

    static constexpr Verdicts<Stage99, engine::Image> kVerdicts{.tick = &Stage99::yes,
                                                                .cross = &Stage99::no};

    void Awake() override;
    // A tap on a pool key, with that key's text: the character leaves the pool for a slot.
    void Enter(engine::Text* key);
    // Puts a text into the next empty slot, leaving the pool alone. It judges only on filling
    // a fourth slot, which this board does not have, so the scene binds nothing to it.
    void EnterTu(const std::string& text);

    void ResetAfterWrong() { StringReset(); }

private:
    static constexpr size_t kEnterTuJudgeSlot = 3;

    // The index of the slot that took the character; nothing when every slot is full.
    std::optional<size_t> PlaceInSlot(const std::string& character);
    void Judge();
    void StringReset();
};

}  // namespace stages
