/*
 * Runs a drag puzzle in which each animal carries its own script: a decoy fails when it is let go,
 * while the elephant is judged by the contact it has at that moment. A press starts the drag and
 * sets Lock, Update moves the picture while Lock holds, and the release ends the drag before it
 * gives a verdict. One template wires both scripts, so both must keep handlers named OnMove and
 * MoveEnd.
 */
#include "stages/101-147/stage_111.h"

namespace stages {

// ---------------------------------------------------------------- a decoy

void Stage111::Start() {
    // Taken once before a drag can begin, since a release sends the picture back to this spot.
    start.Remember(*gameObject());
}

void Stage111::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage111::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage111::MoveEnd() {
    Lock = false;
    drag.Release();
    start.Return(*gameObject());
    WrongVerdict();
}

// ---------------------------------------------------------------- the right object

void Stage111Main::Start() {
    start.Remember(*gameObject());
}

void Stage111Main::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

void Stage111Main::Update() {
    if (Lock) drag.Step(*gameObject(), camera.get());
}

void Stage111Main::OnTriggerEnter2D(engine::Collider2D* other) {
    col = other;
}

void Stage111Main::OnTriggerExit2D(engine::Collider2D* /*other*/) {
    col = nullptr;
}

void Stage111Main::MoveEnd() {
    Lock = false;
    drag.Release();
    if (col) {
        PassVerdict();
    } else if (!SamePosition(transform().position(), start.home())) {
        // The picture is put back before the verdict. One still at its home fails the test above
        // and gets no verdict.
        start.Return(*gameObject());
        WrongVerdict();
    }
}

// ---------------------------------------------------------------- the scene

namespace {

template <class S>
void BindDrag(engine::Object* piece, S* stage) {
    auto* touch = piece->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::EventTrigger::Kind::PointerDown, stage, &S::OnMove);
    touch->Bind(engine::EventTrigger::Kind::PointerUp, stage, &S::MoveEnd);
}

// The name serves twice, as the object's name and as the end of its sprite path: "ant" loads
// "Stage111/ant".
engine::Object* AddAnimal(engine::Object* ui, const char* name, engine::Vec2 at) {
    engine::Object* animal =
        kit::AddImage(ui, name, std::string("Stage111/") + name, at)->gameObject();
    kit::AddBoxCollider(animal, /*isTrigger=*/true);
    return animal;
}

// The pictures' sizes mislead: the ant is drawn huge and the elephant tiny.
void BuildStage111(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage111Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把最大的动物关进笼子里", {0, 430}, kit::kHeadingSize);

    engine::Object* cage =
        kit::AddImage(ui, "cage", "Stage111/cage", {0, -330})->gameObject();
    kit::AddBoxCollider(cage, /*isTrigger=*/true);

    for (auto [name, at] : {std::pair{"ant", engine::Vec2{-150, 150}},
                            std::pair{"mouse", engine::Vec2{200, 230}}}) {
        // Each decoy has its own script, so drag state and home are not shared.
        engine::Object* decoy = AddAnimal(ui, name, at);
        BindDrag(decoy, frame.Add<Stage111>(decoy));
    }
    engine::Object* elephant = AddAnimal(ui, "elephant", {220, 20});
    BindDrag(elephant, frame.Add<Stage111Main>(elephant));
}

}  // namespace

QT_REGISTER_STAGE(111, BuildStage111);

}  // namespace stages
