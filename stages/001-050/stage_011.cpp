/*
 * Simulates a pan balance whose weights are dragged on and tapped off. Each weight handles its own
 * pointer events and trigger contacts and moves itself between the shelf and a pan's slots; the
 * balance looks only at the resulting object tree, summing the names of the weights under both
 * pans every frame. Two pairs of numbers share the names liftnum and rightnum: the static pair
 * counts pieces and picks the next slot, while the stage's own pair holds summed weight and sets
 * the tilt. Slots must stay filled without gaps, so taking a weight off is followed by a
 * compaction.
 */
#include "stages/001-050/stage_011.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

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

constexpr const char* kLeftPan = "lifght";
constexpr const char* kRightPan = "right";

// A slot's first child goes down into the lowest free slot; weights keep their order.
void CompactSlots(const std::vector<engine::Ref<engine::RawImage>>& slots) {
    // Counts the slots already settled. With weights in slots 1 and 3, the first stays and raises
    // this to 1, the empty second is passed over, and the third's weight moves to index 1, the
    // second slot.
    size_t lowestFree = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::RawImage* slot = slots[i].get();
        if (!slot || slot->gameObject()->childCount() == 0) continue;
        if (lowestFree < i) {
            if (engine::RawImage* to = slots[lowestFree].get()) {
                engine::Object* weight = slot->gameObject()->GetChild(0);
                weight->SetParent(to->gameObject());
                weight->transform().SetLocalPosition({0, 0, 0});
            }
        }
        ++lowestFree;
    }
}

std::vector<engine::Ref<engine::RawImage>> SlotsOf(const char* panName) {
    std::vector<engine::Ref<engine::RawImage>> slots;
    slots.reserve(Stage11buttoncoment::kSlots);
    // Ropes, dish and weights are built as Image, so asking for RawImage picks out the slots. A
    // pan that isn't found gives an empty list.
    if (engine::Object* pan = engine::Find(panName))
        for (engine::RawImage* slot : pan->GetComponentsInChildren<engine::RawImage>())
            slots.emplace_back(slot);
    return slots;
}

bool IsSlotName(const std::string& name) {
    for (const char* prefix : {"pos", "rpos"})
        for (int i = 1; i <= Stage11buttoncoment::kSlots; ++i)
            if (name == prefix + std::to_string(i)) return true;
    return false;
}

}  // namespace

// One, not zero, because weight 1 is built straight into "pos1" without passing through TakeOnto;
// the next weight on the left then asks for "pos2".
int Stage11Moudel::liftnum = 1;
int Stage11Moudel::rightnum = 0;

void Stage11Moudel::Reset() {
    liftnum = 1;
    rightnum = 0;
}

// ---------------------------------------------------------------- the balance

Stage11::Stage11() {
    RegisterMethod("Succesd", &Stage11::Succesd);
}

void Stage11::Awake() {
    // The scene starts with weight "1" alone on the left pan, whatever a visit left midway
    // had put on the pans.
    Stage11Moudel::Reset();
}

void Stage11::Update() {
    if (!obj1 || !obj2 || !obj1_1 || !obj2_1 || !Pingll) return;
    // The pans are not children of the beam, so they are hung under its ends by position and stay
    // upright while it tilts. The ends are read before this frame's tilt is set, so the pans
    // follow it one frame later.
    const engine::Vec3 left = obj1_1->transform().position();
    const engine::Vec3 right = obj2_1->transform().position();
    obj1->transform().SetPosition({left.x, left.y - kLeftDrop, left.z});
    obj2->transform().SetPosition({right.x, right.y - kRightDrop, right.z});

    liftnum = WeightOn(*obj1);
    rightnum = WeightOn(*obj2);
    // A positive angle turns the beam anticlockwise, which lowers the left end. Equality also
    // covers 0 against 0: lifting weight 1 off the untouched scale levels the beam and meets the
    // pass condition below in the same frame.
    if (!Succes) {
        float tilt = 0;
        if (rightnum < liftnum) {
            tilt = kTilt;
        } else if (liftnum < rightnum) {
            tilt = -kTilt;
        } else {
            Succes = true;
        }
        Pingll->transform().SetLocalEulerAngles({0, 0, tilt});
    }
    // Lock keeps the announcement to one, since the pans can stay empty for many frames.
    if (Succes && Lock && liftnum == 0 && rightnum == 0) {
        Lock = false;
        AnnouncePass(*this, yes.get(), kPassDelay, "Succesd");
    }
}

