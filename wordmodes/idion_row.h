#pragma once

#include <string>
#include <string_view>

#include "core/base_row.h"

namespace wordmodes {

// One four-character idiom of "IdionTable".
class IdionRow : public core::BaseRow {
public:
    static constexpr std::string_view kTypeName = "IdionRow";

    std::string Idion;

    bool Convert(std::string_view line) override;
};

}  // namespace wordmodes
