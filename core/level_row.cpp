/*
 * Reads Id and name; returns false when the Id parses to 0.
 */
#include "core/level_row.h"

namespace core {

bool LevelRow::Convert(std::string_view line) {
    auto fields = Fields(line, 2);
    Id = ToInt(fields[0]);
    Name = ToString(fields[1]);
    return Id != 0;
}

}  // namespace core
