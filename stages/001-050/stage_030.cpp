#include "stages/001-050/stage_030.h"

namespace stages {

// Polled also while the hint dialog holds time still: the pass sound comes at once, the pop
// and the pass dialog once the hint dialog has closed.
void Stage30::Update() {
    if (!Lock) return;
    const core::UserData& user = core::UserData::Instance();
    if (user.HintText3[user.levelIndex - 1] != 1) return;
    Lock = false;
    AnnouncePass(*this, image ? image->gameObject() : nullptr, kVerdicts.passDelay,
                 kVerdicts.pass);
}

namespace {

void BuildStage30(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    // The tick of this stage is an image on its canvas; the frame's world marks go unused.
    engine::Destroy(frame.tick);
    engine::Destroy(frame.cross);
    engine::Object* ui = kit::AddCanvas("Stage30Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这扇门要三把钥匙才能打开。", {0, 430}, kit::kHeadingSize);

    engine::Object* door = kit::AddDecoration(ui, "door", "Stage30/door", {0, 0})->gameObject();
    kit::AddText(door, "sign", "大门", {-60, 200}, kit::kHeadingSize, kit::color::kLight,
                 {160, 60});
    for (int i = 0; i < 3; ++i)
        kit::AddDecoration(door, "keyhole" + std::to_string(i + 1), "Stage30/keyhole",
                           {100, 120 - 120.0f * static_cast<float>(i)});

    auto* stage = frame.Add<Stage30>();
    stage->image = kit::AddImage(ui, "yes", "Stage/tick", {0, 150});
    stage->image->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(30, BuildStage30);

}  // namespace stages
