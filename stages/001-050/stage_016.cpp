/*
 * Builds a scene in which the apple must be shaken out of the tree before it can be tapped. Update
 * turns a shake into num, and num decides which of two groups is shown: the apple in the tree or
 * the one on the grass. Each apple carries its own button, the hanging one leading to Rong and the
 * fallen one to Succes. Their announcements name SUU and Closeer, which report the pass or count
 * the wrong try.
 */
#include "stages/001-050/stage_016.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage16::Stage16() {
    RegisterMethod("SUU", &Stage16::SUU);
    RegisterMethod("Closeer", &Stage16::Closeer);
}

void Stage16::Update() {
    // num is set to 1 and not put back, so the apple stays down in later frames without a shake.
    // The two lines below apply it every frame, which keeps exactly one of the groups shown.
    if (shake.Update()) num = 1;
    if (obj1) obj1->SetActive(num == 0);
    if (obj2) obj2->SetActive(num != 0);
}

void Stage16::Succes() {
    AnnouncePass(*this, yes.get(), kPassDelay, "SUU");
}

void Stage16::Rong() {
    AnnounceWrong(*this, rong.get(), kWrongDelay, "Closeer");
}

void Stage16::SUU() {
    PassReport(*this);
}

void Stage16::Closeer() {
    // Counted when the cross is taken away, not on the tap, so Rong must not count as well.
    WrongTryCount(*this);
    if (rong) rong->SetActive(false);
}

namespace {

constexpr engine::Vec2 kAppleSize{110, 110};

void BuildStage16(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage16Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小熊够不着苹果，帮帮它！", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage16/crown", {0.40f, 0.70f, 0.35f}, "", {520, 360}, "circle");
    kit::Placeholder("Stage16/trunk", {0.55f, 0.38f, 0.22f}, "", {90, 330}, "rect");
    kit::Placeholder("Stage16/grass", {0.55f, 0.80f, 0.42f}, "", {720, 220}, "rect");
    kit::Placeholder("Stage16/bear", {0.62f, 0.42f, 0.26f}, "小熊", {200, 230});
    kit::Placeholder("Stage16/apple", {0.90f, 0.22f, 0.20f}, "苹果", kAppleSize, "circle");
    // Scenery must not take taps. The crown spans x from -220 to 300 and y from -120 to 240, so
    // the hanging apple at (130, 150) lies inside it.
    auto decoration = [](engine::Image* image) { image->raycastTarget = false; };
    decoration(kit::AddImage(ui, "grass", "Stage16/grass", {0, -530}, {720, 220}));
    decoration(kit::AddImage(ui, "trunk", "Stage16/trunk", {40, -250}, {90, 330}));
    decoration(kit::AddImage(ui, "crown", "Stage16/crown", {40, 60}, {520, 360}));
    decoration(kit::AddImage(ui, "bear", "Stage16/bear", {-210, -310}, {200, 230}));

    // Before the shake the apple hangs high in the tree; after it, it lies on the grass.
    engine::Object* before = kit::AddGroup(ui, "obj1");
    engine::Image* high =
        kit::AddImage(before, "treeApple", "Stage16/apple", {130, 150}, kAppleSize);
    engine::Object* after = kit::AddGroup(ui, "obj2");
    engine::Image* fallen =
        kit::AddImage(after, "groundApple", "Stage16/apple", {190, -470}, kAppleSize);
    // Hidden from the start, so the apple that passes the stage is not on show before the first
    // Update.
    after->SetActive(false);

    auto* stage = frame.root->AddComponent<Stage16>();
    stage->obj1 = before;
    stage->obj2 = after;
    stage->yes = frame.tick;
    stage->rong = frame.cross;
    fallen->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage,
                                                                              &Stage16::Succes);
    high->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage16::Rong);
}

}  // namespace

QT_REGISTER_STAGE(16, BuildStage16);

}  // namespace stages
