#pragma once

#include <array>
#include <vector>

#include "drawline/subject_type.h"

namespace drawline {

// One subject's progress.
struct Subject {
    SubjectType type = SubjectType::ANIMAL;
    // The highest unlocked level, 1 to 12; 0 while the subject is locked.
    int maxLevel = 0;
    // Best stars (0 to 4) of levels 1 to 12: element k is level k + 1.
    std::array<int, kLevelsPerSubject> stars{};
};

// The line-drawing game's progress, saved as one JSON text (user_data_json.h).
class UserDataDraw {
public:
    // Four locked subjects, ANIMAL to FURNITURE in that order.
    UserDataDraw();

    PlayMode mode = PlayMode::LEVEL;            // the mode last started
    SubjectType subType = SubjectType::ANIMAL;  // the subject last shown on the level pages
    int levId = 1;                              // the level of the level mode, 1 to 12
    std::vector<Subject> subjects;

    // The subject of that type; nullptr when the record has none.
    Subject* FindSubject(SubjectType type);
    const Subject* FindSubject(SubjectType type) const;

    // After a rated stick in the level mode: a result with stars on the subject's highest level
    // unlocks the next level; the level keeps its best stars; 4 stars on level 12 unlock the
    // next subject at its first level.
    void UpdateSubject(SubjectType type, int levId, int star);

    // Every level's best stars added up, 0 to 192.
    int TotalStars() const;
};

}  // namespace drawline
