/*
 * Dragging and judging are kept apart. One Stage86 moves whichever food or tableware was pressed,
 * while each mouse carries a Stage86Com that moves only itself. Contacts do not give a verdict
 * directly: the bowl and the mice write into the judge's `num`, and Stage86Main::Update turns it
 * into one verdict, then stays disarmed until the reset. The trap works outside this path, hiding
 * a mouse until the reset shows it again.
 */
#include "stages/051-100/stage_086.h"

namespace stages {

namespace {

// Works for any component with these two position fields and a `camera`; Stage86 and Stage86Com
// share it.
template <class C>
void TakePointer(C& c) {
    c.mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    c.mousePositionInWorld = PointerInWorld(c.camera.get());
}

}  // namespace

void S86Stage::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsNamed(other, kCaught)) return;
    engine::Object* caught = other->gameObject();
    // Only a mouse is caught: anything else of that name passes over the trap.
    auto* mouse = caught->GetComponent<Stage86Com>();
    if (!mouse) {
        engine::log::Warn("Stage86: '{}' in the trap is not a mouse; ignored", caught->name());
        return;
    }
    // A Lock left set would make the mouse follow the pointer again as soon as the reset shows it.
    mouse->Lock = false;
    caught->SetActive(false);
}

void Stage86::OnMove(engine::Image* image) {
    // A press on a second image while one is held is ignored, so image1 cannot change in the
    // middle of a drag.
    if (Lock || !image) return;
    image1 = image;
    Lock = true;
}

void Stage86::MoveEnd() {
    Lock = false;
}

void Stage86::Update() {
    if (!Lock || !image1) return;
    TakePointer(*this);
    FollowPointer(*image1->gameObject(), camera.get());
}

void Stage86Main::Start() {
    // gameVec runs parallel to games2, and the reset reads it by the same index. Empty entries are
    // skipped in both places.
    for (size_t i = 0; i < games2.size(); ++i)
        if (games2[i]) gameVec[i] = games2[i]->transform().position();
}

void Stage86Main::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Lock) return;
    // Wrong overwrites anything, but Right never replaces Wrong. Roll then dumpling, or dumpling
    // then roll, within one frame both end as Wrong.
    if (IsNamed(other, kWrong)) {
        num = Wrong;
    } else if (IsNamed(other, kRight) && num != Wrong) {
        // A mouse touching the roll in the same frame still spoils it.
        num = Right;
    }
}

