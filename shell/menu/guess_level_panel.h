#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The entry screen of the riddle quiz in the menu scene: the best run with its ratings, the
// day's fortune, and the start button, offered once a calendar day.
class GuessLevelPanel : public Panel {
public:
    std::string nowTime;                   // today's day stamp, as last shown
    engine::Ref<engine::Object> Onepanel;  // shown while there is no best run
    engine::Ref<engine::Object> Twopanel;  // the best run
    engine::Ref<engine::Text> timeLong, ceShi, zongHe, shouShu, zhengqueLv, yunShi;
    engine::Ref<engine::Object> starGame;   // the start button
    engine::Ref<engine::Object> doneToday;  // says why, in its place, while it is not offered

    // Starts loading the riddle table, so that the quiz finds it ready.
    void Awake() override;
    // Shows the best run and offers the start button unless a run was finished today.
    void OnEnable() override;
    // The Back key; and a day that ends while the screen is open offers the start again.
    void Update() override;

    void GameStart();
    void BackToHomeClick();

private:
    void Refresh();
};

}  // namespace shell
