/*
 * Runs a cannon puzzle in which loaded gunpowder, not the aim, decides whether a shot hits.
 * Stage126 holds the aim and the verdicts, while Stage126Crotral is the draggable powder. The two
 * are linked when the powder's Start finds "bg": the powder sets numPan on delivery, and the stage
 * calls TakeBack when a reset has to undo one. OnClick reads numPan first and falls back on the
 * sign of the aim just to choose which miss to show.
 */
#include "stages/101-147/stage_126.h"

namespace stages {

namespace {

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

void Hide(const engine::Ref<engine::Object>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

// ---- the cannon

void Stage126::Start() {
    // Must be taken before the first Aim, since ResetAfterWrong turns the barrel back to this
    // rotation.
    if (ga) vect = ga->transform().rotation();
}

void Stage126::Update() {
    // Once the fallen wrench shows, the shake is no longer polled.
    if (!banshou2 || banshou2->activeSelf()) return;
    if (!shake.Update()) return;
    Hide(banshou1);
    banshou2->SetActive(true);
}

// Sets an absolute angle about z with a duration of 0, so the barrel follows num at once and
// repeated steps cannot drift away from it.
void Stage126::Aim(float degrees) {
    num = degrees;
    if (ga) engine::tween::Rotate(ga.get(), {0, 0, num}, 0);
}

void Stage126::Onpress1() {
    // The limit is tested before the step, so the aim may end a fraction of a step past it: 29.95
    // still passes and becomes 30.05.
    if (num < kHighest) Aim(num + kAimStep);
}

void Stage126::Onpress2() {
    if (num > kLowest) Aim(num - kAimStep);
}

void Stage126::OnClick() {
    Hide(ga);
    Hide(ga1);
    Hide(ga2);
    Hide(qiu);
    SetAll(games1, false);
    // With the powder in, the aim is not looked at.
    if (numPan != 0) {
        SetAll(games4, true);
        PassVerdict();
        return;
    }
    // An aim of exactly 0 counts as high: 0 shows games2, -0.1 shows games3.
    SetAll(num >= 0 ? games2 : games3, true);
    WrongVerdict();
}

void Stage126::ResetAfterWrong() {
    // Both miss lists are hidden without asking which was shown. Showing games1 then also brings
    // back the barrel, ball and carriage that OnClick hid, because BuildStage126 lists them there.
    SetAll(games3, false);
    SetAll(games2, false);
    SetAll(games1, true);
    Hide(banshou2);
    // Gunpowder put in while the miss was showing would be lost with the reset: it comes back
    // out, so that the stage can still be passed.
    if (numPan != 0 && piece) piece->TakeBack();
    // Cleared after the test above, which needs the old value to know that there is a delivery to
    // undo.
    numPan = 0;
    num = 0;
    // The picture goes back together with num; otherwise the barrel would keep its old angle while
    // a shot was already judged as 0.
    if (ga) ga->transform().SetRotation(vect);
}

// ---- the gunpowder

void Stage126Crotral::Start() {
    engine::Object* bg = engine::Find("bg");
    stage126 = bg ? bg->GetComponent<Stage126>() : nullptr;
    if (stage126)
        stage126->piece = this;
    else
        engine::log::Warn("Stage126Crotral '{}': no Stage126 on an active 'bg'", name());
    vect3 = transform().position();
}

void Stage126Crotral::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage126Crotral::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage126Crotral::OnTriggerEnter2D(engine::Collider2D* other) {
    col.Enter(other);
}

// An exit that arrives while the piece is inactive, as it is after a delivery, is ignored. The
// target then stays in col until TakeBack clears it.
void Stage126Crotral::OnTriggerExit2D(engine::Collider2D* other) {
    if (gameObject()->activeInHierarchy()) col.Exit(other);
}

void Stage126Crotral::MoveEnd() {
    Lock = false;
    drag.Release();
    if (engine::Collider2D* target = col.collider()) {
        gameObject()->SetActive(false);
        // Kept apart from col, so that TakeBack can show the target again whatever has happened to
        // the contact since.
        delivered_ = target->gameObject();
        delivered_->SetActive(false);
        if (yun) yun->SetActive(true);
        if (stage126) stage126->numPan = 1;
    }
    // Runs after a delivery too, while the piece is hidden, so TakeBack has no position to
    // restore.
    transform().SetPosition(vect3);
}

void Stage126Crotral::TakeBack() {
    Hide(yun);
    if (delivered_) delivered_->SetActive(true);
    // A contact left over from the delivery would make the next release count as a drop on the
    // touch hole, wherever the finger was.
    col.Clear();
    gameObject()->SetActive(true);
}

// ---- the scene

namespace {

// Canvas pixels. The cannon stands at the bottom left, its barrel turning about `kPivotAt`;
// the balloon floats at the top right; the gunpowder lies at the bottom right.
constexpr engine::Vec2 kPivotAt{-180, -20};
// Relative to the barrel group: with the pivot at x -180, the unturned ball lies at -180 + 175 =
// -5.
constexpr engine::Vec2 kBarrelOffset{80, 0};
constexpr engine::Vec2 kBallOffset{175, 0};
constexpr engine::Vec2 kCarriageAt{-200, -75};
constexpr engine::Vec2 kWheelAt{-200, -125};
constexpr engine::Vec2 kTouchHoleAt{-260, 30};
constexpr engine::Vec2 kBalloonAt{200, 250};
constexpr engine::Vec2 kMissHighAt{-20, 300};
constexpr engine::Vec2 kMissLowAt{60, -120};
constexpr engine::Vec2 kPowderAt{200, -130};
constexpr engine::Vec2 kWrenchAt{-230, 260};
constexpr engine::Vec2 kWrenchDownAt{-20, -150};

void BuildStage126(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    frame.tick->SetName("game1");
    frame.cross->SetName("game2");
    engine::Object* ui = kit::AddCanvas("Stage126Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "开炮打中气球", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage126>();

    auto picture = [ui](const char* name, engine::Vec2 at, bool shown = true) {
        engine::Object* o =
            kit::AddDecoration(ui, name, std::string("Stage126/") + name, at)->gameObject();
        o->SetActive(shown);
        return o;
    };
    kit::AddDecoration(ui, "dimian", "Stage126/dimian", {0, -190});
    stage->banshou1 = picture("banshou1", kWrenchAt);
    stage->banshou2 = picture("banshou2", kWrenchDownAt, false);

    engine::Object* touchHole = picture("yaokou", kTouchHoleAt);
    kit::AddBoxCollider(touchHole, /*isTrigger=*/true);
    engine::Object* loaded = picture("yun", kTouchHoleAt, false);

    // Barrel picture and ball share one parent, so turning the group carries the ball along.
    engine::Object* barrel = kit::AddGroup(ui, "ga", kPivotAt, {});
    kit::AddDecoration(barrel, "paoguan", "Stage126/paoguan", kBarrelOffset);
    engine::Object* ball =
        kit::AddDecoration(barrel, "qiu", "Stage126/qiu", kBallOffset)->gameObject();
    stage->ga = barrel;
    stage->qiu = ball;
    stage->ga1 = picture("ga1", kCarriageAt);
    stage->ga2 = picture("ga2", kWheelAt);
    // The cannon is part of the picture before a shot, so that it stands again after a miss.
    stage->games1 = {picture("qiqiu", kBalloonAt), barrel, ball, stage->ga1, stage->ga2};
    stage->games2 = {picture("piangao", kMissHighAt, false)};
    stage->games3 = {picture("piandi", kMissLowAt, false)};
    stage->games4 = {picture("qiqiupo", kBalloonAt, false)};

    // The powder has to receive pointer events, which is why it is an image and not a decoration.
    engine::Object* powder = kit::AddImage(ui, "huoyao", "Stage126/huoyao", kPowderAt)->gameObject();
    kit::AddBoxCollider(powder, /*isTrigger=*/true);
    auto* piece = frame.Add<Stage126Crotral>(powder);
    piece->yun = loaded;
    auto* touch = powder->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, piece, &Stage126Crotral::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, piece, &Stage126Crotral::MoveEnd);

    // At 0.1 degrees a call, the way from 0 to the upper limit takes about 300 calls and to the
    // lower one about 500.
    AddHoldButton(ui, "up", "抬高", {-230, -330}, {200, 110})
        ->onPress.AddListener(stage, &Stage126::Onpress1);
    AddHoldButton(ui, "down", "压低", {0, -330}, {200, 110})
        ->onPress.AddListener(stage, &Stage126::Onpress2);
    kit::AddButton(ui, "fire", "开炮", {230, -330}, {200, 110})
        ->onClick.AddListener(stage, &Stage126::OnClick);
}

}  // namespace

QT_REGISTER_STAGE(126, BuildStage126);

}  // namespace stages
