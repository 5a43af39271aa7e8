#include "stages/051-100/stage_077.h"

#include <cmath>

namespace stages {

namespace {

// The unsigned angle in degrees (0 to 180) between `d` and straight up; 0 for no direction.
float AngleFromUp(engine::Vec2 d) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-6f) return 0;
    return std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * engine::kRad2Deg;
}

}  // namespace

void Stage77::MoveStart(int i) {
    if (Lock) return;
    if (i == 1) {
        Lock1 = true;
    } else {
        Lock2 = true;
    }
    Lock = true;
}

// Handle 1 points its side at the finger; handle 2, on the other side, the opposite way.
void Stage77::Update() {
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetMouseButtonDown(0)) prepos = endpos = input.mousePosition();
    if (!input.GetMouseButton(0) || !Lock || !Lock3) return;
    const engine::Vec3 w = PointerInWorld(camera.get());
    const engine::Vec3 at = transform().position();
    float a = AngleFromUp({w.x - at.x, w.y - at.y});
    if (w.x > at.x) a = -a;
    if (Lock1) {
        transform().SetEulerAngles({0, 0, a});
    } else if (Lock2) {
        transform().SetEulerAngles({0, 0, a - 180});
    }
}

void Stage77::MoveEnd() {
    Lock = Lock1 = Lock2 = false;
    if (transform().rotation().z > kQuarterTurn) SnapTo(180);
    if (transform().rotation().z < -kQuarterTurn) SnapTo(-180);
}

void Stage77::SnapTo(float degrees) {
    Lock3 = false;
    engine::tween::Rotate(gameObject(), {0, 0, degrees}, 0.2f, engine::RotateMode::Shortest);
    PassVerdict();
}

namespace {

constexpr float kHandleOffset = 190;  // canvas pixels above and below the painting's centre

void BuildStage77(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -3.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage77Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这幅画挂倒了，把它转正！", {0, 430}, kit::kHeadingSize);

    engine::Object* painting =
        kit::AddDecoration(ui, "huakuang", "Stage77/huakuang", {0, -20})->gameObject();
    // The picture hangs upside down in its frame: half a turn brings it the right way up.
    kit::AddDecoration(painting, "huamian", "Stage77/huamian")
        ->gameObject()
        ->transform()
        .SetLocalEulerAngles({0, 0, 180});

    auto* stage = frame.Add<Stage77>(painting);
    for (int i : {1, 2}) {
        const float y = i == 1 ? kHandleOffset : -kHandleOffset;
        engine::Object* handle =
            kit::AddImage(painting, "bashou" + std::to_string(i), "Stage77/bashou", {0, y})
                ->gameObject();
        auto* touch = handle->AddComponent<engine::EventTrigger>();
        touch->On(engine::PointerEventKind::PointerDown).AddListener(stage, &Stage77::MoveStart, i);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage77::MoveEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(77, BuildStage77);

}  // namespace stages
