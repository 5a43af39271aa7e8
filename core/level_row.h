#pragma once

#include <string>
#include <string_view>

#include "core/base_row.h"

namespace core {

// One stage of "LevelTable"; the stage list shows one item per row, in file order.
class LevelRow : public BaseRow {
public:
    static constexpr std::string_view kTypeName = "LevelRow";

    std::string Name;  // not displayed anywhere

    bool Convert(std::string_view line) override;
};

}  // namespace core
