#pragma once

#include <vector>

#include "engine/ref.h"
#include "shell/base/panel.h"
#include "shell/modes/challenge_main.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace shell {

// The entry screen of the challenge mode in the menu scene: the start button (which first shows
// the best record when there is one), the rules pop-up and the way back. Starting draws a run
// of 30 stages from stages 1 to 137 and loads the play scene.
class ChallengeLevelPanel : public Panel {
public:
    engine::Ref<engine::Object> explanation;  // the rules pop-up
    ChallengeMain::Draw nums{};               // the last draw
    std::vector<int> numbers;                 // the pool it was drawn from, less the draw
    engine::Ref<engine::Object> suspenPanl;   // the best-record dialog
    engine::Ref<engine::Text> zuijiaTime;     // its best time
    engine::Ref<engine::Text> rongTime;       // its wrong tries

    // Starts loading the level table.
    void Awake() override;
    // The Back key goes back, as the back button does.
    void Update() override;

    // The start button: the run at once when no record is stored, else the record dialog.
    void GameStartSpeedPuzzles();
    // Draws a run from the entry pool and loads the play scene.
    void GameStart();
    // Hides the record dialog.
    void Close();
    void ExplanationOpen();
    void ExplanationClose();
    void BackToHomeClick();
};

}  // namespace shell
