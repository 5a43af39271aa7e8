/*
 * Lets a melon be dragged onto one of three places and judges the result from two buttons. Qmove
 * carries the melon while Lock is set; the first contact clears Lock, records the place in col and
 * snaps the melon to it. End, on release, then looks at col, ENTee at Lock, and Enterr at the
 * melon's position.
 */
#include "stages/001-050/stage_047.h"

namespace stages {

void Stage47::Start() {
    vect.Remember(*gameObject());
}

void Stage47::Qmove() {
    // After the snap, drag events may still arrive from the same gesture; without this check they
    // would pull the melon off its place.
    if (!Lock) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage47::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    Lock = false;
    col = other;
    // Takes the other object's exact position, which Enterr later compares with the fridge's.
    transform().SetPosition(other->transform().position());
    // Stuck for good: taps go through it to what it sits on.
    if (auto* picture = gameObject()->GetComponent<engine::Image>()) picture->raycastTarget = false;
}

void Stage47::End() {
    // With col still empty the melon touched nothing, so it goes back to where Start remembered
    // it.
    if (!col) vect.Return(*gameObject());
}

void Stage47::ENTee() {
    // Before any contact the confirm button does nothing and costs no wrong try.
    if (!Lock) PassVerdict();
}

void Stage47::Enterr(engine::Button* button) {
    // Compares positions, not col: with the melon still at (0, -330) and the fridge at (-170, 90),
    // a tap is a wrong try.
    if (button && SamePosition(transform().position(), button->transform().position())) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

namespace {

struct Place {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
};

constexpr Place kFridge{"bingxiang", "Stage47/bingxiang", {-170, 90}};
constexpr std::array<Place, 2> kOtherPlaces{{
    {"chuangtai", "Stage47/chuangtai", {170, 250}},
    {"zhuozi", "Stage47/zhuozi", {170, -20}},
}};
constexpr engine::Vec2 kMelonAt{0, -330};

void BuildStage47(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage47Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "天太热了，西瓜放哪儿最凉快？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "sun", "Stage47/sun", {300, 345});
    engine::Button* fridge = kit::AddButton(ui, kFridge.name, "", kFridge.at,
                                            kit::SpriteSize(kFridge.sprite), kFridge.sprite);
    kit::AddBoxCollider(fridge->gameObject(), /*isTrigger=*/true);
    for (const Place& place : kOtherPlaces)
        kit::AddBoxCollider(kit::AddDecoration(ui, place.name, place.sprite, place.at)->gameObject(),
                            /*isTrigger=*/true);

    // Created after the places, so the melon is drawn over them while dragged.
    engine::Object* melon = kit::AddImage(ui, "xigua", "Stage47/xigua", kMelonAt)->gameObject();
    kit::AddBoxCollider(melon, /*isTrigger=*/true);
    melon->AddComponent<Stage47xigua>();
    auto* stage = frame.Add<Stage47>(melon);
    auto* touch = melon->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::Drag, stage, &Stage47::Qmove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage47::End);

    fridge->onClick.AddListener(stage, &Stage47::Enterr, fridge);
    kit::AddButton(ui, "ok", "确定", {0, -510})->onClick.AddListener(stage, &Stage47::ENTee);
}

}  // namespace

QT_REGISTER_STAGE(47, BuildStage47);

}  // namespace stages
