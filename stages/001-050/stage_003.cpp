/*
 * Builds a counting question with eight answers and a closed box, which gives way to an open one
 * with its candies after the phone is turned over. Update watches the tilt and schedules the swap,
 * while the answer buttons work whether or not the box has opened. The delayed steps are called by
 * name, through the names that the constructor registers.
 */
#include "stages/001-050/stage_003.h"

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "stages/common/sensor_checks.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

constexpr TiltCheck kUpsideDown{0.7f};

}  // namespace

// These names must match the strings given to Invoke and AnnounceWrong.
Stage3::Stage3() {
    RegisterMethod("Later", &Stage3::Later);
    RegisterMethod("Succed", &Stage3::Succed);
    RegisterMethod("Loser", &Stage3::Loser);
}

void Stage3::Awake() {
    if (btn1) btn1->onClick.AddListener(this, &Stage3::OnbtnfClick);
    for (engine::Button* wrong :
         {btn2.get(), btn3.get(), btn4.get(), btn5.get(), btn6.get(), btn7.get(), btn8.get()})
        if (wrong) wrong->onClick.AddListener(this, &Stage3::OnbtnrongClick);
}

void Stage3::Update() {
    new_y = AccelerationY();
    // Lock falls at the first upside-down reading, so holding the phone that way for many frames
    // schedules one reveal. Turning it back within the second does not cancel it.
    if (kUpsideDown.UpsideDown() && Lock) {
        Lock = false;
        Invoke("Later", 1);
    }
}

void Stage3::Later() {
    if (obj1) obj1->SetActive(false);
    if (obj2) obj2->SetActive(true);
}

void Stage3::OnbtnfClick() {
    AnnouncePass(*this, yes.get());
}

void Stage3::OnbtnrongClick() {
    AnnounceWrong(*this, rong.get(), kWrongDelay, "Loser");
}

void Stage3::Succed() {
    PassReport(*this);
}

// Ends a wrong try: the cross goes away again and the buttons stay usable.
void Stage3::Loser() {
    WrongTryCount(*this);
    if (rong) rong->SetActive(false);
}

namespace {

// Shared by the closed box and the open group, so the reveal happens in place.
constexpr engine::Vec2 kBoxAt{0, 170};
// The right answer depends on this count: btn1 carries the label 5, so another count needs another
// order in `answers`.
constexpr int kCandies = 5;

void BuildStage3(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.7f, 0});
    engine::Object* ui = kit::AddCanvas("Stage3Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "盒子里有几颗糖？", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage3/box", {0.78f, 0.52f, 0.30f}, "盒子", {300, 260});
    kit::Placeholder("Stage3/boxopen", {0.78f, 0.52f, 0.30f}, "空盒子", {260, 120});
    kit::Placeholder("Stage3/candy", {0.95f, 0.45f, 0.60f}, "糖", {70, 70}, "circle");
    engine::Object* closed =
        kit::AddImage(ui, "obj1", "Stage3/box", kBoxAt, {300, 260})->gameObject();
    // Turned over, the box lets its candies out.
    engine::Object* open = kit::AddGroup(ui, "obj2", kBoxAt, {600, 300});
    kit::AddImage(open, "boxopen", "Stage3/boxopen", {0, 80}, {260, 120});
    for (int i = 0; i < kCandies; ++i) {
        // Candies lie 100 apart, in two heights by turns: i = 1 gives (-100, -100), i = 2 gives
        // (0, -40).
        const float x = -200.0f + 100.0f * static_cast<float>(i);
        const float y = i % 2 == 0 ? -40.0f : -100.0f;
        kit::AddImage(open, "candy" + std::to_string(i + 1), "Stage3/candy", {x, y}, {70, 70});
    }
    open->SetActive(false);

    auto* stage = frame.root->AddComponent<Stage3>();
    stage->obj1 = closed;
    stage->obj2 = open;
    stage->yes = frame.tick;
    stage->rong = frame.cross;

    // Answers 1 to 8 in two rows; btn1 is the one that says 5.
    std::array<engine::Ref<engine::Button>*, 8> answers{&stage->btn2, &stage->btn3, &stage->btn4,
                                                        &stage->btn5, &stage->btn1, &stage->btn6,
                                                        &stage->btn7, &stage->btn8};
    // Four to a row, 170 apart: i = 4 starts the second row at (-255, -380) with the label 5 and
    // fills btn1.
    for (int i = 0; i < 8; ++i) {
        const std::string label = std::to_string(i + 1);
        const engine::Vec2 pos{-255.0f + 170.0f * static_cast<float>(i % 4),
                               i < 4 ? -220.0f : -380.0f};
        *answers[i] = kit::AddButton(ui, "Answer" + label, label, pos, {150, 130});
    }
}

}  // namespace

QT_REGISTER_STAGE(3, BuildStage3);

}  // namespace stages
