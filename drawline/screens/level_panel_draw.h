#pragma once

#include <array>
#include <string>

#include "drawline/screens.h"
#include "drawline/subject_type.h"
#include "engine/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace drawline {

// The level pages: one page per subject, swiped side by side. The screen shows the subject of
// the page at rest (its title, "n/4", its stars and medals, the page marker), and that subject
// is the one the level mode plays.
class LevelPanelDraw : public LevelPagesScreen {
public:
    std::array<std::string, kSubjectCount> subjects;
    SubjectType subjectType = SubjectType::ANIMAL;  // the page shown
    engine::Ref<engine::Text> textMedal;
    engine::Ref<engine::Text> textStar;
    engine::Ref<engine::Text> textIndex;
    engine::Ref<engine::Text> textSubject;
    engine::Ref<engine::Object> point;  // the page marker, one of a row of marks

    LevelPanelDraw();

    // Listens to the scroller for the page that comes to rest.
    void Awake() override;
    void Show() override;
    void Refresh();
    void ButtonBack_Click();

private:
    void PageCentered(engine::Object* page);
    // Puts the marker at `place` in its row and lays the row out evenly, left to right.
    void MovePoint(int place);

    bool reportedPageWithoutSubject_ = false;
};

}  // namespace drawline
