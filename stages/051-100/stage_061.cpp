#include "stages/051-100/stage_061.h"

#include <fmt/format.h>

namespace stages {

// ---------------------------------------------------------------- the budget

void Stage61::Start() {
    if (obj1) vec1 = obj1->transform().position();
    if (obj2) vec2 = obj2->transform().position();
    if (obj3) vec3 = obj3->transform().position();
    num1 = 3;
}

void Stage61::Update() {
    if (Num != num1) {
        Show(Num);
        num1 = Num;
    }
    if (Num <= 0 && Lock) {
        Lock = false;
        WrongVerdict();
    }
}

void Stage61::EndMove(const std::string& name) {
    if (name == "ding") PassVerdict();
}

void Stage61::ResetAfterWrong() {
    Num = 3;
    Show(Num);
    engine::Object* bg = engine::Find("bg");
    if (!bg) engine::log::Warn("Stage61: no active 'bg'; the pieces stay in their parents");
    const std::array<std::pair<engine::Object*, engine::Vec3>, 3> pieces{
        {{obj1.get(), vec1}, {obj2.get(), vec2}, {obj3.get(), vec3}}};
    for (const auto& [piece, home] : pieces) {
        if (!piece) continue;
        if (bg) piece->SetParent(bg, true);
        piece->transform().SetPosition(home);
        if (auto* main = piece->GetComponent<Stage61Main>()) main->Lock = true;
    }
    Lock = true;
}

void Stage61::Show(int operations) {
    if (text) text->text = fmt::format("操作次数：{}", operations);
}

// ---------------------------------------------------------------- a piece

void Stage61Main::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Lock || !other) return;
    engine::log::Info("Stage61Main: '{}' touches '{}'", name(), other->gameObject()->name());
    col.Enter(other);
}

void Stage61Main::OnMove() {
    if (!Lock) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage61Main::MoveEnd() {
    // A release touching nothing is a spent operation and nothing else.
    if (engine::Collider2D* target = col.collider(); target && col.Holds(ColName)) {
        engine::log::Info("Stage61Main: '{}' snaps into '{}'", name(), ColName);
        gameObject()->SetParent(target->gameObject(), true);
        transform().SetLocalPosition(Vec);
        SpendOperation();
        Lock = false;
        col.Clear();
    } else if (Stage61* budget = Budget();
               name() == "ding" && col.Holds("fangzi") && budget && budget->Num > 1) {
        Lock = false;
        col.Clear();
        transform().SetLocalPosition(kRoofOnHouse);
        budget->EndMove("ding");
    }
    if (Lock) SpendOperation();
}

Stage61* Stage61Main::Budget() const {
    Stage61* budget = Sta ? Sta->GetComponent<Stage61>() : nullptr;
    if (!budget) engine::log::Warn("Stage61Main '{}': no budget to spend from", name());
    return budget;
}

void Stage61Main::SpendOperation() const {
    if (Stage61* budget = Budget()) --budget->Num;
}

// ---------------------------------------------------------------- the scene

namespace {

// Canvas pixels from the screen's centre. The pieces lie in "bg", whose origin is the screen's
// bottom-left corner, so the roof's place on the house is (124, 711) there.
constexpr engine::Vec2 kBgOrigin{-360, -640};
constexpr engine::Vec2 kHouseAt{-236, -100};
constexpr engine::Vec2 kRoofSlotAt{kBgOrigin.x + Stage61Main::kRoofOnHouse.x,
                                   kBgOrigin.y + Stage61Main::kRoofOnHouse.y};
// The house catches contacts on its walls only, below a gap under the roof's place, and the
// roof only near the finger: a roof laid on the walls touches neither the roof's place nor the
// door or the window, and one carried from the roof's place down onto the walls leaves the
// first before it touches the second.
constexpr engine::Vec2 kWalls{210, 180};
constexpr engine::Vec2 kWallsOffset{0, -20};
constexpr engine::Vec2 kRoofGrip{40, 20};

struct Piece {
    const char* name;
    const char* sprite;
    engine::Vec2 pileAt;  // canvas pixels
    const char* target;
    engine::Vec3 inTarget;  // local, in the target's pixels
    engine::Ref<engine::Object> Stage61::*field;
};

const std::array<Piece, 3> kPieces{{
    {"ding", "Stage61/ding", {200, 170}, "wuding", {0, 0, 0}, &Stage61::obj1},
    {"men", "Stage61/men", {200, -150}, "fangzi", {55, -60, 0}, &Stage61::obj2},
    {"chuang", "Stage61/chuang", {200, -60}, "fangzi", {-60, 45, 0}, &Stage61::obj3},
}};

engine::Vec2 InBg(engine::Vec2 canvas) {
    return canvas - kBgOrigin;
}

void BuildStage61(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.8f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage61Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "只能操作3次，把房子盖好！", {0, 430}, kit::kHeadingSize);
    engine::Text* budgetText = kit::AddText(ui, "text", "操作次数：3", {0, 350}, kit::kBodySize);

    // The stage root spans the screen with its origin at the bottom-left corner.
    engine::Object* bg = frame.root;
    bg->SetParent(ui, false);
    bg->transform().MakeRect();
    bg->transform().SetSizeDelta(kit::kFullScreen);
    bg->transform().SetPivot({0, 0});

    kit::AddDecoration(bg, "dimian", "Stage61/dimian", InBg({0, -225}));
    engine::Object* house = kit::AddImage(bg, "fangzi", "Stage61/fangzi", InBg(kHouseAt))
                                ->gameObject();
    auto* walls = kit::AddBoxCollider(house, /*isTrigger=*/true);
    walls->size = kWalls;
    walls->offset = kWallsOffset;
    engine::Object* roofSlot =
        kit::AddImage(bg, "wuding", "Stage61/wuding", InBg(kRoofSlotAt))->gameObject();
    kit::AddBoxCollider(roofSlot, /*isTrigger=*/true);
    for (const Piece& p : kPieces) {
        if (std::string_view(p.target) != "fangzi") continue;
        kit::AddDecoration(house, std::string(p.name) + "Kuang",
                           std::string(p.sprite) + "Kuang", p.inTarget.xy());
    }

    auto* stage = frame.Add<Stage61>(budgetText->gameObject());
    stage->text = budgetText;
    for (const Piece& p : kPieces) {
        engine::Object* piece = kit::AddImage(bg, p.name, p.sprite, InBg(p.pileAt))->gameObject();
        auto* grip = kit::AddBoxCollider(piece, /*isTrigger=*/true);
        if (std::string_view(p.name) == "ding") grip->size = kRoofGrip;
        auto* main = piece->AddComponent<Stage61Main>();
        main->Sta = budgetText->gameObject();
        main->camera = frame.camera;
        main->ColName = p.target;
        main->Vec = p.inTarget;
        auto* trigger = piece->AddComponent<engine::EventTrigger>();
        trigger->Bind(engine::PointerEventKind::Drag, main, &Stage61Main::OnMove);
        trigger->Bind(engine::PointerEventKind::EndDrag, main, &Stage61Main::MoveEnd);
        stage->*p.field = piece;
    }
}

}  // namespace

QT_REGISTER_STAGE(61, BuildStage61);

}  // namespace stages
