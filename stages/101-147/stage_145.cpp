/*
 * Drives a drag of the sun and the night scene that follows its release on a collider. MoveStar
 * and MoveEnd bracket the drag, Update moves the sun between them, and the trigger callbacks keep
 * col current so that the release can tell whether it landed. A good drop runs MoveEnd, then Suess
 * after the moon's rise; a tap on the wolf goes to Enter instead. Lock admits one outcome at a
 * time.
 */
#include "stages/101-147/stage_145.h"

#include "engine/tween.h"

namespace stages {

Stage145::Stage145() {
    RegisterMethod("Suess", &Stage145::Suess);
}

void Stage145::Start() {
    // Read before any drag can begin, as ResetAfterWrong puts the sun back here.
    vect = transform().position();
    Lock = true;
}

void Stage145::MoveStar() {
    if (Lock) Lock1 = true;
}

void Stage145::Update() {
    if (!Lock1 || !Lock) return;
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage145::OnTriggerEnter2D(engine::Collider2D* other) {
    col = other;
}

void Stage145::OnTriggerExit2D(engine::Collider2D*) {
    col = nullptr;
}

void Stage145::MoveEnd() {
    if (!Lock) return;
    Lock1 = false;
    // Released over nothing, the sun stays where it was let go and can be pressed again.
    if (!col) return;
    Lock = false;
    gameObject()->SetActive(false);
    if (image2) image2->SetActive(true);
    if (image1) image1->SetActive(false);
    if (yue) engine::tween::LocalMoveY(yue.get(), kMoonY, kMoonSeconds);
    // The delay equals the tween's length, so the wolf changes as the moon arrives. This
    // component's own object was hidden above, so the ending relies on delayed calls running while
    // it is inactive.
    Invoke("Suess", kMoonSeconds);
}

void Stage145::Suess() {
    if (lang1) lang1->SetActive(false);
    if (lang2) lang2->SetActive(true);
    PassVerdict();
}

void Stage145::Enter() {
    if (!Lock || Lock1) return;
    Lock = false;
    WrongVerdict();
}

// Only the sun needs restoring: a wrong try requires Lock, which a good drop closes for good, so
// sky, moon and wolf are still unchanged.
void Stage145::ResetAfterWrong() {
    transform().SetPosition(vect);
    Lock = true;
    Lock1 = false;
}

namespace {

// Canvas pixels.
constexpr engine::Vec2 kSkyAt{0, 60};  // below the question
constexpr engine::Vec2 kSunAt{-180, 300};
constexpr engine::Vec2 kMountainAt{170, -40};
constexpr engine::Vec2 kWolfAt{-120, -300};
constexpr float kMoonGroupY = -200;  // the moon starts hidden behind the hill
constexpr engine::Vec2 kMoonStart{120, 130};

void BuildStage145(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.2f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage145Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "让小狼变成狼人", {0, 430}, kit::kHeadingSize);

    engine::Object* day = kit::AddDecoration(ui, "baitian", "Stage145/baitian", kSkyAt)->gameObject();
    engine::Object* night = kit::AddDecoration(ui, "heiye", "Stage145/heiye", kSkyAt)->gameObject();
    night->SetActive(false);
    // The moon's tween works in this group's coordinates: local y 130 to 510 is canvas y -70 to
    // 310.
    engine::Object* moonGroup = kit::AddGroup(ui, "tiankong", {0, kMoonGroupY});
    engine::Object* moon =
        kit::AddDecoration(moonGroup, "yue", "Stage145/yue", kMoonStart)->gameObject();
    engine::Object* mountain =
        kit::AddDecoration(ui, "shan", "Stage145/shan", kMountainAt)->gameObject();
    kit::AddBoxCollider(mountain, /*isTrigger=*/true);

    engine::Object* wolf = kit::AddImage(ui, "lang1", "Stage145/lang1", kWolfAt)->gameObject();
    engine::Object* werewolf =
        kit::AddDecoration(ui, "lang2", "Stage145/lang2", kWolfAt)->gameObject();
    werewolf->SetActive(false);

    engine::Object* sun = kit::AddImage(ui, "taiyang", "Stage145/taiyang", kSunAt)->gameObject();
    kit::AddCircleCollider(sun, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage145>(sun);
    stage->lang1 = wolf;
    stage->lang2 = werewolf;
    stage->image1 = day;
    stage->image2 = night;
    stage->yue = moon;
    auto* touch = sun->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage145::MoveStar);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage145::MoveEnd);
    wolf->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::PointerClick, stage,
                                                     &Stage145::Enter);
}

}  // namespace

QT_REGISTER_STAGE(145, BuildStage145);

}  // namespace stages
