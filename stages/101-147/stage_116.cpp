#include "stages/101-147/stage_116.h"

namespace stages {

void Stage116::Start() {
    vect3.Remember(*gameObject());
}

void Stage116::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage116::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage116::MoveEnd() {
    Lock = false;
    drag.Release();
    if (!col.collider()) {
        vect3.Return(*gameObject());
        return;
    }
    gameObject()->SetActive(false);
    if (image1) image1->SetActive(true);
    if (image2) image2->SetActive(true);
}

namespace {

// Canvas pixels: the hard things to crack the egg on, the egg below them; it cracks where it
// lay, whatever it was dropped on.
constexpr engine::Vec2 kStoneAt{-170, 170};
constexpr engine::Vec2 kBowlAt{170, 170};
constexpr engine::Vec2 kEggAt{0, -260};
constexpr engine::Vec2 kChickAt{-80, -230};
constexpr engine::Vec2 kShellAt{100, -290};

// Something the egg may touch: a picture with a trigger collider.
void AddHardThing(engine::Object* ui, const char* name, const char* sprite, engine::Vec2 at) {
    kit::AddBoxCollider(kit::AddDecoration(ui, name, sprite, at)->gameObject(),
                        /*isTrigger=*/true);
}

// What the egg uncovers: hidden until it cracks, a tap on it passes.
engine::Object* AddUncovered(engine::Object* ui, const char* name, const char* sprite,
                             engine::Vec2 at, Stage116* stage) {
    engine::Button* button = kit::AddButton(ui, name, "", at, kit::SpriteSize(sprite), sprite);
    button->onClick.AddListener(stage, &Stage116::OnClick);
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

void BuildStage116(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage116Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "蛋里藏着什么？找到它点一下！", {0, 430}, kit::kHeadingSize);

    AddHardThing(ui, "shitou", "Stage116/shitou", kStoneAt);
    AddHardThing(ui, "wan", "Stage116/wan", kBowlAt);

    engine::Object* egg = kit::AddImage(ui, "jidan", "Stage116/jidan", kEggAt)->gameObject();
    kit::AddBoxCollider(egg, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage116>(egg);
    auto* touch = egg->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage116::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage116::MoveEnd);

    // Placed where the egg lay, they show only once it cracks.
    stage->image1 = AddUncovered(ui, "xiaoji", "Stage116/xiaoji", kChickAt, stage);
    stage->image2 = AddUncovered(ui, "danke", "Stage116/danke", kShellAt, stage);
}

}  // namespace

QT_REGISTER_STAGE(116, BuildStage116);

}  // namespace stages
