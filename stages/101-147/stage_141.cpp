/*
 * Lets two pieces be dragged onto two places and passes once both lie correctly and both buttons
 * are held. Each Stage141 finds the shared Stage141Main in Start and writes its drag flag and
 * placement result there. The main component accepts confirmations only while no piece is being
 * dragged, and its Update polls them for the pass. Object names decide the roles, both of the
 * piece and of the place it is laid on.
 */
#include "stages/101-147/stage_141.h"

namespace stages {

namespace {

// Canvas pixels. The places are side by side; on each, the cat lies left and the fish right.
constexpr engine::Vec2 kFishTankAt{-180, 140};
constexpr engine::Vec2 kCatBedAt{180, 140};
constexpr float kPieceOffset = 75;
// These are local positions for Place: the cat goes to x -255 or 105, the fish to -105 or 255, so
// the two never share a spot.
constexpr engine::Vec3 kCatInTank{kFishTankAt.x - kPieceOffset, kFishTankAt.y, 0};
constexpr engine::Vec3 kCatInBed{kCatBedAt.x - kPieceOffset, kCatBedAt.y, 0};
constexpr engine::Vec3 kFishInTank{kFishTankAt.x + kPieceOffset, kFishTankAt.y, 0};
constexpr engine::Vec3 kFishInBed{kCatBedAt.x + kPieceOffset, kCatBedAt.y, 0};

Stage141* PieceNamed(const char* name) {
    engine::Object* piece = engine::Find(name);
    return piece ? piece->GetComponent<Stage141>() : nullptr;
}

}  // namespace

// ---- a piece

void Stage141::Start() {
    // If the lookup fails, the press, drag and release handlers return early and the piece stays
    // where it is.
    engine::Object* bg = engine::Find(kRoot);
    stage141Main = bg ? bg->GetComponent<Stage141Main>() : nullptr;
    if (!stage141Main)
        engine::log::Error("stage 141: no \"{}\" for piece '{}'; it cannot be moved", kRoot,
                           gameObject()->name());
    vect = transform().position();
}

bool Stage141::IsFirst() const {
    return gameObject()->name() == kFirst;
}

// Dereferences stage141Main, so callers must have checked it first.
bool& Stage141::Flag() const {
    return IsFirst() ? stage141Main->Lock1 : stage141Main->Lock2;
}

void Stage141::MoveStar() {
    if (!stage141Main || !stage141Main->Lock) return;
    drag_.Press(camera.get());
    vect1 = drag_.vect1;
    Stage141Main& main = *stage141Main;
    if (IsFirst()) {
        // A piece can be picked up only while the other is not being dragged and it is not yet on
        // its own place; otherwise the flag stays down and Update ignores the movement.
        if (!main.Lock2 && main.num1 == 0) main.Lock1 = true;
    } else {
        if (!main.Lock1 && main.num2 == 0) main.Lock2 = true;
    }
}

void Stage141::Update() {
    // The null test has to come before Flag(), which reads through the pointer.
    if (!stage141Main || !Flag() || !stage141Main->Lock) return;
    drag_.Step(*gameObject(), camera.get());
    vect1 = drag_.vect1;
}

// Only the places count: the other piece, dragged across this one, is no place to lie on.
bool Stage141::IsPlace(const engine::Collider2D* other) {
    return other && !other->gameObject()->GetComponent<Stage141>();
}

void Stage141::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsPlace(other)) col = other;
}

void Stage141::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsPlace(other)) col = nullptr;
}

void Stage141::MoveEnd() {
    if (!stage141Main || !stage141Main->Lock) return;
    // The flag is lowered whatever the outcome, because a flag left up would block the other piece
    // and both confirm buttons.
    Flag() = false;
    drag_.Release();
    engine::Collider2D* place = col.get();
    if (!place) {
        // Released away from a place, the piece returns to its world start and counts as not
        // placed.
        transform().SetPosition(vect);
        (IsFirst() ? stage141Main->num1 : stage141Main->num2) = 0;
        return;
    }
    // A place with another name is treated as the cat's bed. The cat therefore scores 1 outside
    // the tank and the fish scores 1 inside it.
    const bool inTank = place->gameObject()->name() == kFishTank;
    if (IsFirst()) {
        Place(inTank ? kCatInTank : kCatInBed, inTank ? 0 : 1);
    } else {
        Place(inTank ? kFishInTank : kFishInBed, inTank ? 1 : 0);
    }
}

void Stage141::Place(engine::Vec3 local, int placed) {
    // A piece laid on the wrong place gets 0, so MoveStar will let it be picked up again.
    transform().SetLocalPosition(local);
    (IsFirst() ? stage141Main->num1 : stage141Main->num2) = placed;
}

// ---- the main component

