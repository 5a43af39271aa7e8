/*
 * Looks up, updates and sums the progress of the subjects. Lookups go by type, not by position in
 * the list, and an update can raise a highest level or a star count but never lower one.
 */
#include "drawline/user_data_draw.h"

#include <algorithm>
#include <numeric>

namespace drawline {

UserDataDraw::UserDataDraw() {
    for (int t = 0; t < kSubjectCount; ++t) subjects.push_back({static_cast<SubjectType>(t)});
}

Subject* UserDataDraw::FindSubject(SubjectType type) {
    auto it = std::find_if(subjects.begin(), subjects.end(),
                           [type](const Subject& s) { return s.type == type; });
    return it == subjects.end() ? nullptr : &*it;
}

const Subject* UserDataDraw::FindSubject(SubjectType type) const {
    return const_cast<UserDataDraw*>(this)->FindSubject(type);
}

void UserDataDraw::UpdateSubject(SubjectType type, int levId, int star) {
    Subject* subject = FindSubject(type);
    if (!subject || levId < 1 || levId > kLevelsPerSubject) return;
    // Only the highest unlocked level moves the limit: with maxLevel 5, two stars on level 5 give
    // 6, while a replay of level 3 can change only its stars.
    if (star > 0 && levId < kLevelsPerSubject && levId == subject->maxLevel)
        subject->maxLevel = levId + 1;
    int& best = subject->stars[levId - 1];
    best = std::max(best, star);
    // FURNITURE is the last type, so adding 1 stays within the enum. The test for 0 below keeps a
    // subject already in progress from dropping back to level 1.
    if (levId == kLevelsPerSubject && star == kMaxStars && type < SubjectType::FURNITURE) {
        Subject* next = FindSubject(static_cast<SubjectType>(static_cast<int>(type) + 1));
        if (next && next->maxLevel == 0) next->maxLevel = 1;
    }
}

int UserDataDraw::TotalStars() const {
    int total = 0;
    for (const Subject& s : subjects)
        total = std::accumulate(s.stars.begin(), s.stars.end(), total);
    return total;
}

}  // namespace drawline
