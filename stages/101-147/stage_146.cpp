/*
 * Slides the sofa with the pointer and passes as soon as it has gone far enough, without waiting
 * for a release. Press and release only switch the drag on and off; Update does the step and the
 * test. A tap on the cupboard leads to the wrong verdict, and Lock keeps the two outcomes apart.
 */
#include "stages/101-147/stage_146.h"

namespace stages {

void Stage146::Start() {
    Lock = true;
    vect = transform().position();
}

void Stage146::MoveStart() {
    if (Lock) drag.Press(camera.get());
}

void Stage146::MoveEnd() {
    drag.Release();
}

void Stage146::Update() {
    if (!Lock || !drag.pressed()) return;
    drag.Step(*gameObject(), camera.get());
    // Local x is measured in the strip: 1368 is canvas x 268 (-1100 + 1368), so the sofa must move
    // more than 468 from its start at 900. Exactly 1368 doesn't pass yet.
    if (transform().localPosition().x <= kPassX) return;
    Lock = false;
    if (image) image->SetActive(true);
    PassVerdict();
}

void Stage146::Enter() {
    // A tap while the sofa is held is ignored, so a drag can't turn into a wrong try.
    if (!Lock || drag.pressed()) return;
    Lock = false;
    WrongVerdict();
}

void Stage146::ResetAfterWrong() {
    transform().SetPosition(vect);
    Lock = true;
    drag.Release();
}

namespace {

// Canvas pixels. The sofa sits in a strip starting far left of the screen, so its local x
// 1368 lies near the screen's right edge.
constexpr engine::Vec2 kStripAt{-1100, -120};
constexpr engine::Vec2 kSofaInStrip{900, 0};  // canvas x -200
constexpr engine::Vec2 kCatAt{-200, -120};
constexpr engine::Vec2 kCupboardAt{170, 170};
constexpr engine::Vec2 kFloorAt{0, -220};

void BuildStage146(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.2f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage146Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小猫躲在哪里？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "diban", "Stage146/diban", kFloorAt);
    engine::Object* cupboard = kit::AddImage(ui, "yigui", "Stage146/yigui", kCupboardAt)->gameObject();
    // Placed at the sofa's starting point and kept hidden until the pass, so a sofa moved part of
    // the way doesn't reveal it.
    engine::Object* cat = kit::AddDecoration(ui, "xiaomao", "Stage146/xiaomao", kCatAt)->gameObject();
    cat->SetActive(false);

    engine::Object* strip = kit::AddGroup(ui, "keting", kStripAt, {0, 0});
    engine::Object* sofa = kit::AddImage(strip, "shafa", "Stage146/shafa", kSofaInStrip)->gameObject();
    auto* stage = frame.Add<Stage146>(sofa);
    stage->image = cat;
    auto* touch = sofa->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage146::MoveStart);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage146::MoveEnd);
    cupboard->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::PointerClick,
                                                         stage, &Stage146::Enter);
}

}  // namespace

QT_REGISTER_STAGE(146, BuildStage146);

}  // namespace stages
