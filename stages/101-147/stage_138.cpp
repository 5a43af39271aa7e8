/*
 * Lets the player rub out three lines with a rubber, while a brush and a rotate button offer other
 * things to try. Update moves the rubber during a press, trigger contacts raise a count for the
 * line touched, and a frame without a press clears unfinished counts and checks for completion.
 * The component sits on the rubber, so its own transform and trigger callbacks are the rubber's.
 * Lock closes before either verdict, and after Start only ResetAfterWrong opens it again.
 */
#include "stages/101-147/stage_138.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/tween.h"

namespace stages {

void Stage138::Start() {
    // Both starting points are kept in world coordinates, because a release and the reset put the
    // objects back with SetPosition.
    vect = gameObject()->transform().position();
    if (shua) vect1 = shua->transform().position();
    Lock = true;
}

void Stage138::TakePointer() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
}

// A press anywhere, on the brush too, moves the rubber; a release sets the unfinished lines back.
void Stage138::Update() {
    if (!Lock) return;
    if (engine::Engine::Get().input().GetMouseButton(0)) {
        TakePointer();
        FollowPointer(*gameObject(), camera.get());
        // Leaving here while the button is held postpones both the clearing of counts and the pass
        // until the release.
        return;
    }
    // Lines marked kOut are skipped, so finished work survives a release while a count of 20 falls
    // back to 0.
    for (int* count : {&num1, &num2, &num3})
        if (*count != kOut) *count = 0;
    gameObject()->transform().SetPosition(vect);
    if (num1 == kOut && num2 == kOut && num3 == kOut) {
        Lock = false;
        PassVerdict();
    }
}

void Stage138::Stroke(int& count, engine::Object* line) {
    // Without this exit a further contact would raise -1 to 0 and start counting a finished line
    // again.
    if (count == kOut) return;
    // The count is raised before the comparison: the 30th contact leaves 30 and the line stays,
    // the 31st removes it.
    if (++count > kStrokes) {
        count = kOut;
        if (line) line->SetActive(false);
    }
}

void Stage138::OnTriggerEnter2D(engine::Collider2D* other) {
    // These names must match the ones BuildStage138 gives the lines; contacts with other colliders
    // are ignored.
    if (IsNamed(other, "baixian1")) Stroke(num1, game1.get());
    else if (IsNamed(other, "baixian2")) Stroke(num2, game2.get());
    else if (IsNamed(other, "baixian3")) Stroke(num3, game3.get());
}

void Stage138::OnShuaStart() {
    ShuaMove();
}

void Stage138::ShuaMove() {
    if (!Lock || !shua) return;
    TakePointer();
    FollowPointer(*shua, camera.get());
}

void Stage138::MoveEnd() {
    if (!Lock || !shua) return;
    if (image1) {
        const engine::Vec3 a = shua->transform().position();
        const engine::Vec3 b = image1->gameObject()->transform().position();
        // Only x and y matter: offsets of 1.2 and 1.5 give about 1.92, which is near enough to be
        // a wrong try.
        if (std::hypot(a.x - b.x, a.y - b.y) < kNearPicture) {
            Lock = false;
            WrongVerdict();
        }
    }
    shua->transform().SetPosition(vect1);
}

void Stage138::XuanZhuang() {
    if (!Lock || !image1) return;
    // The angle runs 30, 60 and so on to 360, then returns to 30, which is one step past the full
    // turn.
    num = num + kTurnStep > 360 ? kTurnStep : num + kTurnStep;
    engine::tween::LocalRotate(image1->gameObject(), {0, 0, static_cast<float>(num)}, 0.1f);
}

void Stage138::ResetAfterWrong() {
    if (shua) shua->transform().SetPosition(vect1);
    for (const auto& line : {game1, game2, game3})
        if (line) line->SetActive(true);
    // The stored angle is cleared together with the picture's rotation below, so the next turn
    // starts from upright again.
    num1 = num2 = num3 = num = 0;
    if (image1) image1->gameObject()->transform().SetLocalEulerAngles({0, 0, 0});
    Lock = true;
}

namespace {

void BuildStage138(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage138Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把画上的三条白线擦掉", {0, 430}, kit::kHeadingSize);

    engine::Image* picture = kit::AddImage(ui, "image1", "Stage138/hua", {0, 60});
    std::array<engine::Object*, 3> lines{};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "baixian" + std::to_string(i + 1);
        // The lines are children of the picture and turn with it; their local heights are 150, 0
        // and -150.
        lines[i] = kit::AddImage(picture->gameObject(), name, "Stage138/baixian",
                                 {0, 150.0f - 150.0f * i})->gameObject();
        kit::AddBoxCollider(lines[i], /*isTrigger=*/true);
    }

    engine::Button* rotate = kit::AddButton(ui, "XuanZhuang", "旋转", {-220, -330});
    engine::Object* brush = kit::AddImage(ui, "shua", "Stage138/shua", {220, -470})->gameObject();
    // Any press moves the rubber under the finger: it lets presses through to what lies beneath.
    engine::Object* rubber =
        kit::AddDecoration(ui, "xiangpi", "Stage138/xiangpi", {-220, -470})->gameObject();
    kit::AddBoxCollider(rubber, /*isTrigger=*/true);

    auto* stage = frame.Add<Stage138>(rubber);
    stage->shua = brush;
    stage->image1 = picture;
    stage->game1 = lines[0];
    stage->game2 = lines[1];
    stage->game3 = lines[2];
    rotate->onClick.AddListener(stage, &Stage138::XuanZhuang);
    auto* trigger = brush->AddComponent<engine::EventTrigger>();
    trigger->Bind(engine::PointerEventKind::PointerDown, stage, &Stage138::OnShuaStart);
    trigger->Bind(engine::PointerEventKind::Drag, stage, &Stage138::ShuaMove);
    trigger->Bind(engine::PointerEventKind::PointerUp, stage, &Stage138::MoveEnd);
}

}  // namespace

QT_REGISTER_STAGE(138, BuildStage138);

}  // namespace stages
