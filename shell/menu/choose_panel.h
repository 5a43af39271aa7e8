#pragma once

#include "engine/ref.h"
#include "engine/ui/toggle.h"
#include "shell/base/panel.h"

namespace engine {
class Object;
}

namespace shell {

// The mode chooser: one button per mode (each sets the mode, starts its music and opens its
// entry screen, or loads the line-drawing game), music and sound toggles, the settings and
// daily sign-in pop-ups (the sign-in opens by itself 0.8 s after the chooser first runs on a
// day without a sign-in), two drifting pictures, and the Back key asking the host to end the app.
class ChoosePanel : public Panel {
public:
    static constexpr float kSignOpenDelay = 0.8f;

    engine::Ref<engine::Toggle> musictoggle;
    engine::Ref<engine::Toggle> soundtoggle;
    engine::Ref<engine::Object> musicCheckOpen;
    engine::Ref<engine::Object> soundCheckOpen;
    engine::Ref<engine::Object> setPanel;
    engine::Ref<engine::Object> signPanel;  // the sign-in pop-up (SignPlay)
    engine::Ref<engine::Object> air;        // rocks gently
    engine::Ref<engine::Object> earth;      // turns steadily
    bool isOn_music = true;
    bool isOn_sound = true;

    ChoosePanel();

    void Start() override;
    void Update() override;

    void onClickGameStartTovrel();
    void onClickGameStartChallenge();
    void onClickGameStartGuess();
    void onClickGameStartIdion();
    void onClickGameStartDrawLine();
    void ToggleMusic_Changed(bool b);
    void ToggleSound_Changed(bool b);
    void onClickSetOpen();
    void onClickSetclose();
    void onClickSignOpen();
    void onClickSignClose();
};

}  // namespace shell
