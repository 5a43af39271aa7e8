/*
 * Reads four fields; an Id of 0 or unparsable text returns false, ending the table.
 */
#include "core/hint_row.h"

namespace core {

bool HintRow::Convert(std::string_view line) {
    auto fields = Fields(line, 4);
    Id = ToInt(fields[0]);
    HintOne = ToString(fields[1]);
    HintTwo = ToString(fields[2]);
    HintThree = ToString(fields[3]);
    return Id != 0;
}

}  // namespace core
