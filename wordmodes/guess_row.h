#pragma once

#include <string>
#include <string_view>

#include "core/base_row.h"

namespace wordmodes {

// One riddle of "GuessTable": the question, three choices and the right choice's text.
class GuessRow : public core::BaseRow {
public:
    static constexpr std::string_view kTypeName = "GuessRow";

    std::string Timu;  // the riddle
    std::string ChosseOne;
    std::string ChosseTwo;
    std::string ChosseThree;
    std::string Answer;  // equal to the right choice's text

    // A short line leaves the missing texts empty, which the table's usability check rejects.
    bool Convert(std::string_view line) override;
};

}  // namespace wordmodes
