/*
 * Asks a riddle with two answer buttons, each wired straight to a verdict. Right uncovers the tail
 * picture and announces the pass, which Succed reports; Rong counts a try and shows the cross,
 * which Waite takes away again.
 */
#include "stages/001-050/stage_019.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

// AnnounceWrong is given "Waite" as a string, so the name registered here and the one in Rong have
// to change together.
Stage19::Stage19() {
    RegisterMethod("Succed", &Stage19::Succed);
    RegisterMethod("Waite", &Stage19::Waite);
}

void Stage19::Right() {
    if (obj) obj->SetActive(true);
    AnnouncePass(*this, yes.get());
}

void Stage19::Rong() {
    WrongTryCount(*this);
    AnnounceWrong(*this, rong.get(), kWrongDelay, "Waite");
}

void Stage19::Succed() {
    PassReport(*this);
}

// Hides the cross and touches nothing else; the buttons keep their listeners, so the riddle can be
// answered again.
void Stage19::Waite() {
    if (rong) rong->SetActive(false);
}

namespace {

constexpr engine::Vec2 kAnswerSize{280, 130};

void BuildStage19(engine::Scene&) {
    kit::Placeholder("Stage19/niu", {0.55f, 0.42f, 0.32f}, "一头牛", {360, 260});
    kit::Placeholder("Stage19/weiba", {0.95f, 0.90f, 0.78f}, "尾巴朝下垂着", {240, 90});
    kit::Placeholder("Stage19/daan", {0.98f, 0.78f, 0.42f}, "", {280, 130});

    StageFrame frame = BuildStageFrame("", {2.4f, 2.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage19Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一头牛向北走，又向西走，\n然后倒退右转，\n它的尾巴朝哪儿？",
                 {0, 375}, kit::kHeadingSize)
        ->raycastTarget = false;
    kit::AddImage(ui, "niu", "Stage19/niu", {0, 100}, {360, 260})->raycastTarget = false;
    auto* tail = kit::AddImage(ui, "weiba", "Stage19/weiba", {0, -100}, {240, 90});
    tail->raycastTarget = false;
    // Its caption gives the answer away, so it stays hidden until Right activates it.
    tail->gameObject()->SetActive(false);

    auto* stage = frame.root->AddComponent<Stage19>();
    stage->obj = tail->gameObject();
    stage->yes = frame.tick;
    stage->rong = frame.cross;

    // The answer the turns lead to is the wrong one.
    engine::Button* south =
        kit::AddButton(ui, "chaonan", "朝南", {-170, -300}, kAnswerSize, "Stage19/daan");
    engine::Button* down =
        kit::AddButton(ui, "chaoxia", "朝下", {170, -300}, kAnswerSize, "Stage19/daan");
    for (engine::Button* b : {south, down}) kit::LabelOf(b)->fontSize = 56;
    south->onClick.AddListener(stage, &Stage19::Rong);
    down->onClick.AddListener(stage, &Stage19::Right);
}

}  // namespace

QT_REGISTER_STAGE(19, BuildStage19);

}  // namespace stages
