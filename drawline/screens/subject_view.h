#pragma once

#include "drawline/subject_type.h"
#include "engine/component.h"

namespace drawline {

class LevelButton;

// One subject's page of twelve level buttons: unlocked levels show their picture, stars and
// medal; a tap on one starts it, a tap on a locked one says how to unlock it.
class SubjectView : public engine::Component {
public:
    static constexpr const char* kLockedMessage = "通过上一关后解锁";

    SubjectType type = SubjectType::ANIMAL;

    // Every level button of the page reports its clicks here.
    void Awake() override;
    // The buttons from the progress record: up to the subject's highest unlocked level, the
    // rest locked (all of them in a locked subject, or without a record).
    void Refresh();
    void LevelButton_Click(LevelButton* sender);
};

}  // namespace drawline
