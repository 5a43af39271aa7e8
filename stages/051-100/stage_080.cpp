/*
 * Offers two ways to act on a glass cover: rubbing it and lifting its handle. Pointer-enter events
 * on the cracks feed a count that Update() turns into the wrong verdict, while the handle's drag
 * events measure a lift that MoveEnd() turns into the pass. Picture alpha is the shared state: it
 * tells whether a crack has been counted, and ResetAfterWrong() clears it so that the cracks can
 * count again.
 */
#include "stages/051-100/stage_080.h"

namespace stages {

namespace {

constexpr engine::Color kShowing = engine::Color::White();
constexpr engine::Color kHidden = engine::Color::Clear();

engine::Image* SurfaceImage() {
    engine::Object* surface = engine::Find(Stage80::kSurface);
    return surface ? surface->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

Stage80::Stage80() : images(kCracks) {}

void Stage80::Start() {
    engine::Object* surface = engine::Find(kSurface);
    if (!surface) {
        engine::log::Warn("Stage80: no active '{}'; its cracks cannot show", kSurface);
        return;
    }
    // Replaces the empty entries made by the constructor; if the cover is not found they stay, and
    // the reset skips them.
    images.clear();
    for (engine::Image* image : surface->GetComponentsInChildren<engine::Image>())
        images.emplace_back(image);
}

void Stage80::Update() {
    if (num != kCracks || !Lock) return;
    // Disarmed before the verdict, and armed again by ResetAfterWrong(). Until then the cracks are
    // still opaque, so rubbing cannot raise the cleared count.
    Lock = false;
    num = 0;
    WrongVerdict();
}

void Stage80::OnEnteraa(engine::Image* image) {
    // A crack already showing has a non-zero alpha, so passing over it again does not count.
    if (!image || image->color().a != 0) return;
    ++num;
    image->SetColor(kShowing);
}

void Stage80::StartMove(engine::Button* button) {
    if (button) vect = button->gameObject()->transform().position();
}

void Stage80::OnMove(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    // Movement is limited to the vertical axis, the one MoveEnd() measures.
    FollowPointer(*button->gameObject(), camera.get(), Axis::Y);
}

void Stage80::MoveEnd(engine::Button* button) {
    if (!button) return;
    engine::Transform& handle = button->gameObject()->transform();
    // Compared with the height saved by StartMove(): from y = 2.00, letting go at 2.10 is a rise
    // of 0.10 and does nothing, while 2.15 passes. A downward drag gives a negative rise and fails
    // too.
    if (handle.position().y - vect.y > kLift) {
        if (xiaocou) xiaocou->SetActive(true);
        PassVerdict();
        if (image3) image3->gameObject()->SetActive(true);
    }
    // The handle goes back after a pass as well as after too short a lift.
    handle.SetPosition(vect);
}

void Stage80::ResetAfterWrong() {
    for (const auto& image : images)
        if (image) image->SetColor(kHidden);
    // The list also holds the cover's own picture, which the loop has just made transparent, so it
    // must be shown again afterwards.
    if (engine::Image* surface = SurfaceImage()) surface->SetColor(kShowing);
    Lock = true;
}

namespace {

constexpr int kColumns = 5;
constexpr engine::Vec2 kFirstCrack{-200, 160};  // on the cover, from its centre
constexpr engine::Vec2 kCrackStep{100, -80};

void BuildStage80(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage80Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "怎样才能吃到罩子里的蛋糕？", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage80>();

    kit::AddDecoration(ui, "zhuozi", "Stage80/zhuozi", {0, -215});
    engine::Object* cover =
        kit::AddImage(ui, Stage80::kSurface, "Stage80/zhao", {0, 40})->gameObject();
    // Fills rows of five from the top left. For i = 7 the column is 2 and the row 1, giving (0,
    // 80); the last, i = 19, lands at (200, -80).
    for (int i = 0; i < Stage80::kCracks; ++i) {
        const engine::Vec2 at{kFirstCrack.x + kCrackStep.x * static_cast<float>(i % kColumns),
                              kFirstCrack.y + kCrackStep.y * static_cast<float>(i / kColumns)};
        engine::Image* crack =
            kit::AddImage(cover, "lie" + std::to_string(i + 1), "Stage80/lie", at);
        crack->SetColor(engine::Color::Clear());
        crack->gameObject()
            ->AddComponent<engine::EventTrigger>()
            ->On(engine::PointerEventKind::PointerEnter)
            .AddListener(stage, &Stage80::OnEnteraa, crack);
    }
    kit::AddDecoration(ui, "dangao", "Stage80/dangao", {0, -130});

    engine::Button* handle = kit::AddButton(ui, "bashou", "把手", {0, 305},
                                            kit::SpriteSize("Stage80/bashou"), "Stage80/bashou");
    auto* drag = handle->gameObject()->AddComponent<engine::EventTrigger>();
    // BeginDrag must save the starting position before EndDrag compares with it and restores it.
    drag->On(engine::PointerEventKind::BeginDrag).AddListener(stage, &Stage80::StartMove, handle);
    drag->On(engine::PointerEventKind::Drag).AddListener(stage, &Stage80::OnMove, handle);
    drag->On(engine::PointerEventKind::EndDrag).AddListener(stage, &Stage80::MoveEnd, handle);

    engine::Object* xiaocou =
        kit::AddDecoration(ui, "xiaocou", "Stage80/xiaocou", {-150, -380})->gameObject();
    xiaocou->SetActive(false);
    stage->xiaocou = xiaocou;
    stage->image3 = kit::AddDecoration(ui, "image3", "Stage80/image3", {130, -330});
    stage->image3->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(80, BuildStage80);

}  // namespace stages
