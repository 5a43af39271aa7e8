#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/challenge_level_panel.h"
#include "shell/game_idion_level_panel.h"
#include "shell/guess_level_panel.h"
#include "shell/menu_layout.h"

namespace shell::menu_layout {

namespace {

// A mode entry screen as it stands until its mode is built: title, a note and the way back.
template <class T>
void AddEntryScreen(engine::Object* canvas, const std::string& name, const std::string& title) {
    engine::Object* screen = AddScreen(canvas, name, true);
    auto* entry = screen->AddComponent<T>();
    kit::AddText(screen, "Title", title, {0, 420}, kit::kTitleSize);
    kit::AddText(screen, "Note", "即将推出，敬请期待", {0, 250}, kit::kHeadingSize);
    AddMenuButton(screen, "BackButton", "返回", {0, -250}, {320, 120})
        ->onClick.AddListener(entry, &T::BackToHomeClick);
}

}  // namespace

void BuildEntryScreens(engine::Object* canvas) {
    AddEntryScreen<ChallengeLevelPanel>(canvas, "ChallengeLevelPanel", "全民大挑战");
    AddEntryScreen<GuessLevelPanel>(canvas, "GuessLevelPanel", "猜谜语");
    AddEntryScreen<GameIdionLevelPanel>(canvas, "GameIdionLevelPanel", "成语消消乐");
}

}  // namespace shell::menu_layout
