/*
 * Keeps static references to the menu's screens and picks which ones show when the menu scene
 * wakes. Awake fills the references from its own object's tree, hides the screens, then shows a
 * base screen and, on a return, the mode's entry screen over it. Registration has to come first,
 * because HideAllPanel, ScreenNamed and IsTopmost work from those references. GameOne is static
 * and so outlasts the scene, which is how Awake tells a first entry from a return.
 */
#include "shell/menu/canvas_ui.h"

#include <string_view>

#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "shell/menu/menu_screens.h"
#include "shell/modes/play_modes.h"

namespace shell {

engine::Ref<HomePanel> CanvasUI::homePanel;
engine::Ref<LevelPanel> CanvasUI::levelPanel;
engine::Ref<ChoosePanel> CanvasUI::choosePanel;
engine::Ref<ChallengeLevelPanel> CanvasUI::challengeLevelPanel;
engine::Ref<GuessLevelPanel> CanvasUI::guessLevelPanel;
engine::Ref<GameIdionLevelPanel> CanvasUI::gameIdionLevelPanel;
int CanvasUI::GameOne = 0;

namespace {

// A missing screen costs a warning and no more, so Awake goes on with the others.
template <class T>
void Register(const engine::Object& root, engine::Ref<T>& slot, const char* what) {
    if (!FindScreen(root, slot)) engine::log::Warn("CanvasUI: the menu scene has no {}", what);
}

}  // namespace

void CanvasUI::HideAllPanel() {
    HideIfPresent(challengeLevelPanel.get());
    HideIfPresent(levelPanel.get());
    HideIfPresent(choosePanel.get());
    HideIfPresent(guessLevelPanel.get());
    HideIfPresent(gameIdionLevelPanel.get());
    HideIfPresent(homePanel.get());
}

Panel* CanvasUI::ScreenNamed(const char* name) {
    // Null has to be caught here, because building a string_view from a null pointer is undefined.
    if (!name) return nullptr;
    Panel* screens[] = {homePanel.get(),       levelPanel.get(),
                        choosePanel.get(),     challengeLevelPanel.get(),
                        guessLevelPanel.get(), gameIdionLevelPanel.get()};
    for (Panel* screen : screens)
        if (screen && screen->gameObject()->name() == std::string_view(name)) return screen;
    return nullptr;
}

bool CanvasUI::IsTopmost(const Panel* screen,
                         std::initializer_list<const engine::Object*> popUps) {
    if (!screen || !screen->gameObject()->activeInHierarchy()) return false;
    // The home screen and the chooser are left out because they are the base layer that these
    // screens cover. With the riddle entry screen open over the chooser, asking about the chooser
    // gives false.
    const Panel* above[] = {levelPanel.get(), challengeLevelPanel.get(), guessLevelPanel.get(),
                            gameIdionLevelPanel.get()};
    for (const Panel* s : above)
        if (s && s != screen && s->gameObject()->activeInHierarchy()) return false;
    for (const engine::Object* popUp : popUps)
        if (popUp && popUp->activeInHierarchy()) return false;
    return true;
}

void CanvasUI::ResetStatics() {
    ClearScreens();
    GameOne = 0;
}

// Leaves GameOne alone, so an Awake after OnApplicationQuit would still count as a return;
// ResetStatics clears both.
void CanvasUI::ClearScreens() {
    homePanel = nullptr;
    levelPanel = nullptr;
    choosePanel = nullptr;
    challengeLevelPanel = nullptr;
    guessLevelPanel = nullptr;
    gameIdionLevelPanel = nullptr;
}

void CanvasUI::Awake() {
    core::UserData& user = core::UserData::Instance();
    const PlayMode& mode = CurrentMode();
    if (mode.advertOnMenuReturn) core::SDK::ShowInteractionAD(3, "插屏_返回");
    user.HintCY = 0;
    user.HintQM = 0;

    const engine::Object& root = *gameObject();
    Register(root, levelPanel, "LevelPanel");
    Register(root, choosePanel, "ChoosePanel");
    Register(root, challengeLevelPanel, "ChallengeLevelPanel");
    Register(root, guessLevelPanel, "GuessLevelPanel");
    Register(root, gameIdionLevelPanel, "GameIdionLevelPanel");
    Register(root, homePanel, "HomePanel");

    if (GameOne == 0) {
        GameOne = 1;
        HideAllPanel();
        ShowIfPresent(homePanel.get());
        return;
    }
    bool chooser = core::SDK::IsOpenBox();
    HideAllPanel();
    ShowIfPresent(chooser ? static_cast<Panel*>(choosePanel.get()) : homePanel.get());
    // The mode's entry screen opens over the chooser or home screen.
    ShowIfPresent(ScreenNamed(mode.entryScreen));
}

void CanvasUI::OnApplicationQuit() {
    ClearScreens();
}

void CanvasUI::piaodong(engine::Object* air, engine::Object* earth) {
    if (air) StartCoroutine(IL(air));
    if (earth) StartCoroutine(IL1(earth));
}

// The Ref is taken by value so that the coroutine keeps its own copy across each co_await, and the
// loop ends once the object is gone. The target angles run 2, -2, 2, with each tween lasting as
// long as the wait after it.
engine::Routine CanvasUI::IL(engine::Ref<engine::Object> air) {
    for (int angle = 2; air; angle = -angle) {
        engine::tween::Rotate(air.get(), {0, 0, static_cast<float>(angle)}, 2);
        co_await engine::WaitForSeconds(2);
    }
}

// The target angle grows without wrapping, 1, 2, 3 and so on, so a full turn takes 360 × 0.2 = 72
// s.
engine::Routine CanvasUI::IL1(engine::Ref<engine::Object> earth) {
    for (float angle = 1; earth; angle += 1) {
        engine::tween::Rotate(earth.get(), {0, 0, angle}, 0.2f);
        co_await engine::WaitForSeconds(0.2);
    }
}

}  // namespace shell
