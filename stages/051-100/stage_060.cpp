/*
 * Runs a puzzle in which a chick is dragged onto the corn lying in the same scenery group. OnMove
 * carries the chick with the pointer, the contact callbacks keep col current, and MoveEnd reads
 * col at the release to decide between passing and leaving everything as it lies. BuildStage60
 * puts the stage on the chick itself, because the contacts that fill col are the chick's.
 */
#include "stages/051-100/stage_060.h"

namespace stages {

void Stage60::OnMove(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

void Stage60::MoveEnd() {
    if (!col.Holds("yumi")) return;
    col.collider()->gameObject()->SetActive(false);
    PassVerdict();
    // The target is reckoned from the chick's own x within the scenery. Dropped at the corn's 150
    // it gives 150 - 550 = -400, so the scenery moves from -150 to -400 and home ends at 620 - 400
    // = 220 on the canvas.
    if (engine::Object* scenery = gameObject()->parent())
        engine::tween::LocalMoveX(scenery, transform().localPosition().x - kSlide, 1);
}

namespace {

// The scenery's place and its pieces' places in it, canvas pixels: the corn lies at the
// screen's centre and home just beyond its right edge, where the slide brings it into view.
constexpr engine::Vec2 kScenery{-150, 40};
constexpr engine::Vec2 kRoad{300, -150};
constexpr engine::Vec2 kChick{-100, 0};
constexpr engine::Vec2 kCorn{150, 20};
constexpr engine::Vec2 kSign{430, 40};
constexpr engine::Vec2 kHome{620, 60};

void BuildStage60(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage60Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小鸡饿得走不动了，帮它回家！", {0, 430}, kit::kHeadingSize);

    engine::Object* scenery = kit::AddGroup(ui, "jingse", kScenery);
    kit::AddDecoration(scenery, "lu", "Stage60/lu", kRoad);
    kit::AddDecoration(scenery, "jia", "Stage60/jia", kHome);
    kit::AddDecoration(scenery, "paizi", "Stage60/paizi", kSign);
    engine::Object* corn = kit::AddDecoration(scenery, "yumi", "Stage60/yumi", kCorn)->gameObject();
    kit::AddBoxCollider(corn);

    engine::Object* chick =
        kit::AddImage(scenery, "xiaoji", "Stage60/xiaoji", kChick)->gameObject();
    // One collider of the pair has to be a trigger for the stage's OnTrigger callbacks to run; the
    // corn's is left solid.
    kit::AddBoxCollider(chick, /*isTrigger=*/true);
    auto* button = chick->AddComponent<engine::Button>();
    auto* stage = frame.Add<Stage60>(chick);
    auto* trigger = chick->AddComponent<engine::EventTrigger>();
    trigger->On(engine::PointerEventKind::Drag).AddListener(stage, &Stage60::OnMove, button);
    trigger->Bind(engine::PointerEventKind::EndDrag, stage, &Stage60::MoveEnd);

    engine::Object* marks = kit::AddCanvas("Stage60Marks", kit::kOrderMarks);
    stage->image1 = kit::AddDecoration(marks, "image1", "Stage/tick", {0, 250});
    stage->image1->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(60, BuildStage60);

}  // namespace stages
