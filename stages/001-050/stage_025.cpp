/*
 * Runs a timed drag: the start button sets isstar, which both frees the chick to follow the
 * pointer and lets Update count the time down. A trigger contact passes and stops the clock, while
 * time reaching zero closes Lock and gives a wrong try. ResetAfterWrong then restores the
 * position, the clock and the flags for another start.
 */
#include "stages/001-050/stage_025.h"

#include <cmath>

namespace stages {

namespace {
const std::string kFull = "5";
}  // namespace

void Stage25::Awake() {
    vect3 = transform().position();
}

void Stage25::GameStar() {
    // One press is taken per try: isclick reopens in ResetAfterWrong, so pressing again during the
    // countdown changes nothing.
    if (!isclick) return;
    isstar = true;
    isclick = false;
}

void Stage25::MOveE() {
    if (!isstar) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage25::Update() {
    if (!Lock) return;
    if (isstar) {
        time -= static_cast<float>(engine::GetTime().deltaTime);
        // Rounded up, so 4.2 seconds left shows 5 and 0.1 still shows 1; 0 does not appear while
        // there is time left.
        if (text) text->text = std::to_string(static_cast<int>(std::ceil(time)));
    } else if (text) {
        text->text = kFull;
    }
    if (time <= 0) {
        // Time stays at or below zero until the reset, so without this every following frame would
        // announce another wrong try.
        Lock = false;
        WrongVerdict();
    }
}

void Stage25::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    PassVerdict();
    // Ends the drag and the countdown together. Since isclick stays false, the start button cannot
    // set them going again after the pass.
    isstar = false;
}

void Stage25::ResetAfterWrong() {
    transform().SetPosition(vect3);
    time = kSeconds;
    if (text) text->text = kFull;
    isstar = false;
    isclick = true;
    Lock = true;
}

namespace {

void BuildStage25(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage25Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "5秒内把小鸡送回鸡窝！", {0, 430}, kit::kHeadingSize);

    engine::Object* clock =
        kit::AddDecoration(ui, "clock", "Stage25/clock", {0, 270})->gameObject();
    engine::Text* countdown = kit::AddText(clock, "text", kFull, {0, 0}, 110, kit::color::kInk,
                                           kit::SpriteSize("Stage25/clock"));
    countdown->raycastTarget = false;

    engine::Object* nest = kit::AddDecoration(ui, "nest", "Stage25/nest", {170, 60})->gameObject();
    kit::AddBoxCollider(nest);

    engine::Object* chick = kit::AddImage(ui, "chick", "Stage25/chick", {-200, -330})->gameObject();
    kit::AddBoxCollider(chick, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage25>(chick);
    stage->text = countdown;
    chick->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, stage,
                                                      &Stage25::MOveE);

    engine::Button* start = kit::AddButton(ui, "btn", "开始", {0, -500});
    start->onClick.AddListener(stage, &Stage25::GameStar);
    stage->btn = start;
}

}  // namespace

QT_REGISTER_STAGE(25, BuildStage25);

}  // namespace stages
