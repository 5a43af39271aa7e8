#include "stages/051-100/stage_089.h"

namespace stages {

void Stage89::Start() {
    vector.Remember(*gameObject());
}

void Stage89::OnTriggerEnter2D(engine::Collider2D* other) {
    col.Enter(other);
}

void Stage89::OnTriggerExit2D(engine::Collider2D* other) {
    // The engine ends an object's contact with its own parent, but the card still lies in the
    // slot that holds it: that contact ends only when a drag takes the card off the slot.
    if (InSlot(other)) return;
    col.Exit(other);
}

void Stage89::OnMove() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage89::MoveEnd() {
    // The engine reports nothing more between the card and the slot holding it (see
    // OnTriggerExit2D): a drag that took the card off that slot has ended their contact.
    if (InSlot(col.collider()) && !StillOver(col.collider())) col.Clear();
    engine::Collider2D* slot = col.collider();
    if (!slot) {
        vector.Return(*gameObject());
        return;
    }
    SnapTo(*gameObject(), *slot->gameObject());
    gameObject()->SetParent(slot->gameObject(), /*worldPositionStays=*/true);
}

void Stage89::Clike(engine::Image* slot) {
    if (!slot) return;
    if (slot->gameObject()->childCount() > 0) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage89::Clike1() {
    if (!col.collider()) return;
    const engine::Object* holder = gameObject()->parent();
    if (holder && holder->name() == kRightSlot) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage89::ResetAfterWrong() {
    vector.Return(*gameObject());
    const engine::Object* holder = gameObject()->parent();
    engine::Collider2D* slot = col.collider();
    if (holder && holder->name() == kRightSlot && slot)
        gameObject()->SetParent(slot->gameObject()->parent(), /*worldPositionStays=*/true);
    col.Clear();
}

bool Stage89::InSlot(const engine::Collider2D* slot) const {
    return slot && slot->gameObject() == gameObject()->parent();
}

bool Stage89::StillOver(const engine::Collider2D* slot) const {
    const auto* own = gameObject()->GetComponent<engine::Collider2D>();
    if (!own) return false;
    const engine::Rect a = own->bounds();
    const engine::Rect b = slot->bounds();
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

namespace {

constexpr float kRowY = 150;
constexpr float kCellStep = 130;

void BuildStage89(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -0.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage89Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "数字卡该放进哪一格？", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "放好以后，再点一下它。", {0, 360}, kit::kBodySize);

    engine::Object* row = kit::AddGroup(ui, "row", {0, kRowY}, {720, 140});
    std::vector<engine::Button*> slots;
    for (int n = 1; n <= 5; ++n) {
        const engine::Vec2 at{kCellStep * static_cast<float>(n - 3), 0};
        const std::string name = std::to_string(n);
        if (n % 2 == 0) {
            engine::Object* number =
                kit::AddDecoration(row, "num" + name, "Stage89/shuzi", at)->gameObject();
            kit::AddText(number, "Text", name, {}, kit::kTitleSize);
            continue;
        }
        // A gap is an empty box of its own: nothing lies in it but the card.
        engine::Object* slot = kit::AddImage(row, name, "Stage89/kong", at)->gameObject();
        kit::AddBoxCollider(slot, /*isTrigger=*/true);
        slots.push_back(slot->AddComponent<engine::Button>());
    }

    // The card belongs to the row, below its cells.
    engine::Object* card = kit::AddImage(row, "piece", "Stage89/ka", {0, -400})->gameObject();
    kit::AddText(card, "Text", "1", {}, kit::kTitleSize, kit::color::kLight);
    kit::AddBoxCollider(card, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage89>(card);
    auto* trigger = card->AddComponent<engine::EventTrigger>();
    trigger->Bind(engine::PointerEventKind::Drag, stage, &Stage89::OnMove);
    trigger->Bind(engine::PointerEventKind::EndDrag, stage, &Stage89::MoveEnd);
    card->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage89::Clike1);
    for (engine::Button* slot : slots)
        slot->onClick.AddListener(stage, &Stage89::Clike,
                                  slot->gameObject()->GetComponent<engine::Image>());
}

}  // namespace

QT_REGISTER_STAGE(89, BuildStage89);

}  // namespace stages
