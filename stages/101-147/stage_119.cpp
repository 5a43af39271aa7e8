/*
 * Runs three small tasks whose scripts report to one shared judge. Each task looks the judge up in
 * Start and adds one to its num when done, and a lock of its own keeps it from counting twice. The
 * judge polls num in Update and passes once the count reaches kTasks, so the tasks can be finished
 * in any order.
 */
#include "stages/101-147/stage_119.h"

namespace stages {

namespace {

// Finds the judge by object name. If the object or its component is missing, it logs the caller's
// name and returns null; CountTask ignores null, so the task still plays but adds nothing.
Stage119* FindJudge(const char* caller) {
    engine::Object* bg = engine::Find("bg");
    Stage119* judge = bg ? bg->GetComponent<Stage119>() : nullptr;
    if (!judge) engine::log::Warn("{}: no active 'bg' with the stage's judge", caller);
    return judge;
}

void CountTask(Stage119* judge) {
    if (judge) judge->num += 1;
}

}  // namespace

// ---- the judge

void Stage119::Update() {
    if (!Lock || num < kTasks) return;
    // Cleared before the verdict, so later frames do not pass again although num stays at its
    // total.
    Lock = false;
    PassVerdict();
}

// ---- the piece

void Stage119M1::Start() {
    stage119 = FindJudge("Stage119M1");
    home.Remember(*gameObject());
}

void Stage119M1::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage119M1::Update() {
    // Lock means the piece is held, Lock1 that it has not been placed yet; both are needed for it
    // to move.
    if (Lock && Lock1) drag.Step(*gameObject(), camera.get());
}

void Stage119M1::MoveEnd() {
    Lock = false;
    drag.Release();
    // A release after the piece has been placed still ends the drag above, but neither counts nor
    // moves it.
    if (!Lock1) return;
    engine::Collider2D* target = col.collider();
    // A collider without an object is treated as no target, since SnapTo needs the object.
    if (!target || !target->gameObject()) {
        home.Return(*gameObject());
        return;
    }
    CountTask(stage119.get());
    Lock1 = false;
    SnapTo(*gameObject(), *target->gameObject());
}

// ---- the switch

Stage119M2::Stage119M2() {
    // The string must match the one OnClick hands to Invoke.
    RegisterMethod("Function", &Stage119M2::Function);
}

void Stage119M2::Start() {
    stage119 = FindJudge("Stage119M2");
}

void Stage119M2::OnClick() {
    if (!Lock) return;
    // Closed on the first tap, so tapping during the flash does not schedule Function again.
    Lock = false;
    for (auto* o : {game1.get(), game2.get()})
        if (o) o->SetActive(true);
    Invoke("Function", kFlashSeconds);
}

// Hides the flash pair before showing the lasting pair, because the two captions share one place.
// The task counts only here, once the flash is over, not at the tap.
void Stage119M2::Function() {
    for (auto* o : {game1.get(), game2.get()})
        if (o) o->SetActive(false);
    for (auto* o : {game3.get(), game4.get()})
        if (o) o->SetActive(true);
    CountTask(stage119.get());
}

// ---- the handle

void Stage119M3::Start() {
    stage119 = FindJudge("Stage119M3");
    vect3 = transform().position();
}

void Stage119M3::OnMove() {
    // Starts the differences at the press, so the first frame does not jump by the distance from
    // an older point.
    vect1 = PointerInWorld(camera.get());
    Lock = true;
}

void Stage119M3::MoveEnd() {
    Lock = false;
}

// A downward pull leaves the handle where it is; the stretch follows the distance either way.
void Stage119M3::Update() {
    if (!Lock || !Lock1) return;
    vect2 = PointerInWorld(camera.get());
    num2 = vect2.y - vect1.y;
    // The previous point follows downward moves too. Pointer heights of 100, 130, 110 and 125 give
    // +30, -20 and +15, so the handle rises by 45 in all.
    vect1 = vect2;
    if (num2 > 0) {
        engine::Vec3 at = transform().position();
        at.y += num2;
        transform().SetPosition(at);
    }
    if (!game) return;
    num1 = engine::Vec3::Distance(transform().localPosition(), game->transform().localPosition());
    engine::Vec3 scale = game->transform().localScale();
    // The length is worked out afresh from the distance instead of being added to, so no error
    // builds up over the frames.
    scale.y = num1 * kScalePerPixel;
    game->transform().SetLocalScale(scale);
    if (scale.y >= kStretched) {
        // Ends the pull even while the finger is still down, so the next frame cannot count the
        // task again.
        Lock1 = false;
        CountTask(stage119.get());
    }
}

// ---- the scene

namespace {

// Canvas pixels. The picture is split in three rows, one task each.
constexpr engine::Vec2 kPieceAt{-200, 230};
constexpr engine::Vec2 kHoleAt{150, 230};
constexpr engine::Vec2 kLampAt{-150, -20};
constexpr engine::Vec2 kSwitchAt{180, -20};
constexpr engine::Vec2 kNoodleAt{0, -400};
constexpr engine::Vec2 kBowlAt{0, -480};  // over the noodle's lower end
constexpr float kHandleStart = 40;        // the chopsticks' height over the noodle's centre

// Press and release on `o` go to `stage`'s OnMove and MoveEnd.
template <class S>
void BindPress(engine::Object* o, S* stage) {
    auto* touch = o->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &S::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &S::MoveEnd);
}

void AddPieceTask(engine::Object* ui, const StageFrame& frame) {
    engine::Object* hole = kit::AddDecoration(ui, "kong", "Stage119/kong", kHoleAt)->gameObject();
    kit::AddBoxCollider(hole, /*isTrigger=*/true);
    engine::Object* piece = kit::AddImage(ui, "pintu", "Stage119/pintu", kPieceAt)->gameObject();
    kit::AddBoxCollider(piece, /*isTrigger=*/true);
    BindPress(piece, frame.Add<Stage119M1>(piece));
}

void AddSwitchTask(engine::Object* ui) {
    kit::AddDecoration(ui, "dengmie", "Stage119/dengmie", kLampAt);
    auto* spark = kit::AddDecoration(ui, "shandian", "Stage119/shandian", kLampAt)->gameObject();
    auto* click = kit::AddText(ui, "kada", "咔哒！", kSwitchAt + engine::Vec2{0, 110},
                               kit::kBodySize)->gameObject();
    auto* lit = kit::AddDecoration(ui, "dengliang", "Stage119/dengliang", kLampAt)->gameObject();
    auto* done = kit::AddText(ui, "liangle", "灯亮了", kSwitchAt + engine::Vec2{0, 110},
                              kit::kBodySize)->gameObject();
    engine::Button* button = kit::AddButton(ui, "kaiguan", "开关", kSwitchAt,
                                            kit::SpriteSize("Stage119/kaiguan"), "Stage119/kaiguan");
    auto* lamp = button->gameObject()->AddComponent<Stage119M2>();
    lamp->game1 = spark;
    lamp->game2 = click;
    lamp->game3 = lit;
    lamp->game4 = done;
    // The four start hidden, leaving the unlit lamp in view; the script then shows them in two
    // pairs.
    for (auto* o : {spark, click, lit, done}) o->SetActive(false);
    button->onClick.AddListener(lamp, &Stage119M2::OnClick);
}

// The noodle and the chopsticks share a group, so their local positions compare; the noodle's
// picture is twice the scale's unit tall, so its top edge stays at the chopsticks.
void AddNoodleTask(engine::Object* ui, const StageFrame& frame) {
    engine::Object* group = kit::AddGroup(ui, "lamian", kNoodleAt, {200, 400});
    engine::Object* noodle = kit::AddDecoration(group, "miantiao", "Stage119/miantiao")->gameObject();
    // The same formula as in Update, taken at the starting distance of 40, so the noodle does not
    // change length on the first held frame.
    noodle->transform().SetLocalScale({1, kHandleStart * Stage119M3::kScalePerPixel, 1});
    engine::Object* handle =
        kit::AddImage(group, "kuaizi", "Stage119/kuaizi", {0, kHandleStart})->gameObject();
    auto* pull = frame.Add<Stage119M3>(handle);
    pull->game = noodle;
    // Bound to the chopsticks alone, so a press on the noodle does not start a pull.
    BindPress(handle, pull);
    kit::AddDecoration(ui, "wan", "Stage119/wan", kBowlAt);
}

void BuildStage119(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage119Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把三件小事都做完", {0, 430}, kit::kHeadingSize);
    AddPieceTask(ui, frame);
    AddSwitchTask(ui);
    AddNoodleTask(ui, frame);
    frame.Add<Stage119>();
}

}  // namespace

QT_REGISTER_STAGE(119, BuildStage119);

}  // namespace stages
