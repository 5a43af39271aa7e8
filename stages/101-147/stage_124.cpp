/*
 * Checks that six numbered buttons are tapped in ascending order. Each tap is tested against
 * number, the button expected next, and a button's visible mark doubles as the record that it was
 * already tapped. The marks and number therefore have to be reset together.
 */
#include "stages/101-147/stage_124.h"

#include <string>

namespace stages {

// The stored text is the check sign inside the badge, so its parent is the object to show or hide.
// Button 6 reads index 5; 0 and 7 are turned away before the array is touched.
engine::Object* Stage124::Mark(int n) const {
    if (n < 1 || n > kButtons) return nullptr;
    const engine::Ref<engine::Text>& text = texts[n - 1];
    return text ? text->gameObject()->parent() : nullptr;
}

void Stage124::OnClick(int n) {
    if (!Lock) return;
    engine::Object* mark = Mark(n);
    if (!mark) {
        engine::log::Warn("Stage124: no mark for button {}", n);
        return;
    }
    // A second tap on a marked button is ignored rather than judged. After 1 the expected number
    // is 2: tapping 1 again does nothing, while tapping 3 marks it and is a wrong try.
    if (mark->activeSelf()) return;
    mark->SetActive(true);
    if (n != number) {
        WrongVerdict();
        return;
    }
    number = n + 1;
    if (n == kButtons) PassVerdict();
}

void Stage124::ResetAfterWrong() {
    // Clears the correct marks as well. One left showing would make OnClick ignore its button, and
    // the sequence could not be completed.
    for (int n = 1; n <= kButtons; ++n)
        if (engine::Object* mark = Mark(n)) mark->SetActive(false);
    number = 1;
}

namespace {

// The grid from the top left, row by row: each button's number and how it is written.
struct Face {
    int number;
    const char* label;
};
constexpr std::array<Face, Stage124::kButtons> kFaces{{
    {3, "叁"}, {6, "六"}, {1, "壹"}, {5, "5"}, {2, "二"}, {4, "肆"},
}};

constexpr engine::Vec2 kCell{200, 200};
constexpr engine::Vec2 kMarkOffset{70, 70};  // the badge on a button's top right corner

void BuildStage124(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    frame.tick->SetName("game1");
    frame.cross->SetName("game2");
    engine::Object* ui = kit::AddCanvas("Stage124Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "按从小到大的顺序点击数字", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage124>();
    for (size_t i = 0; i < kFaces.size(); ++i) {
        const Face& face = kFaces[i];
        // Three per row: index 4, the face for number 2, is column 1 of row 1 and stands at x = 0,
        // y = -100.
        const engine::Vec2 at{(static_cast<float>(i % 3) - 1) * 230,
                              160 - static_cast<float>(i / 3) * 260};
        const std::string n = std::to_string(face.number);
        engine::Button* button = kit::AddButton(ui, n, face.label, at, kCell);
        kit::LabelOf(button)->fontSize = 90;
        button->onClick.AddListener(stage, &Stage124::OnClick, face.number);

        engine::Object* mark =
            kit::AddDecoration(button->gameObject(), "mark" + n, "Stage124/mark", kMarkOffset)
                ->gameObject();
        // Stored by number, not by place in the grid: the first face has number 3 and fills index
        // 2.
        stage->texts[face.number - 1] =
            kit::AddText(mark, "text" + n, "√", {}, kit::kBodySize, kit::color::kLight, {60, 60});
        mark->SetActive(false);
    }
}

}  // namespace

QT_REGISTER_STAGE(124, BuildStage124);

}  // namespace stages
