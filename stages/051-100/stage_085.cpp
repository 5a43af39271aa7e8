/*
 * Two components hand the screen back and forth. Stage85 on the box moves the match and counts its
 * contacts, and its buttons hide the box in favour of a tool. Stage85Main on that tool aims it at
 * the finger and, once no finger is down, hides the tool and brings the box back. Both read the
 * same mouse button state, so lifting the finger ends either activity.
 */
#include "stages/051-100/stage_085.h"

#include <cmath>

namespace stages {

namespace {

bool FingerDown() {
    return engine::Engine::Get().input().GetMouseButton(0);
}

// The angle in degrees between a direction and straight up, 0 to 180 (0 for no direction).
float AngleFromUp(engine::Vec2 d) {
    const float length = d.Length();
    // A near-zero length would make the division below meaningless.
    if (length < 1e-6f) return 0;
    // For d = (3, 4) the length is 5 and the ratio 0.8, giving about 36.9 degrees. The clamp keeps
    // rounding from pushing the ratio past 1, where acos yields NaN. The sign of d.x is lost, so
    // the caller must tell left from right.
    return std::acos(engine::Clamp(d.y / length, -1, 1)) * engine::kRad2Deg;
}

}  // namespace

void Stage85::Start() {
    if (image1) vect = image1->transform().position();
}

void Stage85::FixedUpdate() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    if (!image1) return;
    engine::Object& match = *image1->gameObject();
    if (!FingerDown()) {
        // Strikes do not add up across presses: lifting the finger after five starts the count
        // again from 0.
        num = 0;
        match.transform().SetPosition(vect);
        return;
    }
    FollowPointer(match, camera.get());
}

void Stage85::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    // The first five contacts return here and the sixth goes on. Only entering counts, so the
    // match has to leave the box between strikes.
    if (++num < kStrikes) return;
    gameObject()->SetActive(false);
    PassVerdict();
}

void Stage85::OnClick1() {
    GiveWayTo(game1.get());
}

void Stage85::OnClick2() {
    GiveWayTo(game2.get());
}

void Stage85::GiveWayTo(engine::Object* shown) {
    gameObject()->SetActive(false);
    if (shown) shown->SetActive(true);
}

void Stage85Main::Start() {
    ro = transform().localEulerAngles();
}

void Stage85Main::Update() {
    if (!FingerDown()) {
        // Undone before hiding, so the tool is at its resting angle when it is next shown.
        transform().SetLocalEulerAngles(ro);
        gameObject()->SetActive(false);
        if (Game) Game->SetActive(true);
        return;
    }
    const engine::Vec3 own = transform().position();
    const engine::Vec3 pointer = PointerInWorld(camera.get());
    float a = AngleFromUp((pointer - own).xy());
    // The angle is unsigned, so a pointer to the right is made negative. With the tool pointing
    // left at rest, a pointer on the left gives 90 - 90 = 0, straight up gives -90, and on the
    // right gives -90 - 90 = -180.
    if (pointer.x > own.x) a = -a;
    transform().SetEulerAngles({0, 0, a - 90});
}

namespace {

constexpr engine::Vec2 kBoxAt{0, -60};

// A tool the box gives way to, hidden: it points left at rest, so that turned it points at
// the finger.
engine::Object* AddTool(engine::Object* ui, const char* name, const char* sprite, const char* tip,
                        engine::Object* box, engine::Camera* camera) {
    engine::Object* tool = kit::AddDecoration(ui, name, sprite, kBoxAt)->gameObject();
    const float halfWidth = kit::SpriteSize(sprite).x / 2;
    const float tipWidth = kit::SpriteSize(tip).x;
    // Puts the tip's right edge on the tool's left edge: widths of 200 and 60 would give x = -100
    // - 30 = -130. As a child it turns with the tool.
    kit::AddDecoration(tool, "tip", tip, {-halfWidth - tipWidth / 2, 0});
    auto* turner = tool->AddComponent<Stage85Main>();
    turner->camera = camera;
    turner->Game = box;
    tool->SetActive(false);
    return tool;
}

// A button under the box that swaps it while it is held down.
void AddSwapButton(engine::Object* box, const char* name, const char* label, float x,
                   Stage85* stage, void (Stage85::*swap)()) {
    engine::Button* button = kit::AddButton(box, name, label, {x, -170}, {220, 90});
    // The swap needs the press, not a click: a click comes when the finger lifts, and the tool's
    // Update would then swap straight back.
    button->gameObject()->AddComponent<engine::EventTrigger>()->Bind(
        engine::PointerEventKind::PointerDown, stage, swap);
}

void BuildStage85(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.4f, 0});
    frame.tick->SetName("ge");
    // kVerdicts has no wrong outcome, so no cross is needed.
    engine::Destroy(frame.cross);
    engine::Object* ui = kit::AddCanvas("Stage85Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "天黑了，把蜡烛点亮！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "lazhu", "Stage85/lazhu", {0, 220});

    engine::Object* box = kit::AddImage(ui, "huochaihe", "Stage85/huochaihe", kBoxAt)->gameObject();
    kit::AddBoxCollider(box, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage85>(box);
    AddSwapButton(box, "button1", "用手电筒", -130, stage, &Stage85::OnClick1);
    AddSwapButton(box, "button2", "用打火机", 130, stage, &Stage85::OnClick2);

    stage->game1 = AddTool(ui, "game1", "Stage85/shoudiantong", "Stage85/guang", box, frame.camera);
    stage->game2 = AddTool(ui, "game2", "Stage85/dahuoji", "Stage85/penzui", box, frame.camera);

    engine::Image* match = kit::AddDecoration(ui, "image1", "Stage85/huochai", {240, -430});
    kit::AddBoxCollider(match->gameObject());
    stage->image1 = match;
}

}  // namespace

QT_REGISTER_STAGE(85, BuildStage85);

}  // namespace stages