int Stage11::WeightOn(const engine::Object& pan) {
    int sum = 0;
    // Stops short of the last child, the dish, whose "label" child would otherwise be read as a
    // weight. The two ropes come before the slots but have no children, so they add nothing.
    for (int i = 0; i + 1 < pan.childCount(); ++i) {
        const engine::Object* slot = pan.GetChild(i);
        for (int k = 0; k < slot->childCount(); ++k) {
            const std::string& name = slot->GetChild(k)->name();
            int weight = 0;
            auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), weight);
            // The whole name has to parse: "12a" gives 12 but stops before the end, so it is left
            // out of the sum.
            if (error != std::errc() || end != name.data() + name.size()) {
                // Warns once per stage object, as this runs for both pans every frame.
                if (!reportedBadName_)
                    engine::log::Warn("stage 11: '{}' on a pan is not a weight; counted as 0",
                                      name);
                reportedBadName_ = true;
                continue;
            }
            sum += weight;
        }
    }
    return sum;
}

void Stage11::Succesd() {
    PassReport(*this);
    Stage11Moudel::Reset();
}

// ---------------------------------------------------------------- a weight

Stage11buttoncoment::Stage11buttoncoment() {
    Zobjs.reserve(kSlots);
    Yobjs.reserve(kSlots);
}

void Stage11buttoncoment::Awake() {
    vars = transform().position();
    if (name() != "1") return;
    // Weight 1 begins in a slot, so a press must not drag it but a tap may remove it. Its shelf
    // place comes from onepos, which has to be set before this runs.
    over = false;
    up = true;
    if (onepos) {
        vars = onepos->transform().position();
    } else {
        engine::log::Warn("stage 11: weight 1 has no shelf place; it goes back where it starts");
    }
}

void Stage11buttoncoment::Update() {
    if (const engine::Object* holder = gameObject()->parent(); holder && IsSlotName(holder->name()))
        up = true;
}

void Stage11buttoncoment::FixedUpdate() {
    if (LOCCKK) drag.Step(*gameObject(), camera.get());
}

void Stage11buttoncoment::MoveAnimot() {
    // A weight on a pan has over false, so pressing it starts no drag and leaves the tap to
    // MoveStar.
    if (!over) return;
    drag.Press(camera.get());
    LOCCKK = true;
}

void Stage11buttoncoment::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsNamed(other, kLeftPan)) {
        TakeOnto(*other->gameObject(), Stage11Moudel::liftnum, "pos");
    } else if (IsNamed(other, kRightPan)) {
        TakeOnto(*other->gameObject(), Stage11Moudel::rightnum, "rpos");
    }
}

void Stage11buttoncoment::TakeOnto(engine::Object& pan, int& count, const char* slotPrefix) {
    // The number of weights already there picks the slot: with 2 on the left it is "pos3". With 5,
    // "pos6" doesn't exist, and the early return leaves the count and the drag untouched.
    engine::Object* slot = pan.FindChild(slotPrefix + std::to_string(count + 1));
    // A pan with every slot taken has no room: the weight stays in the finger.
    if (!slot || slot->childCount() > 0) return;
    // The drag ends here, even with the finger still down. Clearing over makes the later release
    // skip its return to the shelf in MoveOVer.
    LOCCKK = false;
    drag.Release();
    over = false;
    ++count;
    gameObject()->SetParent(slot);
    transform().SetLocalPosition({0, 0, 0});
}

void Stage11buttoncoment::MoveOVer() {
    LOCCKK = false;
    drag.Release();
    if (!over) return;
    transform().SetPosition(vars);
    Compact();
}

void Stage11buttoncoment::MoveStar() {
    if (!up) return;
    over = true;
    transform().SetPosition(vars);
    const engine::Object* slot = gameObject()->parent();
    // A weight on a pan sits two levels below it, inside a slot. For one on the shelf neither name
    // matches, so the counters stay as they are.
    const engine::Object* pan = slot ? slot->parent() : nullptr;
    const bool onLeft = pan && pan->name() == kLeftPan;
    const bool onRight = pan && pan->name() == kRightPan;
    // The counter and the compaction below belong together. With three on the left and the first
    // taken off, the count drops to 2 and the others move to "pos1" and "pos2", so the next weight
    // finds "pos3" free. With the gap left open, "pos3" would still be full and TakeOnto would
    // refuse the weight.
    if (onLeft) --Stage11Moudel::liftnum;
    if (onRight) --Stage11Moudel::rightnum;
    if ((onLeft || onRight) && parent) gameObject()->SetParent(parent.get());
    // After the weight has left its slot, so that the gap it leaves closes.
    Compact();
}

