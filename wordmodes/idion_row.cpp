/*
 * Reads a table line into its Id and idiom, refusing Id 0.
 */
#include "wordmodes/idion_row.h"

namespace wordmodes {

bool IdionRow::Convert(std::string_view line) {
    auto fields = Fields(line, 2);
    Id = ToInt(fields[0]);
    Idion = ToString(fields[1]);
    return Id != 0;
}

}  // namespace wordmodes
