/*
 * Lets the player drag four items, of which one passes on touching the old man. A single stage on
 * the right item moves whichever item is dragged, while each wrong item carries a small component
 * that sends it home on contact. The pass happens at the touch itself, without waiting for the
 * release. The end of the drag then only decides whether the right item goes back.
 */
#include "stages/051-100/stage_057.h"

namespace stages {

namespace {
// Names the old man's object in the builder and is what both trigger handlers look for, so the two
// cannot drift apart.
constexpr const char* kTarget = "daye";
}  // namespace

void Stage57::Start() {
    vect.Remember(*gameObject());
}

void Stage57::OnMove(engine::Button* button) {
    // Every item's drag comes through here, so once Lock is false none of them moves.
    if (!Lock || !button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

void Stage57::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsNamed(other, kTarget)) return;
    // Remembered so that ENd, which runs when the drag ends, leaves the item where it was snapped.
    col = other;
    PassVerdict();
    Lock = false;
    SnapTo(*gameObject(), *other->gameObject());
    // Child 0 is the label; the picture to reveal is child 1, hence the test for more than one
    // child.
    if (gameObject()->childCount() > 1) gameObject()->GetChild(1)->SetActive(true);
}

void Stage57::ENd() {
    if (!col) vect.Return(*gameObject());
}

void Sta57::Start() {
    vect.Remember(*gameObject());
}

void Sta57::OnTriggerEnter2D(engine::Collider2D* other) {
    // No verdict is given here, so a wrong item costs no wrong try.
    if (IsNamed(other, kTarget)) vect.Return(*gameObject());
}

namespace {

struct Item {
    const char* name;
    const char* label;
    const char* sprite;
    float x;
};

constexpr std::array<Item, 4> kItems{{
    {"chabei", "茶杯", "Stage57/chabei", -255},
    {"yanjing", "老花镜", "Stage57/yanjing", -85},
    {"guaizhang", "拐杖", "Stage57/guaizhang", 85},
    {"maozi", "帽子", "Stage57/maozi", 255},
}};
// An index into kItems, here "yanjing"; it has to follow that entry if the table is reordered.
constexpr size_t kRightItem = 1;
constexpr float kItemY = -360;

// A movable item: a button whose first child is its label, with a trigger collider.
engine::Button* AddItem(engine::Object* ui, const Item& item) {
    const engine::Vec2 size = kit::SpriteSize(item.sprite);
    engine::Button* button =
        kit::AddButton(ui, item.name, item.label, {item.x, kItemY}, size, item.sprite);
    kit::LabelOf(button)->fontSize = kit::kBodySize;
    kit::AddBoxCollider(button->gameObject(), /*isTrigger=*/true);
    return button;
}

void BuildStage57(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage57Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "大爷看不清报纸，帮帮他！", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "把下面的东西拖给大爷", {0, 360}, kit::kSmallSize);

    engine::Object* daye =
        kit::AddDecoration(ui, kTarget, "Stage57/daye", {-70, 150})->gameObject();
    kit::AddBoxCollider(daye);
    kit::AddDecoration(ui, "baozhi", "Stage57/baozhi", {170, 90});

    std::vector<engine::Button*> items;
    for (const Item& item : kItems) items.push_back(AddItem(ui, item));
    // AddItem has already made the label, so the picture added next becomes child 1, the one the
    // pass reveals.
    engine::Object* right = items[kRightItem]->gameObject();
    // Its second child, shown once the glasses sit on the old man.
    kit::AddDecoration(right, "kanqing", "Stage57/kanqing", {0, 150})
        ->gameObject()
        ->SetActive(false);

    // The stage sits on the right item and takes the drags of every item.
    auto* stage = frame.Add<Stage57>(right);
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Object* o = items[i]->gameObject();
        auto* trigger = o->AddComponent<engine::EventTrigger>();
        trigger->On(engine::PointerEventKind::Drag).AddListener(stage, &Stage57::OnMove, items[i]);
        // Only the right item reacts to the end of a drag; a wrong one dropped away from the old
        // man stays where it is left.
        if (i == kRightItem) {
            trigger->Bind(engine::PointerEventKind::EndDrag, stage, &Stage57::ENd);
        } else {
            o->AddComponent<Sta57>();
        }
    }

    engine::Object* marks = kit::AddCanvas("Stage57Marks", kit::kOrderMarks);
    stage->image1 = kit::AddDecoration(marks, "image1", "Stage/tick", {0, -120});
    stage->image1->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(57, BuildStage57);

}  // namespace stages