void Stage141Main::Start() {
    Lock1 = Lock2 = false;
    Lock = true;
    if (wei1) vect1 = wei1->transform().position();
    if (wei2) vect2 = wei2->transform().position();
}

void Stage141Main::Update() {
    // Holding the first button sets num3 to 1; if the second sets num4 before the first is
    // released, the next Update passes.
    if (num3 > 0 && num4 > 0 && Lock) {
        Lock = false;
        PassVerdict();
    }
}

void Stage141Main::Enter1() {
    // A press before the piece is in place confirms nothing, yet its release still reaches
    // Unconfirm.
    if (Open() && num1 > 0) num3 = 1;
}

void Stage141Main::Enter2() {
    if (Open() && num2 > 0) num4 = 1;
}

void Stage141Main::EnterEnd1() {
    Unconfirm(num3);
}

void Stage141Main::EnterEnd2() {
    Unconfirm(num4);
}

void Stage141Main::Unconfirm(int& confirmation) {
    // After a pass Lock is down, so letting the held buttons go does not count as a wrong try.
    if (!Open()) return;
    Lock = false;
    confirmation = 0;
    WrongVerdict();
}

// The drag ended is the one of the piece whose flag is set.
bool Stage141Main::EndDrag() {
    if (!Lock1 && !Lock2) return false;
    // At most one flag is up, because MoveStar refuses a second drag, so Lock1 alone tells which
    // piece to end.
    if (Stage141* piece = PieceNamed(Lock1 ? Stage141::kFirst : Stage141::kSecond)) {
        piece->MoveEnd();
    } else {
        // With no piece to end the drag, the flags are cleared here so that Open() does not stay
        // false.
        Lock1 = Lock2 = false;
    }
    return true;
}

void Stage141Main::EnterEnd11() {
    // A release that ended a drag is used up by it and is not judged as a button let go.
    if (!EndDrag()) EnterEnd1();
}

void Stage141Main::EnterEnd22() {
    if (!EndDrag()) EnterEnd2();
}

void Stage141Main::ResetAfterWrong() {
    // The placements must be cleared along with the positions, or MoveStar would refuse to move
    // pieces that are back at the start.
    num1 = num2 = num3 = num4 = 0;
    if (wei1) wei1->transform().SetPosition(vect1);
    if (wei2) wei2->transform().SetPosition(vect2);
    Lock = true;
}

namespace {

// The name given here decides whether the component acts as the cat or the fish, so it must be
// kFirst or kSecond.
engine::Object* AddPiece(engine::Object* ui, const char* name, const std::string& sprite,
                         engine::Vec2 at, const StageFrame& frame) {
    engine::Object* piece = kit::AddImage(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(piece, true);
    auto* com = frame.Add<Stage141>(piece);
    auto* touch = piece->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, com, &Stage141::MoveStar);
    touch->Bind(engine::PointerEventKind::PointerUp, com, &Stage141::MoveEnd);
    return piece;
}

void AddConfirm(engine::Object* ui, const std::string& name, engine::Vec2 at, Stage141Main* main,
                void (Stage141Main::*press)(), void (Stage141Main::*release)()) {
    engine::Object* button = kit::AddButton(ui, name, "按住", at)->gameObject();
    // Holding needs separate press and release events, so the button's handlers are bound through
    // an EventTrigger.
    auto* touch = button->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, main, press);
    touch->Bind(engine::PointerEventKind::PointerUp, main, release);
}

void BuildStage141(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage141Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "送小猫和小鱼回家，再同时按住两个按钮。", {0, 430},
                 kit::kHeadingSize);

    // The trigger colliders let the pieces notice the places, and this name is the one MoveEnd
    // compares to recognise the tank.
    kit::AddBoxCollider(kit::AddDecoration(ui, Stage141::kFishTank, "Stage141/yugang",
                                           kFishTankAt)->gameObject(), true);
    kit::AddBoxCollider(kit::AddDecoration(ui, "maowo", "Stage141/maowo", kCatBedAt)
                            ->gameObject(), true);

    auto* main = frame.Add<Stage141Main>();
    // wei1 must be the piece named kFirst, since num1, Lock1 and the saved vect1 all belong to it.
    main->wei1 = AddPiece(ui, Stage141::kFirst, "Stage141/xiaomao", {-150, -200}, frame);
    main->wei2 = AddPiece(ui, Stage141::kSecond, "Stage141/xiaoyu", {150, -200}, frame);

    AddConfirm(ui, "anniu1", {-170, -470}, main, &Stage141Main::Enter1, &Stage141Main::EnterEnd11);
    AddConfirm(ui, "anniu2", {170, -470}, main, &Stage141Main::Enter2, &Stage141Main::EnterEnd22);
}

}  // namespace

QT_REGISTER_STAGE(141, BuildStage141);

}  // namespace stages
