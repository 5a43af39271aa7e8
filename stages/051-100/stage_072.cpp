/*
 * Swaps the hanging apple for the fallen one at the first shake, then lets the eat button pass the
 * stage. Update and Enterr meet only in num: Update sets it to 1 when the shake is seen, and
 * Enterr tests it on a press.
 */
#include "stages/051-100/stage_072.h"

namespace stages {

void Stage72::Update() {
    // The detector stands left of && so that it runs every frame, even after Lock is cleared.
    if (shake.Update() && Lock) num = 1;
    if (num != 1 || !Lock) return;
    Lock = false;
    if (gam1) gam1->SetActive(false);
    if (gam2) gam2->SetActive(true);
}

void Stage72::Enterr() {
    if (num == 1) PassVerdict();
}

namespace {

void BuildStage72(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {-2.0f, -2.3f, 0});
    engine::Object* ui = kit::AddCanvas("Stage72Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "苹果挂得太高，怎样才能吃到？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "ground", "Stage72/ground", {0, -250});
    kit::AddDecoration(ui, "trunk", "Stage72/trunk", {0, -60});
    kit::AddDecoration(ui, "crown", "Stage72/crown", {0, 170});
    engine::Object* hanging =
        kit::AddDecoration(ui, "gam1", "Stage72/hanging", {90, 250})->gameObject();
    engine::Object* fallen =
        kit::AddDecoration(ui, "gam2", "Stage72/fallen", {170, -230})->gameObject();
    fallen->SetActive(false);

    auto* stage = frame.Add<Stage72>();
    stage->gam1 = hanging;
    stage->gam2 = fallen;
    kit::AddButton(ui, "Enterr", "吃苹果", {0, -430})->onClick.AddListener(stage, &Stage72::Enterr);
}

}  // namespace

QT_REGISTER_STAGE(72, BuildStage72);

}  // namespace stages
