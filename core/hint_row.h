#pragma once

#include <string>
#include <string_view>

#include "core/base_row.h"

namespace core {

// The three hint texts of one stage, from "HintTable"; the Id is the stage number.
class HintRow : public BaseRow {
public:
    static constexpr std::string_view kTypeName = "HintRow";

    std::string HintOne;
    std::string HintTwo;
    std::string HintThree;

    bool Convert(std::string_view line) override;
};

}  // namespace core
