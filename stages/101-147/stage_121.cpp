/*
 * Lets three numbered pieces be dragged onto targets of the same name and passes when all are
 * placed. Each piece has its own Stage121 with its own drag state and flags; the count is shared
 * through the one Stage121M on "bg". A press starts the drag, Update moves the piece while it is
 * held, and the release either places it or sends it home.
 */
#include "stages/101-147/stage_121.h"

namespace stages {

namespace {

constexpr std::array<const char*, Stage121::kPieces> kNames{"1", "2", "3"};

}  // namespace

void Stage121::Start() {
    engine::Object* bg = engine::Find("bg");
    stage121M = bg ? bg->GetComponent<Stage121M>() : nullptr;
    if (!stage121M) engine::log::Warn("Stage121: no active 'bg' with the stage's counter");
    home.Remember(*gameObject());
}

void Stage121::OnMove() {
    drag.Press(camera.get());
    Lock = true;
}

// Lock follows the finger, while Lock1 is cleared for good by Place, so pressing a placed piece
// again does not move it.
void Stage121::Update() {
    if (Lock && Lock1) drag.Step(*gameObject(), camera.get());
}

// Both the piece's name and the contact's must be the same entry of kNames: piece "2" released
// over target "3" gives false, and so does a release with no contact.
bool Stage121::OnOwnTarget() const {
    for (const char* name : kNames)
        if (gameObject()->name() == name && col.Holds(name)) return true;
    return false;
}

void Stage121::MoveEnd() {
    Lock = false;
    drag.Release();
    if (OnOwnTarget()) {
        Place();
        return;
    }
    if (!Lock2) return;  // a placed piece stays
    // Forgets the old contact before the piece goes home, so that it can't count towards the next
    // release.
    col.Clear();
    home.Return(*gameObject());
}

void Stage121::Place() {
    Lock1 = false;
    Lock2 = false;
    // Without the counter the piece still snaps into place, but no pass can follow.
    if (stage121M) stage121M->num += 1;
    // Needs the contact that was just matched, which is why col is cleared at the very end.
    SnapTo(*gameObject(), *col.collider()->gameObject());
    if (gameObject()->name() == kExtraPiece && game) game->SetActive(true);
    if (stage121M && stage121M->num >= kPieces) PassVerdict();
    col.Clear();
}

// ---- the scene

namespace {

// Canvas pixels. The targets, named like the pieces, stand in another order.
constexpr std::array<engine::Vec2, Stage121::kPieces> kPiecesAt{{{-220, -330}, {0, -330}, {220, -330}}};
// Index i belongs to kNames[i], so target "1" is on the right, "2" on the left and "3" in the
// middle. Moving target "2" means moving kDuckAt too.
constexpr std::array<engine::Vec2, Stage121::kPieces> kTargetsAt{{{200, 100}, {-200, 100}, {0, 100}}};
constexpr std::array<const char*, Stage121::kPieces> kTargetLabels{"一", "二", "三"};
constexpr engine::Vec2 kDuckAt{-200, 260};  // over target "2"

void AddTargets(engine::Object* ui) {
    engine::Object* targets = kit::AddGroup(ui, "targets");
    for (size_t i = 0; i < kNames.size(); ++i) {
        engine::Object* target =
            kit::AddDecoration(targets, kNames[i], "Stage121/ge", kTargetsAt[i])->gameObject();
        kit::AddText(target, "Text", kTargetLabels[i], {}, kit::kTitleSize)->raycastTarget = false;
        kit::AddBoxCollider(target, /*isTrigger=*/true);
    }
}

void AddPieces(engine::Object* ui, const StageFrame& frame, engine::Object* duck) {
    engine::Object* pieces = kit::AddGroup(ui, "pieces");
    for (size_t i = 0; i < kNames.size(); ++i) {
        engine::Object* piece =
            kit::AddImage(pieces, kNames[i], "Stage121/kuai", kPiecesAt[i])->gameObject();
        // The digit takes no pointer hits, which leaves them to the piece's image.
        kit::AddText(piece, "Text", kNames[i], {}, kit::kTitleSize)->raycastTarget = false;
        kit::AddBoxCollider(piece, /*isTrigger=*/true);
        auto* stage = frame.Add<Stage121>(piece);
        stage->game = duck;
        auto* touch = piece->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage121::OnMove);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage121::MoveEnd);
    }
}

void BuildStage121(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -1.2f, 0}, MarkKind::Image);
    // The counter is added before the pieces because each of them looks it up in Start.
    frame.Add<Stage121M>();
    engine::Object* ui = kit::AddCanvas("Stage121Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把数字放进对应的格子", {0, 430}, kit::kHeadingSize);
    AddTargets(ui);
    engine::Object* duck = kit::AddDecoration(ui, "yazi", "Stage121/yazi", kDuckAt)->gameObject();
    duck->SetActive(false);
    AddPieces(ui, frame, duck);
}

}  // namespace

QT_REGISTER_STAGE(121, BuildStage121);

}  // namespace stages
