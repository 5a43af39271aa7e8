/*
 * Lets one figure be dragged sideways to the other. Press and release arrive in OnMove and
 * MoveEnd, Update moves the figure in between through `drag`, and the contact in `col` decides at
 * the release between a pass and a return to the position remembered by Start.
 */
#include "stages/051-100/stage_094.h"

namespace stages {

void Stage94::Start() {
    vector3.Remember(*gameObject());
}

void Stage94::OnMove() {
    drag.Press(camera.get());
}

void Stage94::Update() {
    drag.Step(*gameObject(), camera.get());
}

void Stage94::MoveEnd() {
    // The drag ends first, so that Update does not go on moving him after he was sent back.
    drag.Release();
    if (!col.collider()) {
        vector3.Return(*gameObject());
        return;
    }
    PassVerdict();
}

namespace {

// Canvas pixels. The two stand on either bank of the Milky Way, at the same height.
constexpr float kBanksY = -60;
// The drag leaves the height alone, so both must share kBanksY to be able to meet; their centres
// start 460 pixels apart.
constexpr float kBankX = 230;

void BuildStage94(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage94Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "七夕到了，让牛郎织女见面吧！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "yinhe", "Stage94/yinhe", {0, -60});

    engine::Object* zhinv =
        kit::AddDecoration(ui, "zhinv", "Stage94/zhinv", {kBankX, kBanksY})->gameObject();
    // The one collider he can meet here, so a contact in `col` means her.
    kit::AddBoxCollider(zhinv);

    engine::Object* niulang =
        kit::AddImage(ui, "niulang", "Stage94/niulang", {-kBankX, kBanksY})->gameObject();
    kit::AddBoxCollider(niulang, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage94>(niulang);
    auto* touch = niulang->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage94::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage94::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(94, BuildStage94);

}  // namespace stages
