#pragma once

#include <vector>

#include "engine/ref.h"
#include "shell/base/panel.h"
#include "shell/modes/challenge_main.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The challenge result screen, shown by the pass dialog after the 30th stage: this run's time
// and wrong tries, the best record, try again (a new run drawn from all stages) and the way
// back to the menu.
class ResultPanel : public Panel {
public:
    ChallengeMain::Draw nums{};
    std::vector<int> numbers;
    engine::Ref<engine::Button> ReturnMenubtn;
    engine::Ref<engine::Button> Nextbtn;  // try again
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> rongTime;
    engine::Ref<engine::Text> zuijiaTime;

    // Lays the screen out (hidden) under the play canvas and sets the fields.
    static ResultPanel* Build(engine::Object* parent);

    void Awake() override;
    // Shows the screen and settles the run: asks for the interstitial, keeps or replaces the
    // best record (ChallengeMain::SettleRecord) and writes the three texts. The record step
    // belongs here, never to the screen's waking, so a play scene that wakes it early cannot
    // record a run in progress.
    void Show() override;
    void OnClickReturnMenubtn();
    void OnClickTryagainbtn();
};

}  // namespace shell
