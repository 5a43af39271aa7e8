#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "shell/repeat_button.h"

// What every stage scene starts with, on top of the shell's scene kit (kit::).
// The play screen's top bar covers the screen above world y kHudBottom; keep a stage's
// pieces below it.
namespace stages {

inline constexpr float kHudBottom = 4.9f;

struct StageFrame {
    engine::Camera* camera = nullptr;  // the stage camera (the stages' `camera` field)
    engine::Object* root = nullptr;    // "bg": carries the stage's main component
    engine::Object* tick = nullptr;    // hidden verdict marks
    engine::Object* cross = nullptr;

    // Adds component S to `on` (the root by default) and fills what every stage takes from
    // the frame: the fields its verdicts name for the tick and the cross, and `camera`.
    template <class S>
    S* Add(engine::Object* on = nullptr) const {
        S* stage = (on ? on : root)->AddComponent<S>();
        if constexpr (requires { S::kVerdicts.tick; }) {
            if constexpr (S::kVerdicts.tick != nullptr) FillMark(stage->*(S::kVerdicts.tick), tick);
            if constexpr (S::kVerdicts.cross != nullptr)
                FillMark(stage->*(S::kVerdicts.cross), cross);
        }
        if constexpr (requires { stage->camera = camera; }) stage->camera = camera;
        return stage;
    }


private:
    template <class M>
    static void FillMark(engine::Ref<M>& field, engine::Object* mark) {
        if constexpr (std::is_same_v<M, engine::Object>) {
            field = mark;
        } else {
            field = mark ? mark->GetComponent<M>() : nullptr;
        }
    }
};

// What the tick and the cross are made of: world sprites, or UI pictures (each carrying an
// Image) on a canvas of their own over the stage's canvases, for the stages whose mark fields
// hold the mark's Image.
enum class MarkForm { Sprite, Image };

// The stage camera, the root object "bg" showing `background` (none when empty) and the tick
// and the cross, hidden, at `markPosition` (under the root, or on the marks' canvas).
StageFrame BuildStageFrame(const std::string& background = "",
                           engine::Vec3 markPosition = {0, 1.5f, 0},
                           MarkForm marks = MarkForm::Sprite);

// A verdict mark on its own: hidden, drawn over the stage's pictures.
engine::Object* AddTick(engine::Object* parent, engine::Vec3 position,
                        const std::string& name = "yes");
engine::Object* AddCross(engine::Object* parent, engine::Vec3 position,
                         const std::string& name = "rong");

// The character a slot holds: the text on its first child's first child (a tile moved into the
// slot, with its label); "" for an empty slot.
std::string SlotText(const engine::Object* slot);

// A button that reports a press held down (shell::RepeatButton), labelled like kit::AddButton.
shell::RepeatButton* AddHoldButton(engine::Object* parent, const std::string& name,
                                   const std::string& label, engine::Vec2 pos, engine::Vec2 size);

// A grid of answer buttons on a canvas, filled row by row from the top left.
struct AnswerGrid {
    engine::Vec2 centre;           // canvas pixels, the centre of the whole grid
    int columns = 2;
    engine::Vec2 cell{290, 130};   // each button's size
    engine::Vec2 gap{40, 30};      // between neighbouring buttons
    std::string sprite = "UI/button";
    float labelSize = 0;           // 0: the button's own label size
};

struct Answer {
    std::string name;
    std::string label;
};

// The buttons, in the order of `answers`.
std::vector<engine::Button*> AddAnswers(engine::Object* ui, const AnswerGrid& grid,
                                        std::span<const Answer> answers);

// Binds `right` to the button at `rightIndex` and `wrong` to every other one.
template <class S>
void BindAnswers(std::span<engine::Button* const> buttons, size_t rightIndex, S* stage,
                 void (S::*right)(), void (S::*wrong)()) {
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->onClick.AddListener(stage, i == rightIndex ? right : wrong);
}

}  // namespace stages
