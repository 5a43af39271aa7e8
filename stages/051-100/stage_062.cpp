/*
 * Runs a hammer that must be fetched from a toolbox, dragged over a phone and tapped until three
 * strikes are complete. The toolbox button swaps itself for the hammer, which carries the stage
 * and so receives the contacts, drags and taps. A tap starts a strike, the delayed Chongzhi ends
 * and counts it, and Update turns the count into the pass. Lock keeps strikes from overlapping,
 * while Lock1 and LOCK2 separate taps from drags.
 */
#include "stages/051-100/stage_062.h"

namespace stages {

// ---------------------------------------------------------------- the hammer

Stage62::Stage62() {
    // Invoke finds the method by this string, so it must match the one ClikeDown passes.
    RegisterMethod("Chongzhi", &Stage62::Chongzhi);
}

void Stage62::OnMove(engine::Button* button) {
    // The first event of a drag only sets the starting point for the steps that follow. Without it
    // the first step would be measured from where the previous drag ended, and the hammer would
    // jump.
    if (LOCK2) {
        LOCK2 = false;
        drag.Press(camera.get());
    }
    if (button) drag.Step(*button->gameObject(), camera.get());
    Lock1 = false;
}

void Stage62::ONend() {
    LOCK2 = true;
}

void Stage62::ClikeDown() {
    LOCK2 = true;
    // After a drag Lock1 is false, so the first tap falls through to the last line and arms the
    // hammer; the second one strikes.
    if (col.collider() && Lock && Lock1) {
        if (col.Holds("shouji")) {
            engine::tween::Rotate(gameObject(), kStruck, kStrikeSeconds);
            Lock = false;
            // The count rises when the blow ends, not at the tap. Lock is free again as the lift
            // begins, so strikes can follow each other every 0.5 s and three need at least 1.5 s.
            Invoke("Chongzhi", kStrikeSeconds);
        }
        return;
    }
    // No phone under it, a strike under way, or the first tap after a drag: ready again.
    Lock1 = true;
}

void Stage62::Chongzhi() {
    engine::tween::Rotate(gameObject(), {0, 0, 0}, kLiftSeconds);
    Lock = true;
    ++num;
}

void Stage62::Update() {
    if (num >= kStrikes && Lock) {
        // Chongzhi has just freed Lock; taking it again here, with no further Chongzhi pending,
        // stops any later strike and keeps the pass from repeating.
        Lock = false;
        num = 0;
        PassVerdict();
        if (image2) image2->gameObject()->SetActive(true);
    }
}

// ---------------------------------------------------------------- the toolbox

void Stage62Chuizi::StartMove() {
    if (!Lock) return;
    Lock = false;
    gameObject()->SetActive(false);
    if (image) image->SetActive(true);
}

// ---------------------------------------------------------------- the scene

namespace {

// Canvas pixels.
constexpr engine::Vec2 kPhoneAt{-110, 20};
constexpr engine::Vec2 kToolboxAt{190, -330};
constexpr engine::Vec2 kHammerAt{190, -300};
constexpr engine::Vec2 kHeadAt{0, 75};  // on the handle's top
constexpr engine::Vec2 kHammerSpan{160, 220};

void BuildStage62(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage62Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "手机又死机了，气死我了！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "zhuozi", "Stage62/zhuozi", {0, -170});
    engine::Object* phone = kit::AddImage(ui, "shouji", "Stage62/shouji", kPhoneAt)->gameObject();
    kit::AddBoxCollider(phone, /*isTrigger=*/true);
    engine::Image* broken = kit::AddDecoration(ui, "suiping", "Stage62/suiping", kPhoneAt);
    broken->gameObject()->SetActive(false);

    engine::Button* hammerButton =
        kit::AddButton(ui, "chuizi", "", kHammerAt, kit::SpriteSize("Stage62/chuizi"),
                       "Stage62/chuizi");
    engine::Object* hammer = hammerButton->gameObject();
    // The head takes taps and drags for the hammer, and the hammer's collider spans it too.
    kit::AddImage(hammer, "chuitou", "Stage62/chuitou", kHeadAt);
    kit::AddBoxCollider(hammer, /*isTrigger=*/true)->size = kHammerSpan;
    auto* stage = frame.Add<Stage62>(hammer);
    stage->image2 = broken;
    hammerButton->onClick.AddListener(stage, &Stage62::ClikeDown);
    auto* trigger = hammer->AddComponent<engine::EventTrigger>();
    trigger->On(engine::PointerEventKind::Drag).AddListener(stage, &Stage62::OnMove, hammerButton);
    trigger->Bind(engine::PointerEventKind::EndDrag, stage, &Stage62::ONend);
    // The hammer stays inactive until the toolbox is pressed, which is why StartMove lives on the
    // toolbox and not here.
    hammer->SetActive(false);

    engine::Button* toolbox = kit::AddButton(ui, "gongjuxiang", "工具箱", kToolboxAt,
                                             kit::SpriteSize("Stage62/gongjuxiang"),
                                             "Stage62/gongjuxiang");
    auto* chuizi = toolbox->gameObject()->AddComponent<Stage62Chuizi>();
    chuizi->image = hammer;
    toolbox->onClick.AddListener(chuizi, &Stage62Chuizi::StartMove);
}

}  // namespace

QT_REGISTER_STAGE(62, BuildStage62);

}  // namespace stages
