/*
 * Lets the player drag four items onto a person and judges the contact by the item's name. A wrong
 * item goes back to the position Start recorded; the bag passes, becomes the person's child and
 * sets the static move flag. From then on Update walks the person and her picture along x, while
 * pifu1 and pifu2 take turns changing the picture. The flag outlives a visit, so it is cleared at
 * the start, after the pass and on a process reset.
 */
#include "stages/001-050/stage_023.h"

namespace stages {

void Stage23comment::Awake() {
    vars = transform().position();
}

void Stage23comment::Moved() {
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

Stage23::Stage23() {
    // Invoke is given these names as strings, so the spelling here must match the one in TakeBag,
    // pifu1 and pifu2.
    RegisterMethod("pifu1", &Stage23::pifu1);
    RegisterMethod("pifu2", &Stage23::pifu2);
}

void Stage23::Start() {
    // A visit left between the bag's drop and the pass leaves the walk on; this visit's person
    // stands until her own bag arrives.
    Stage23Move::move = false;
    // Recorded before the player drags anything, because OnTriggerEnter2D uses these as the places
    // to send wrong items back to.
    if (obj1) startPos1 = obj1->transform().position();
    if (obj2) startPos2 = obj2->transform().position();
    if (obj3) startPos3 = obj3->transform().position();
}

void Stage23::Update() {
    if (!Stage23Move::move) return;
    // Scaled by the frame time to keep the speed independent of the frame rate: a frame of 0.02
    // seconds moves her 3 * 0.02 = 0.06 units.
    const float step = kWalkSpeed * static_cast<float>(engine::GetTime().deltaTime);
    transform().Translate({step, 0, 0});
    // The picture is a sibling of the person, not her child, so it needs the same step or it would
    // stay behind. The bag needs no line here, since TakeBag makes it her child.
    if (image) image->transform().Translate({step, 0, 0});
}

void Stage23::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Object& item = *other->gameObject();
    if (IsNamed(other, "bao")) {
        TakeBag(item);
    } else if (IsNamed(other, "money")) {
        WrongVerdict();
        item.transform().SetPosition(startPos1);
    } else if (IsNamed(other, "car")) {
        // Announced directly in order to pass kCarDelay, 0.8, in place of the delay of 1 in
        // kVerdicts.
        AnnounceWrong(*this, image2.get(), kCarDelay, kVerdicts.wrong);
        item.transform().SetPosition(startPos3);
    } else if (IsNamed(other, "zuan")) {
        WrongVerdict();
        item.transform().SetPosition(startPos2);
    }
}

void Stage23::TakeBag(engine::Object& bag) {
    PassVerdict();
    bag.SetParent(gameObject(), true);
    Stage23Move::move = true;
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage23/an1"));
    Invoke("pifu1", kStepSeconds);
}

// Schedules pifu2, which schedules this method again, so the walk goes on without a loop. From the
// bag's arrival the picture is an1 at 0 seconds, an2 at 0.2, an3 at 0.4 and an2 again at 0.6; an1
// does not come back.
void Stage23::pifu1() {
    Invoke("pifu2", kStepSeconds);
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage23/an2"));
}

void Stage23::pifu2() {
    Invoke("pifu1", kStepSeconds);
    if (image) image->SetOverrideSprite(kit::LoadSprite("Stage23/an3"));
}

namespace {

struct Item {
    const char* name;
    const char* sprite;
    float x;
    engine::Ref<engine::Object> Stage23::*field;  // where the person keeps it; none for the bag
};

const std::array<Item, 4> kItems{{
    {"money", "Stage23/money", -255, &Stage23::obj1},
    {"zuan", "Stage23/zuan", -85, &Stage23::obj2},
    {"bao", "Stage23/bao", 85, nullptr},
    {"car", "Stage23/car", 255, &Stage23::obj3},
}};

void BuildStage23(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {1.6f, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage23Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "她要出门了，该拎上什么？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "door", "Stage23/door", {230, 110});
    // The picture before the person, so that a bag she takes is drawn over her.
    constexpr engine::Vec2 kPersonAt{-120, 110};
    engine::Image* picture = kit::AddDecoration(ui, "image", "Stage23/girl", kPersonAt);
    engine::Object* person =
        kit::AddGroup(ui, "person", kPersonAt, kit::SpriteSize("Stage23/girl"));
    kit::AddBoxCollider(person, /*isTrigger=*/true);

    // The stage sits on the person because hers is the trigger the items enter, and because Update
    // moves its own transform.
    auto* stage = frame.Add<Stage23>(person);
    stage->image = picture;
    for (const Item& it : kItems) {
        engine::Object* item = kit::AddImage(ui, it.name, it.sprite, {it.x, -390})->gameObject();
        kit::AddBoxCollider(item);
        auto* drag = item->AddComponent<Stage23comment>();
        drag->camera = frame.camera;
        item->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::Drag, drag,
                                                         &Stage23comment::Moved);
        // The bag's null pointer skips this; it needs no way back, since touching her with it
        // passes.
        if (it.field) stage->*it.field = item;
    }
}

}  // namespace

QT_REGISTER_STAGE(23, BuildStage23);
QT_REGISTER_PROCESS_RESET([] { Stage23Move::move = false; });

}  // namespace stages