void Stage11buttoncoment::Compact() {
    Zobjs = SlotsOf(kLeftPan);
    Yobjs = SlotsOf(kRightPan);
    CompactSlots(Zobjs);
    CompactSlots(Yobjs);
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr float kBeamY = 200;
constexpr float kBeamHalf = 205;  // from the pivot to each end
constexpr float kShelfY = -380;
constexpr engine::Vec2 kPanSize{290, 210};
constexpr int kWeights = 6;

// Slots of a pan, in its own pixels: three at the bottom, two above.
constexpr std::array<engine::Vec2, Stage11buttoncoment::kSlots> kSlotAt{
    {{-92, -45}, {0, -45}, {92, -45}, {-46, 45}, {46, 45}}};

engine::Vec2 WeightSize(int weight) {
    const float side = 76 + 3.0f * static_cast<float>(weight);
    return {side, side};
}

void Decoration(engine::Image* image) {
    image->raycastTarget = false;
}

// A pan hanging from its hook, `hookDrop` pixels above its centre: its ropes, its five
// slots "pos1".."pos5" (or "rpos"...) and, last, the dish in front of the weights.
engine::Object* AddPan(engine::Object* parent, const std::string& name, const std::string& slot,
                       engine::Vec2 at, float hookDrop, const std::string& label) {
    engine::Object* pan = kit::AddGroup(parent, name, at, kPanSize);
    kit::AddBoxCollider(pan, /*isTrigger=*/true);
    const engine::Vec2 corner{135, -90};
    const engine::Vec2 hook{0, hookDrop};
    // Works out the right-hand rope; the left one mirrors it through sx. For a drop of 135 the
    // rope runs from (135, -90) to (0, 135), which is 135 across and 225 up, so it is about 262
    // long and leans about 31 degrees.
    const engine::Vec2 span = hook - corner;
    const float length = span.Length();
    const float angle = std::atan2(corner.x, span.y) * engine::kRad2Deg;
    for (int side : {-1, 1}) {
        const float sx = static_cast<float>(side);
        engine::Image* rope =
            kit::AddImage(pan, side < 0 ? "ropeL" : "ropeR", "Stage11/rope",
                          {sx * corner.x / 2, (corner.y + hook.y) / 2}, {5, length});
        rope->transform().SetLocalEulerAngles({0, 0, sx * angle});
        Decoration(rope);
    }
    for (int i = 0; i < Stage11buttoncoment::kSlots; ++i) {
        engine::Object* o = engine::Object::CreateUI(slot + std::to_string(i + 1), pan, {90, 90});
        o->transform().SetLocalPosition(kSlotAt[i]);
        auto* mark = o->AddComponent<engine::RawImage>();
        mark->SetColor({1, 1, 1, 0.18f});
        mark->raycastTarget = false;
    }
    // Must stay the pan's last child: WeightOn leaves out just that one, so a child added after it
    // would bring the dish's label into the count.
    engine::Image* dish = kit::AddImage(pan, "dish", "Stage11/dish", {0, -98}, {300, 26});
    Decoration(dish);
    kit::AddText(dish->gameObject(), "label", label, {0, -34}, kit::kSmallSize, kit::color::kInk,
                 {200, 40});
    return pan;
}

Stage11buttoncoment* AddWeight(engine::Object* parent, int weight, engine::Vec2 at) {
    const std::string name = std::to_string(weight);
    const std::string sprite = "Stage11/weight" + name;
    const engine::Vec2 size = WeightSize(weight);
    kit::Placeholder(sprite, {0.38f, 0.40f, 0.46f}, name, size);
    engine::Object* o = kit::AddImage(parent, name, sprite, at, size)->gameObject();
    kit::AddBoxCollider(o, /*isTrigger=*/true);
    auto* piece = o->AddComponent<Stage11buttoncoment>();
    auto* touch = o->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::EventTrigger::Kind::PointerDown, piece, &Stage11buttoncoment::MoveAnimot);
    touch->Bind(engine::EventTrigger::Kind::PointerUp, piece, &Stage11buttoncoment::MoveOVer);
    touch->Bind(engine::EventTrigger::Kind::PointerClick, piece, &Stage11buttoncoment::MoveStar);
    // The weight takes its own drags, so a drag that ends on it is never also a tap.
    touch->On(engine::EventTrigger::Kind::Drag);
    return piece;
}

