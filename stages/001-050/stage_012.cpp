#include "stages/001-050/stage_012.h"

#include <string>
#include <tuple>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"
#include "stages/common/drop_target.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

// The unit vector along `v`; a vector too short to have a direction gives zero.
engine::Vec3 Normalised(engine::Vec3 v) {
    const float length = v.Length();
    return length > 1e-5f ? v / length : engine::Vec3{};
}

}  // namespace

bool Sage12moudel::lift = false;
bool Sage12moudel::right = false;

// ---------------------------------------------------------------- "q"

void Stage12clso::Start() {
    vector = transform().position();
}

void Stage12clso::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsNamed(other, "right")) {
        Sage12moudel::right = true;
    } else if (IsNamed(other, "lift")) {
        Sage12moudel::lift = true;
    }
}

// ---------------------------------------------------------------- the flick

Stage12::Stage12() {
    RegisterMethod("End", &Stage12::End);
    RegisterMethod("End1", &Stage12::End1);
    RegisterMethod("Succed", &Stage12::Succed);
    RegisterMethod("Loser", &Stage12::Loser);
}

void Stage12::StartMove() {
    drag.Press(camera.get());
}

void Stage12::Qmove() {
    Lock5 = true;
}

void Stage12::Update() {
    if (Lock && Lock5 && obj) {
        drag.Step(*obj, camera.get());
        if (engine::Vec2(drag.num1, drag.num2).Length() > kFlick) {
            Lock = false;
            Lock1 = true;
        }
    }
    if (Lock1 && obj) {
        obj->transform().Translate(Normalised(drag.vect2) * kFlightStep);
        if (Lock2) {
            Lock2 = false;
            Invoke("End", kFlightSeconds);
        }
    }
    if (Lock3 && obj && obj2) {
        obj2->transform().Translate(Normalised(obj->transform().position()) * kFlightStep);
        if (Lock4) {
            Lock4 = false;
            Invoke("End1", kFlightSeconds);
        }
    }
}

void Stage12::End() {
    Lock1 = false;
    Lock3 = true;
}

void Stage12::End1() {
    Lock3 = false;
    AnnouncePass(*this, yes.get());
}

void Stage12::Succed() {
    PassReport(*this);
}

void Stage12::Rong() {
    Lock5 = false;
    drag.Release();
    if (Lock) AnnounceWrong(*this, rong.get(), kWrongDelay, "Loser");
}

void Stage12::Loser() {
    WrongTryCount(*this);
    if (rong) rong->SetActive(false);
    engine::Object* q = engine::Find("q");
    stage12Clso = q ? q->GetComponent<Stage12clso>() : nullptr;
    if (!stage12Clso) {
        engine::log::Warn("stage 12: no active \"q\" with its start place; it stays where it is");
        return;
    }
    if (obj) obj->transform().SetPosition(stage12Clso->vector);
}

// ---------------------------------------------------------------- the zone

Stage12Cat::Stage12Cat() {
    RegisterMethod("Succed", &Stage12Cat::Succed);
}

void Stage12Cat::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    AnnouncePass(*this, yes.get());
}

void Stage12Cat::Succed() {
    PassReport(*this);
    Sage12moudel::lift = false;
    Sage12moudel::right = false;
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr float kBallSize = 130;

engine::Image* AddPicture(engine::Object* parent, const std::string& name,
                          const std::string& sprite, engine::Color color, const std::string& label,
                          engine::Vec2 at, engine::Vec2 size,
                          const std::string& shape = "rounded") {
    kit::Placeholder(sprite, color, label, size, shape);
    return kit::AddImage(parent, name, sprite, at, size);
}

void BuildStage12(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage12Canvas", kit::kOrderStageUI);

    kit::AddBlock(ui, "room", {0.93f, 0.86f, 0.74f}, {0, -85}, {720, 1110}, false);
    kit::AddBlock(ui, "floor", {0.80f, 0.64f, 0.45f}, {0, -480}, {720, 330}, false);
    kit::AddText(ui, "Question", "怎么让小猫出门去玩？", {0, 430}, kit::kHeadingSize);

    // The window and the door: touching them does nothing.
    for (auto [name, label, at, size] :
         {std::tuple{"lift", "窗户", engine::Vec2{-235, 170}, engine::Vec2{170, 190}},
          std::tuple{"right", "门", engine::Vec2{250, -60}, engine::Vec2{160, 300}}}) {
        engine::Image* side = AddPicture(ui, name, std::string("Stage12/") + name,
                                         {0.62f, 0.80f, 0.93f}, label, at, size);
        side->raycastTarget = false;
        kit::AddBoxCollider(side->gameObject(), /*isTrigger=*/true);
    }
    engine::Image* cat = AddPicture(ui, "cat", "Stage12/cat", {0.98f, 0.72f, 0.40f}, "小猫",
                                    {-170, -330}, {190, 160});
    cat->raycastTarget = false;
    // Whatever touches the cat and leaves it again passes the stage too.
    kit::AddBoxCollider(cat->gameObject(), /*isTrigger=*/true);
    cat->gameObject()->AddComponent<Stage12Cat>()->yes = frame.tick;

    engine::Image* ball = AddPicture(ui, "q", "Stage12/ball", {0.90f, 0.35f, 0.45f}, "毛线球",
                                     {0, 0}, {kBallSize, kBallSize}, "circle");
    kit::AddCircleCollider(ball->gameObject(), /*isTrigger=*/true)->radius = kBallSize / 2;
    ball->gameObject()->AddComponent<Stage12clso>();

    auto* stage = frame.root->AddComponent<Stage12>();
    stage->obj = ball->gameObject();
    stage->obj2 = cat->gameObject();
    stage->rong = frame.cross;
    stage->yes = frame.tick;
    stage->camera = frame.camera;
    auto* touch = ball->gameObject()->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::EventTrigger::Kind::PointerDown, stage, &Stage12::StartMove);
    touch->Bind(engine::EventTrigger::Kind::PointerDown, stage, &Stage12::Qmove);
    touch->Bind(engine::EventTrigger::Kind::PointerUp, stage, &Stage12::Rong);
}

}  // namespace

QT_REGISTER_STAGE(12, BuildStage12);

}  // namespace stages
