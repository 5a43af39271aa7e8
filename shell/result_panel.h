#pragma once

#include <array>
#include <vector>

#include "engine/ref.h"
#include "shell/panel.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {

// The challenge result screen, shown by the pass dialog after the 30th stage. Its layout and
// fields are in place; so far only the return to the menu works (the record and try again
// are still to be written).
class ResultPanel : public Panel {
public:
    std::array<int, 30> nums{};
    std::vector<int> numbers;
    engine::Ref<engine::Button> ReturnMenubtn;
    engine::Ref<engine::Button> Nextbtn;  // try again
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> rongTime;
    engine::Ref<engine::Text> zuijiaTime;

    // Lays the screen out (hidden) under the play canvas and sets the fields.
    static ResultPanel* Build(engine::Object* parent);

    void Awake() override;
    void OnClickReturnMenubtn();
};

}  // namespace shell
