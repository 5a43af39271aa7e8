/*
 * Looks up both texts by the enum's integer value, so the tables must keep the order of
 * SubjectType; a value outside 0 to 3 gives an empty view instead of reading past their end.
 */
#include "drawline/subject_type.h"

namespace drawline {

namespace {
constexpr std::string_view kNames[kSubjectCount] = {"ANIMAL", "DRESS", "FRUITS", "FURNITURE"};
constexpr std::string_view kTitles[kSubjectCount] = {"动物专题", "打扮专题", "水果专题",
                                                     "家具专题"};
}  // namespace

bool IsSubjectType(int value) {
    return value >= 0 && value < kSubjectCount;
}

std::string_view SubjectName(SubjectType type) {
    int i = static_cast<int>(type);
    return IsSubjectType(i) ? kNames[i] : std::string_view{};
}

std::string_view SubjectTitle(SubjectType type) {
    int i = static_cast<int>(type);
    return IsSubjectType(i) ? kTitles[i] : std::string_view{};
}

}  // namespace drawline
