#pragma once

#include <string_view>

namespace drawline {

// The four subjects of twelve levels; stored as integers. The names are also the folders of
// the level data ("ImageData/ANIMAL/3/data").
enum class SubjectType : int {
    ANIMAL = 0,
    DRESS = 1,
    FRUITS = 2,
    FURNITURE = 3,
};

// The mode last started; stored as an integer.
enum class PlayMode : int {
    LEVEL = 0,
    ENDLESS = 1,
};

inline constexpr int kSubjectCount = 4;
inline constexpr int kLevelsPerSubject = 12;
inline constexpr int kMaxStars = 4;

// "ANIMAL", "DRESS", "FRUITS", "FURNITURE".
std::string_view SubjectName(SubjectType type);
// The subject's title on screen: "动物专题", "打扮专题", "水果专题", "家具专题".
std::string_view SubjectTitle(SubjectType type);
// Whether an integer read from outside names a subject.
bool IsSubjectType(int value);

}  // namespace drawline
