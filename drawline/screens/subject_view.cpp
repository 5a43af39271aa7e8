/*
 * Connects a page's level buttons to the progress record in Game::userData. Awake gives each
 * button a callback, Refresh paints the buttons from the record, and a click on an unlocked one
 * stores its level number there and starts the game.
 */
#include "drawline/screens/subject_view.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "drawline/game.h"
#include "drawline/level_data.h"
#include "drawline/screens/level_button.h"
#include "drawline/ui_draw.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/resources.h"

namespace drawline {

void SubjectView::Awake() {
    for (LevelButton* button : gameObject()->GetComponentsInChildren<LevelButton>(true))
        button->onclick = [self = engine::Ref<SubjectView>(this)](LevelButton* sender) {
            if (SubjectView* view = self.get()) view->LevelButton_Click(sender);
        };
}

void SubjectView::Refresh() {
    const Subject* subject = Game::userData ? Game::userData->FindSubject(type) : nullptr;
    // Only levels 1 to 12 have stars in the record.
    const int unlocked = subject ? std::min(subject->maxLevel, kLevelsPerSubject) : 0;
    engine::Resources& resources = engine::Engine::Get().resources();
    for (LevelButton* button : gameObject()->GetComponentsInChildren<LevelButton>(true)) {
        // This check also guards the lines below: without a subject unlocked is 0, so every button
        // ends here and the null pointer is never read. Past it levId is 1 to 12, which keeps the
        // star index within 0 to 11.
        if (button->levId < 1 || button->levId > unlocked) {
            button->SetIsLocked(true);
            continue;
        }
        button->SetIcon(
            resources.LoadSprite(LevelResourcePath(SubjectName(type), button->levId, "full")));
        button->SetStars(subject->stars[button->levId - 1]);
        button->SetMedal(button->Stars() > 3);
        button->SetIsLocked(false);
    }
}

void SubjectView::LevelButton_Click(LevelButton* sender) {
    core::AudioManager::PlaySound("click");
    if (!sender) return;
    if (sender->IsLocked()) {
        ShowMessage(kLockedMessage);
        return;
    }
    if (!Game::userData) return;
    // StartLevel takes no argument, so the choice has to be in the record before the call.
    Game::userData->levId = sender->levId;
    // Hidden first: a level whose data does not load brings the pages back.
    shell::HideIfPresent(UIDraw::levelPanel.get());
    Game::StartLevel();
}

}  // namespace drawline