void Stage86Main::Update() {
    if (!Lock || num == Waiting) return;
    // Disarmed before the verdict, so later frames cannot give a second one, and so that the
    // reset's re-arming is not overwritten if it runs inside the call.
    Lock = false;
    if (num == Right) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage86Main::ResetAfterWrong() {
    for (size_t i = 0; i < games2.size(); ++i)
        if (games2[i]) games2[i]->transform().SetPosition(gameVec[i]);
    // The mice need no stored starts: the builder placed them at the bowl's own position. Caught
    // ones are shown again here too.
    for (const auto& mouse : games) {
        if (!mouse) continue;
        mouse->SetActive(true);
        mouse->transform().SetPosition(transform().position());
    }
    // A mouse writes Wrong without looking at the judge's Lock, so `num` may have been set since
    // the verdict. It must be cleared before judging is armed, or Update would fail the new try at
    // once.
    num = Waiting;
    Lock = true;
}

void Stage86Com::Start() {
    // Looked up by name, so the bowl must exist by now. Without a judge the mouse can still be
    // dragged, but its touches count for nothing.
    engine::Object* bowl = engine::Find(Stage86Main::kName);
    stage86main = bowl ? bowl->GetComponent<Stage86Main>() : nullptr;
    if (!stage86main) engine::log::Warn("Stage86Com: no active '{}' judges", Stage86Main::kName);
}

void Stage86Com::OnMove() {
    Lock = true;
}

void Stage86Com::MoveEnd() {
    Lock = false;
}

void Stage86Com::Update() {
    if (!Lock) return;
    TakePointer(*this);
    FollowPointer(*gameObject(), camera.get());
}

void Stage86Com::OnTriggerEnter2D(engine::Collider2D* other) {
    // The bowl, the tableware, the trap and the other mice are ignored here.
    if (!IsNamed(other, Stage86Main::kRight) && !IsNamed(other, Stage86Main::kWrong)) return;
    // Ends the drag, so the mouse stops following a finger that is still down.
    Lock = false;
    if (stage86main) stage86main->num = Stage86Main::Wrong;
}

namespace {

constexpr engine::Vec2 kBowlAt{0, 160};
// The bowl judges what reaches its middle, well inside the mice sitting in it, so that food
// brought in touches a mouse first.
constexpr engine::Vec2 kBowlMiddle{130, 60};

struct Piece {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
};
// games2: the two foods and the tableware, dragged by Stage86.
constexpr std::array<Piece, 4> kPieces{{
    {Stage86Main::kRight, "Stage86/hua", {210, -150}},
    {Stage86Main::kWrong, "Stage86/z", {0, -400}},
    {"kuaizi", "Stage86/kuaizi", {-220, -410}},
    {"shaozi", "Stage86/shaozi", {220, -410}},
}};

engine::Image* AddDraggable(engine::Object* ui, const char* name, const char* sprite,
                            engine::Vec2 at) {
    engine::Image* image = kit::AddImage(ui, name, sprite, at);
    kit::AddBoxCollider(image->gameObject(), /*isTrigger=*/true);
    return image;
}

void BuildStage86(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.6f, 0});
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage86Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小明只吃花卷，放进碗里吧！", {0, 430}, kit::kHeadingSize);

    engine::Object* bowl =
        kit::AddImage(ui, Stage86Main::kName, "Stage86/wan", kBowlAt)->gameObject();
    kit::AddBoxCollider(bowl, /*isTrigger=*/true)->size = kBowlMiddle;
    auto* judge = frame.Add<Stage86Main>(bowl);

    engine::Object* trap = kit::AddImage(ui, "jiazi", "Stage86/jiazi", {-210, -150})->gameObject();
    kit::AddBoxCollider(trap, /*isTrigger=*/true);
    trap->AddComponent<S86Stage>();

    auto* dragger = frame.Add<Stage86>();
    // Each piece fills the games2 slot of the same index, so kPieces must not have more entries
    // than games2; both have four.
    for (size_t i = 0; i < kPieces.size(); ++i) {
        const Piece& piece = kPieces[i];
        engine::Image* image = AddDraggable(ui, piece.name, piece.sprite, piece.at);
        auto* trigger = image->gameObject()->AddComponent<engine::EventTrigger>();
        // The image travels with the listener, which is how the single dragger knows what was
        // pressed.
        trigger->On(engine::PointerEventKind::PointerDown)
            .AddListener(dragger, &Stage86::OnMove, image);
        trigger->Bind(engine::PointerEventKind::PointerUp, dragger, &Stage86::MoveEnd);
        judge->games2[i] = image->gameObject();
    }

    // The mice sit on top of one another in the bowl, over everything else.
    for (size_t i = 0; i < judge->games.size(); ++i) {
        engine::Object* mouse =
            AddDraggable(ui, S86Stage::kCaught, "Stage86/laoshu", kBowlAt)->gameObject();
        auto* com = frame.Add<Stage86Com>(mouse);
        auto* trigger = mouse->AddComponent<engine::EventTrigger>();
        trigger->Bind(engine::PointerEventKind::PointerDown, com, &Stage86Com::OnMove);
        trigger->Bind(engine::PointerEventKind::PointerUp, com, &Stage86Com::MoveEnd);
        judge->games[i] = mouse;
    }
}

}  // namespace

QT_REGISTER_STAGE(86, BuildStage86);

}  // namespace stages
