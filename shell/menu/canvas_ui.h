#pragma once

#include <initializer_list>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Object;
}

namespace shell {

class Panel;
class HomePanel;
class LevelPanel;
class ChoosePanel;
class ChallengeLevelPanel;
class GuessLevelPanel;
class GameIdionLevelPanel;

// The registry of the menu scene's six screens, on its root object "CanvasUI". Entering the
// menu decides what shows first: the home screen on the first entry of the process; later the
// mode chooser or the home screen (as the host says), with the current mode's entry screen
// over it. Its references are weak and read as null once the menu scene is gone.
class CanvasUI : public engine::Component {
public:
    static engine::Ref<HomePanel> homePanel;
    static engine::Ref<LevelPanel> levelPanel;
    static engine::Ref<ChoosePanel> choosePanel;
    static engine::Ref<ChallengeLevelPanel> challengeLevelPanel;
    static engine::Ref<GuessLevelPanel> guessLevelPanel;
    static engine::Ref<GameIdionLevelPanel> gameIdionLevelPanel;
    static int GameOne;  // 1 once the menu has been entered in this process

    // Hides all six screens.
    static void HideAllPanel();
    // The registered screen of that object name ("LevelPanel"), or null.
    static Panel* ScreenNamed(const char* name);
    // Whether `screen` (the home screen or the chooser) is the topmost thing of the menu: no
    // entry screen or stage list over it and none of its own pop-ups open. Only then does the
    // Back key act on it.
    static bool IsTopmost(const Panel* screen, std::initializer_list<const engine::Object*> popUps);
    // Forgets the screens and the first-entry flag, as a new process would.
    static void ResetStatics();

    // Starts the menu's two decoration routines: `air` rocks by ±2 degrees every 2 s, `earth`
    // turns by one degree every 0.2 s. Both run in scaled time until the scene goes.
    void piaodong(engine::Object* air, engine::Object* earth);

    void Awake() override;
    void OnApplicationQuit() override;

private:
    static void ClearScreens();
    engine::Routine IL(engine::Ref<engine::Object> air);
    engine::Routine IL1(engine::Ref<engine::Object> earth);
};

}  // namespace shell
