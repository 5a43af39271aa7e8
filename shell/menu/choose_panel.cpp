/*
 * Drives the mode chooser: the mode buttons hand over to EnterMode, and the rest looks after
 * sound, pop-ups and the Back key. Start brings the toggles in line with the stored mute keys, has
 * CanvasUI move the pictures, and schedules the sign-in pop-up when the stored sign-in day is not
 * today. That scheduled opening and a tap on the sign-in button run the same method.
 */
#include "shell/menu/choose_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/base/day_stamp.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_nav.h"
#include "shell/menu/menu_screens.h"
#include "shell/modes/play_modes.h"
#include "shell/widgets/sound_switches.h"

namespace shell {

using core::AudioManager;
using core::PatternNumber;

namespace {

// The chooser's pop-ins run in scaled time, so they first let time run.
void PopInScaled(engine::Object* popup) {
    // At 0 the pop-in would stand still. The scale stays at 1 after the pop-up closes.
    engine::Engine::Get().time().timeScale = 1;
    AudioManager::PlaySound("click");
    PopIn(popup, /*unscaledTime=*/false);
}

}  // namespace

ChoosePanel::ChoosePanel() {
    // Invoke in Start finds the method by this name, so the two strings must match.
    RegisterMethod("onClickSignOpen", &ChoosePanel::onClickSignOpen);
}

void ChoosePanel::Start() {
    ShowStoredMuteKeys(musictoggle.get(), musicCheckOpen.get(), soundtoggle.get(),
                       soundCheckOpen.get());
    // The routines are started on the CanvasUI component; the chooser just supplies the two
    // pictures.
    if (engine::Object* root = engine::Find("CanvasUI"))
        if (auto* canvasUI = root->GetComponent<CanvasUI>())
            canvasUI->piaodong(air.get(), earth.get());
    if (core::UserData::Instance().timeSign != TodayStamp())
        Invoke("onClickSignOpen", kSignOpenDelay);
}

void ChoosePanel::Update() {
    // The order matters: while an entry screen or one of the two pop-ups is open, && stops before
    // TakeKeyDown, so the chooser doesn't ask for the key at all.
    if (CanvasUI::IsTopmost(this, {setPanel.get(), signPanel.get()}) &&
        engine::Engine::Get().input().TakeKeyDown(engine::Key::Back))
        core::SDK::QuiteGame();
}

void ChoosePanel::onClickGameStartTovrel() {
    EnterMode(PatternNumber::Puzzle);
}

void ChoosePanel::onClickGameStartChallenge() {
    EnterMode(PatternNumber::Challenge);
}

void ChoosePanel::onClickGameStartGuess() {
    EnterMode(PatternNumber::Riddle);
}

void ChoosePanel::onClickGameStartIdion() {
    EnterMode(PatternNumber::Idiom);
}

void ChoosePanel::onClickGameStartDrawLine() {
    EnterMode(PatternNumber::DrawLine);
}

void ChoosePanel::ToggleMusic_Changed(bool b) {
    isOn_music = b;
    MusicToggleChanged(b, musicCheckOpen.get(), CurrentMode().music);
}

void ChoosePanel::ToggleSound_Changed(bool b) {
    isOn_sound = b;
    SoundToggleChanged(b, soundCheckOpen.get());
}

void ChoosePanel::onClickSetOpen() {
    PopInScaled(setPanel.get());
}

void ChoosePanel::onClickSetclose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(false);
}

void ChoosePanel::onClickSignOpen() {
    PopInScaled(signPanel.get());
}

void ChoosePanel::onClickSignClose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = signPanel.get()) popup->SetActive(false);
}

}  // namespace shell
