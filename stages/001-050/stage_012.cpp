/*
 * Turns a flick of the ball into a short timed sequence. A press starts a drag; once the pull
 * passes a threshold the ball flies on by itself for a set time, then the cat flies, and the end
 * of that flight passes the stage. The Lock flags hold the current phase: Update acts on whichever
 * is raised, and the delayed calls to End and End1 move things on. Letting go before the threshold
 * is a wrong try. Separately, a trigger zone on the cat passes when something leaves it.
 */
#include "stages/001-050/stage_012.h"

#include <utility>

namespace stages {

namespace {

// The unit vector along `v`; a vector too short to have a direction gives zero.
engine::Vec3 Normalised(engine::Vec3 v) {
    // The vector (3, 4, 0) has length 5 and gives (0.6, 0.8, 0); the cut-off avoids dividing by
    // zero or nearly zero.
    const float length = v.Length();
    return length > 1e-5f ? v / length : engine::Vec3{};
}

}  // namespace

bool Sage12moudel::lift = false;
bool Sage12moudel::right = false;

// ---------------------------------------------------------------- "q"

void Stage12clso::Start() {
    // The place ResetAfterWrong puts the ball back to, so it has to be read before a drag moves
    // the ball.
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
}

void Stage12::StartMove() {
    drag.Press(camera.get());
}

void Stage12::Qmove() {
    Lock5 = true;
}

void Stage12::Update() {
    // Passing the threshold clears Lock, so the finger no longer steers the ball and Rong no
    // longer counts the release as wrong. The flight below starts in the same frame.
    if (Lock && Lock5 && obj) {
        drag.Step(*obj, camera.get());
        if (engine::Vec2(drag.num1, drag.num2).Length() > kFlick) {
            Lock = false;
            Lock1 = true;
        }
    }
    if (Lock1 && obj) {
        obj->transform().Translate(
            Normalised(drag.vect2) *
            (kFlightSpeed * static_cast<float>(engine::GetTime().deltaTime)));
        // Lock2 lets the delayed call be queued once, not on every frame of the flight.
        if (Lock2) {
            Lock2 = false;
            Invoke("End", kFlightSeconds);
        }
    }
    if (Lock3 && obj && obj2) {
        // The heading is the ball's position taken as a direction from the world origin, not from
        // the cat: a ball resting at (3, 4, 0) sends the cat along (0.6, 0.8, 0).
        obj2->transform().Translate(
            Normalised(obj->transform().position()) *
            (kFlightSpeed * static_cast<float>(engine::GetTime().deltaTime)));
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
    PassVerdict();
}

void Stage12::Rong() {
    Lock5 = false;
    drag.Release();
    if (Lock) WrongVerdict();
}

void Stage12::ResetAfterWrong() {
    engine::Object* q = engine::Find("q");
    stage12Clso = q ? q->GetComponent<Stage12clso>() : nullptr;
    if (!stage12Clso) {
        engine::log::Warn("stage 12: no active \"q\" with its start place; it stays where it is");
        return;
    }
    if (obj) obj->transform().SetPosition(stage12Clso->vector);
}

// ---------------------------------------------------------------- the zone

void Stage12Cat::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    PassVerdict();
}

// ---------------------------------------------------------------- the scene

namespace {

void BuildStage12(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage12Canvas", kit::kOrderStageUI);

    kit::AddBlock(ui, "room", {0.93f, 0.86f, 0.74f}, {0, -85}, {720, 1110}, false);
    kit::AddBlock(ui, "floor", {0.80f, 0.64f, 0.45f}, {0, -480}, {720, 330}, false);
    kit::AddText(ui, "Question", "怎么让小猫出门去玩？", {0, 430}, kit::kHeadingSize);

    // The window and the door: touching them does nothing.
    for (auto [name, at] :
         {std::pair{"lift", engine::Vec2{-235, 170}}, std::pair{"right", engine::Vec2{250, -60}}}) {
        // The name also picks the sprite, and Stage12clso compares against it.
        engine::Image* side = kit::AddDecoration(ui, name, std::string("Stage12/") + name, at);
        kit::AddBoxCollider(side->gameObject(), /*isTrigger=*/true);
    }
    engine::Image* cat = kit::AddDecoration(ui, "cat", "Stage12/cat", {-170, -330});
    // Whatever touches the cat and leaves it again passes the stage too.
    kit::AddBoxCollider(cat->gameObject(), /*isTrigger=*/true);
    frame.Add<Stage12Cat>(cat->gameObject());

    engine::Image* ball = kit::AddImage(ui, "q", "Stage12/ball", {0, 0});
    kit::AddCircleCollider(ball->gameObject(), /*isTrigger=*/true);
    // ResetAfterWrong looks for this component on the object named "q".
    ball->gameObject()->AddComponent<Stage12clso>();

    auto* stage = frame.Add<Stage12>();
    stage->obj = ball->gameObject();
    stage->obj2 = cat->gameObject();
    auto* touch = ball->gameObject()->AddComponent<engine::EventTrigger>();
    // A press needs both calls: StartMove begins the drag, and Qmove lets Update step it.
    touch->Bind(engine::EventTrigger::Kind::PointerDown, stage, &Stage12::StartMove);
    touch->Bind(engine::EventTrigger::Kind::PointerDown, stage, &Stage12::Qmove);
    touch->Bind(engine::EventTrigger::Kind::PointerUp, stage, &Stage12::Rong);
}

}  // namespace

QT_REGISTER_STAGE(12, BuildStage12);

}  // namespace stages
