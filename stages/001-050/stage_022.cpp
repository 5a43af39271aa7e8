/*
 * Feeds pointer presses and releases on the two ear images into one shared hold, which Update
 * polls while Lock is open. When the hold reports success, Update closes Lock, calms the boy's
 * picture and announces the pass. The release handlers and the decoy taps give the wrong tries,
 * judged by what the hold and Lock say at that moment.
 */
#include "stages/001-050/stage_022.h"

namespace stages {

namespace {
constexpr int kFirst = 0;
constexpr int kSecond = 1;
}  // namespace

void Stage22::Start() {
    for (engine::Button* decoy : {obj1.get(), obj2.get(), obj3.get()})
        if (decoy) decoy->onClick.AddListener(this, &Stage22::OnClickRong);
}

void Stage22::Update() {
    if (!Lock || !hold.Update()) return;
    // Closed before the verdict so that later frames do not pass again and decoy taps stop
    // counting.
    Lock = false;
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage22/dboy"));
    PassVerdict();
    hold.Release(kFirst);
}

void Stage22::OneOclickStar() {
    hold.Press(kFirst);
}

void Stage22::OclickStar() {
    hold.Press(kSecond);
}

void Stage22::OclickEnd() {
    // This test has to come before the release. After the pass the second ear must keep its held
    // mark, because OneOclickEnd reads it; clearing it here would turn lifting the first finger
    // afterwards into a wrong try.
    if (!Lock) return;
    hold.Release(kSecond);
    // With both ears down, lifting this finger leaves the first one held and judges nothing;
    // lifting the last finger down is the wrong try.
    if (!hold.held(kFirst)) WrongVerdict();
}

// Not closed by the pass; by then the second ear reads as held for good, so it does nothing.
void Stage22::OneOclickEnd() {
    hold.Release(kFirst);
    if (!hold.held(kSecond)) WrongVerdict();
}

void Stage22::OnClickRong() {
    if (Lock) WrongVerdict();
}

namespace {

constexpr std::array<Answer, 3> kDecoys{{
    {"obj1", "开灯"},
    {"obj2", "关窗"},
    {"obj3", "唱歌"},
}};

void BuildStage22(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.9f, 0});
    engine::Object* ui = kit::AddCanvas("Stage22Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "打雷了，男孩好害怕，帮帮他！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "thunder", "Stage22/thunder", {250, 300});
    engine::Image* boy = kit::AddDecoration(ui, "image", "Stage22/boy", {0, 30});

    auto* stage = frame.Add<Stage22>();
    stage->image = boy;
    struct Ear {
        const char* name;
        const char* sprite;
        float x;
        void (Stage22::*press)();
        void (Stage22::*release)();
    };
    for (const Ear& ear :
         {Ear{"one", "Stage22/earLeft", -195, &Stage22::OneOclickStar, &Stage22::OneOclickEnd},
          Ear{"two", "Stage22/earRight", 195, &Stage22::OclickStar, &Stage22::OclickEnd}}) {
        engine::Object* target = kit::AddImage(ui, ear.name, ear.sprite, {ear.x, 90})->gameObject();
        auto* touch = target->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, stage, ear.press);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, ear.release);
    }

    const auto decoys = AddAnswers(
        ui, {.centre = {0, -400}, .columns = 3, .cell = {200, 120}, .gap = {30, 0}}, kDecoys);
    stage->obj1 = decoys[0];
    stage->obj2 = decoys[1];
    stage->obj3 = decoys[2];
}

}  // namespace

QT_REGISTER_STAGE(22, BuildStage22);

}  // namespace stages
