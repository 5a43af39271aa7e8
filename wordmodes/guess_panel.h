#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace wordmodes {

// The riddle quiz's result page in "GameGuess": the best run with its ratings and a restart.
// The quiz goes back to the menu after its tenth question by itself, so the scene keeps this
// page hidden; when shown it stops the clock and offers the run again.
class GuessPanel : public engine::Component {
public:
    std::string nowTime;  // not used
    engine::Ref<engine::Object> Twopanel;
    engine::Ref<engine::Text> timeLong, ceShi, zongHe, shouShu, zhengqueLv, yunShi;
    engine::Ref<engine::Object> gamePlay;  // the question screen

    void Awake() override;
    void Start() override;

    // The restart button.
    void GameStart();
};

}  // namespace wordmodes