void BuildStage11(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 3.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage11Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "怎样让天平平衡？", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage11/beam", {0.55f, 0.36f, 0.20f}, "", {470, 22}, "rect");
    kit::Placeholder("Stage11/pillar", {0.55f, 0.36f, 0.20f}, "", {28, 320}, "rect");
    kit::Placeholder("Stage11/base", {0.45f, 0.29f, 0.16f}, "", {220, 30});
    kit::Placeholder("Stage11/knob", {0.85f, 0.68f, 0.30f}, "", {40, 40}, "circle");
    kit::Placeholder("Stage11/rope", {0.45f, 0.40f, 0.35f}, "", {5, 240}, "rect");
    kit::Placeholder("Stage11/dish", {0.85f, 0.68f, 0.30f}, "", {300, 26});
    kit::Placeholder("Stage11/shelf", {0.62f, 0.44f, 0.28f}, "", {700, 26}, "rect");

    engine::Object* scale = kit::AddGroup(ui, "scale", {0, 0});
    Decoration(kit::AddImage(scale, "pillar", "Stage11/pillar", {0, kBeamY - 160}, {28, 320}));
    Decoration(kit::AddImage(scale, "base", "Stage11/base", {0, kBeamY - 325}, {220, 30}));
    engine::Image* beam = kit::AddImage(scale, "Pingll", "Stage11/beam", {0, kBeamY}, {470, 22});
    Decoration(beam);
    engine::Object* leftEnd = kit::AddGroup(beam->gameObject(), "obj1_1", {-kBeamHalf, 0}, {});
    engine::Object* rightEnd = kit::AddGroup(beam->gameObject(), "obj2_1", {kBeamHalf, 0}, {});
    Decoration(kit::AddImage(scale, "knob", "Stage11/knob", {0, kBeamY}, {40, 40}));
    // Turns stage units into canvas pixels at 100 to one, so 1.35 becomes 135 and the pans are
    // built where Update will hold them.
    const float leftDrop = Stage11::kLeftDrop * 100;
    const float rightDrop = Stage11::kRightDrop * 100;
    engine::Object* leftPan =
        AddPan(scale, kLeftPan, "pos", {-kBeamHalf, kBeamY - leftDrop}, leftDrop, "左盘");
    engine::Object* rightPan =
        AddPan(scale, kRightPan, "rpos", {kBeamHalf, kBeamY - rightDrop}, rightDrop, "右盘");

    auto* stage = frame.root->AddComponent<Stage11>();
    stage->obj1 = leftPan;
    stage->obj2 = rightPan;
    stage->obj1_1 = leftEnd;
    stage->obj2_1 = rightEnd;
    stage->Pingll = beam->gameObject();
    stage->yes = frame.tick;

    // The shelf: a place for each weight, heavier to the right; weight 1 starts on the left pan.
    engine::Object* shelf = kit::AddGroup(ui, "shelf", {0, kShelfY}, {720, 200});
    Decoration(kit::AddImage(shelf, "board", "Stage11/shelf", {0, -53}, {700, 26}));
    kit::AddText(shelf, "label", "砝码架", {0, -95}, kit::kSmallSize);
    auto shelfPlace = [](int weight) {
        // Places run in steps of 110 from -275 for weight 1 to 275 for weight 6. The board's top
        // edge is at -53 + 13 = -40, and adding half the height makes every size stand on it.
        return engine::Vec2{-275 + 110.0f * static_cast<float>(weight - 1),
                            -40 + WeightSize(weight).y / 2};
    };
    engine::Object* onepos = kit::AddGroup(shelf, "onepos", shelfPlace(1), WeightSize(1));
    for (int weight = 1; weight <= kWeights; ++weight) {
        // Needs the left pan built already: weight 1 goes to the centre of its first slot, the
        // others onto the shelf.
        engine::Object* holder = weight == 1 ? leftPan->FindChild("pos1") : shelf;
        engine::Vec2 at = weight == 1 ? engine::Vec2{} : shelfPlace(weight);
        Stage11buttoncoment* piece = AddWeight(holder, weight, at);
        piece->onepos = onepos;
        piece->parent = shelf;
        piece->camera = frame.camera;
    }
}

}  // namespace

QT_REGISTER_STAGE(11, BuildStage11);

}  // namespace stages
