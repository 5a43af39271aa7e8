/*
 * Keeps the level pages' header, marker and tiles in step with the page at rest. The scroller
 * reports that page to PageCentered, which takes over its subject and calls Refresh; Refresh also
 * stores the subject in the user data, so the choice is in place before a level starts. Show
 * refreshes too, to pick up stars won since.
 */
#include "drawline/screens/level_panel_draw.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "drawline/game.h"
#include "drawline/screens/scroll_view_draw.h"
#include "drawline/screens/subject_view.h"
#include "drawline/ui_draw.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace drawline {

LevelPanelDraw::LevelPanelDraw() {
    for (int t = 0; t < kSubjectCount; ++t)
        subjects[t] = std::string(SubjectTitle(static_cast<SubjectType>(t)));
}

void LevelPanelDraw::Awake() {
    MovePoint(0);
    if (auto* view = gameObject()->GetComponentInChildren<ScrollViewDraw>(true))
        view->onCenter.AddListener(this, &LevelPanelDraw::PageCentered);
}

void LevelPanelDraw::PageCentered(engine::Object* page) {
    auto* subject = page ? page->GetComponent<SubjectView>() : nullptr;
    // Refresh uses the subject as an index into `subjects`, so a value outside the known range is
    // turned away here and the previous subject stays.
    if (!subject || !IsSubjectType(static_cast<int>(subject->type))) {
        // Warns once per panel, as the same page may come to rest again and again.
        if (!reportedPageWithoutSubject_)
            engine::log::Warn("level pages: the page '{}' that came to rest has no subject",
                              page ? page->name() : std::string("?"));
        reportedPageWithoutSubject_ = true;
        return;
    }
    subjectType = subject->type;
    Refresh();
}

void LevelPanelDraw::Show() {
    LevelPagesScreen::Show();
    Refresh();
}

void LevelPanelDraw::Refresh() {
    const int shown = static_cast<int>(subjectType);
    if (textSubject) textSubject->text = subjects[shown];
    if (textIndex) textIndex->text = fmt::format("{}/{}", shown + 1, kSubjectCount);
    MovePoint(shown);

    if (Game::userData) {
        Game::userData->subType = subjectType;
        if (const Subject* subject = Game::userData->FindSubject(subjectType)) {
            // Stars of 4, 3 and 0 give a total of 7 and one medal, since only levels with
            // kMaxStars count for a medal.
            const auto& stars = subject->stars;
            if (textStar)
                textStar->text = std::to_string(std::accumulate(stars.begin(), stars.end(), 0));
            if (textMedal)
                textMedal->text = std::to_string(std::count(stars.begin(), stars.end(), kMaxStars));
        }
    }
    for (SubjectView* page : gameObject()->GetComponentsInChildren<SubjectView>(true))
        page->Refresh();
}

void LevelPanelDraw::ButtonBack_Click() {
    Hide();
    shell::ShowIfPresent(UIDraw::modePanel.get());
    core::AudioManager::PlaySound("click");
}

void LevelPanelDraw::MovePoint(int place) {
    engine::Object* marker = point.get();
    engine::Object* row = marker ? marker->parent() : nullptr;
    if (!row) return;
    // The order comes first, because the loop below places the marks by their child index. The
    // marker is itself one of the n children.
    marker->SetSiblingIndex(place);
    const int n = row->childCount();
    const float rowWidth = row->transform().rectSize().x;
    for (int i = 0; i < n; ++i) {
        engine::Transform& mark = row->GetChild(i)->transform();
        // Centres each mark in its own nth of the row, measured from the row's middle: width 400
        // with 4 marks gives -150, -50, 50 and 150. The height is left alone.
        mark.SetAnchoredPosition(
            {rowWidth * ((static_cast<float>(i) + 0.5f) / static_cast<float>(n) - 0.5f),
             mark.anchoredPosition().y});
    }
}

}  // namespace drawline
