#pragma once

#include <array>

namespace core {

inline constexpr int kStageCount = 147;

// One integer per puzzle stage, element stage - 1. An index outside the stages reads 0 and a
// write to it is ignored, so a stored stage number out of range never reaches past the array.
class StageFlags {
public:
    int operator[](int index) const { return InRange(index) ? values_[index] : 0; }
    // False (and nothing written) when the index is not a stage's.
    bool Set(int index, int value) {
        if (!InRange(index)) return false;
        values_[index] = value;
        return true;
    }
    void Clear() { values_.fill(0); }
    static constexpr int size() { return kStageCount; }

private:
    static constexpr bool InRange(int index) { return index >= 0 && index < kStageCount; }
    std::array<int, kStageCount> values_{};
};

}  // namespace core
