/*
 * Fills a riddle from the six fields of a table line, in fixed order; Id 0 makes it fail.
 */
#include "wordmodes/guess_row.h"

namespace wordmodes {

bool GuessRow::Convert(std::string_view line) {
    auto fields = Fields(line, 6);
    Id = ToInt(fields[0]);
    Timu = ToString(fields[1]);
    ChosseOne = ToString(fields[2]);
    ChosseTwo = ToString(fields[3]);
    ChosseThree = ToString(fields[4]);
    Answer = ToString(fields[5]);
    return Id != 0;
}

}  // namespace wordmodes
