#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace wordmodes {

// A plainer answer checker for a riddle screen laid out by hand: a right tap shows `yes` and
// counts, a wrong one shows `no`; either way the quiz moves to the next question 0.5 s later.
// Registered by class name for scene data; the quiz's own scene uses GameGuessChosse.
class GameGuessClick : public engine::Component {
public:
    static constexpr float kDelay = 0.5f;

    engine::Ref<engine::Object> yes;
    engine::Ref<engine::Object> no;
    engine::Ref<engine::Text> topicText;
    std::string question;
    std::string answer;

    GameGuessClick();

    void EnterAnswer(engine::Text* text);

private:
    void Succed();
    void Rong();
};

}  // namespace wordmodes
