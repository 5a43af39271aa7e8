#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace wordmodes {

class GuessTool;

// The riddle quiz's question screen: shows question GuessMain.Level of the drawn run, judges a
// tapped choice with the right or wrong mark, and moves on; after the tenth question it records
// the run and returns to the menu. A new draw in the middle of a run (the pause dialog's
// restart) drops the steps still pending from the old one, so they count nowhere.
class GameGuessChosse : public engine::Component {
public:
    static constexpr float kRightDelay = 1.0f;   // "Succed" after a right answer
    static constexpr float kRevealDelay = 0.5f;  // "Rong11" (reveal the right choice)
    static constexpr float kWrongDelay = 0.5f;   // then "Rong"

    engine::Ref<engine::Object> yes;  // the right mark
    engine::Ref<engine::Object> no;   // the wrong mark
    engine::Ref<engine::Text> topicText, text1, text2, text3;
    std::string answer;  // the right answer of the question shown
    engine::Ref<GuessTool> guessTool;
    bool Lock = true;  // an answer may be entered
    int Level = 0;     // the question whose texts are shown
    std::string path{"Scenes/GameStage/"};

    GameGuessChosse();

    void Start() override;
    void Update() override;

    // A tap on a choice, with that choice's text.
    void EnterAnswer(engine::Text* text);
    void TiaoZhuang();
    void OnclickReturnMenubtn();

private:
    void Succed();
    void Rong11();
    void Rong();
    // Writes question GuessMain.Level into the texts; false while no run is drawn.
    bool ShowQuestion();
    void HideMarks();
    // A draw is due, or was made, since the question shown.
    bool RunRestarted() const;
    void DropOldRun();
    int shownDraw_ = 0;  // the draw of the question shown; 0 for none
};

}  // namespace wordmodes
