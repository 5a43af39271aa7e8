#pragma once

#include <string>

#include "engine/ref.h"
#include "shell/base/panel.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace shell {

// The entry screen of the idiom board in the menu scene: the boards passed so far and the
// start button.
class GameIdionLevelPanel : public Panel {
public:
    std::string nowTime;                   // not used
    engine::Ref<engine::Object> Onepanel;  // shown before the first board is passed
    engine::Ref<engine::Object> Twopanel;  // the progress
    engine::Ref<engine::Text> guanqia;     // boards passed
    engine::Ref<engine::Text> chaoyue;
    engine::Ref<engine::Text> chengji;  // not used

    // Starts loading the riddle table early, as the riddle quiz's entry screen does.
    void Awake() override;
    void OnEnable() override;
    // The Back key.
    void Update() override;

    void GameStart();
    void BackToHomeClick();
};

}  // namespace shell
