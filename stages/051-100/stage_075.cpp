#include "stages/051-100/stage_075.h"

namespace stages {

namespace {

constexpr const char* kShelf = "father";

Stage75Main* FindJudge(const char* caller) {
    engine::Object* bg = engine::Find("bg");
    Stage75Main* judge = bg ? bg->GetComponent<Stage75Main>() : nullptr;
    if (!judge) engine::log::Warn("{}: no active 'bg' with the stage's judge", caller);
    return judge;
}

}  // namespace

// ---- the closed box

void Stage75::OnClick() {
    Lock = true;
    vector1 = PointerInWorld(camera.get());
}

void Stage75::ClickEnd() {
    Lock = false;
    vector2 = PointerInWorld(camera.get());
    if (vector1.y - vector2.y <= kSwipe) return;
    gameObject()->SetActive(false);
    if (Game) Game->SetActive(true);
}

// ---- a doll

void Stage75Fan::Start() {
    stage75Main = FindJudge("Stage75Fan");
}

void Stage75Fan::OnClick() {
    Lock = true;
    drag.Press(camera.get());
}

void Stage75Fan::Update() {
    const engine::Object* parent = gameObject()->parent();
    if (Lock && parent && parent->name() == kShelf) drag.Step(*gameObject(), camera.get());
}

// The doll goes into the last button of the touched object's tree (the innermost doll there).
// A tree without a button, or one whose last button is this doll or lies inside it (a contact
// recorded before that doll was fitted into this one), takes nothing: no move, no count.
void Stage75Fan::ClickEnd() {
    Lock = false;
    drag.Release();
    const engine::Collider2D* other = col.collider();
    if (!other || !other->gameObject()) return;
    const auto buttons = other->gameObject()->GetComponentsInChildren<engine::Button>();
    engine::Object* seat = buttons.empty() ? nullptr : buttons.back()->gameObject();
    if (!seat || seat == gameObject() || seat->IsDescendantOf(gameObject())) {
        engine::log::Info("Stage75Fan: '{}' has no place in '{}'; it stays", name(),
                          other->gameObject()->name());
        return;
    }
    gameObject()->SetParent(seat);
    transform().SetLocalPosition({0, 0, 0});
    if (stage75Main) stage75Main->num += 1;
}

// ---- the judge

void Stage75Main::Start() {
    for (size_t i = 0; i < kPieces; ++i)
        if (pieces[i]) vectors[i] = pieces[i]->transform().position();
}

bool Stage75Main::FirstPieceHoldsAnother() const {
    return pieces[0] && pieces[0]->GetComponentsInChildren<engine::Button>().size() != 1;
}

void Stage75Main::Update() {
    if (!Lock) return;
    if (num == 2 && FirstPieceHoldsAnother()) {
        Lock = false;
        WrongVerdict();
    } else if (num >= 3) {
        Lock = false;
        PassVerdict();
    }
}

void Stage75Main::ResetAfterWrong() {
    for (size_t i = 0; i < kPieces; ++i) {
        if (!pieces[i]) continue;
        pieces[i]->SetParent(gamefather.get());
        pieces[i]->transform().SetPosition(vectors[i]);
    }
    if (games[0]) games[0]->SetActive(true);
    if (games[1]) games[1]->SetActive(false);
    num = 0;
    Lock = true;
}

// ---- the open box

void Stage75tianchuang::Start() {
    stage75Main = FindJudge("Stage75tianchuang");
}

void Stage75tianchuang::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    if (stage75Main) stage75Main->num = 3;
}

// ---- the scene

namespace {

// Canvas pixels. The dolls stand on the shelf, the smallest first; the closed box stands at
// its right end, the open box in its place.
constexpr float kShelfTop = -60;
constexpr float kBoxX = 250;

struct Doll {
    const char* name;
    const char* sprite;
    float x;
};
constexpr std::array<Doll, Stage75Main::kPieces> kDolls{{
    {"xiaowa", "Stage75/xiaowa", -300},
    {"zhongwa", "Stage75/zhongwa", -140},
    {"dawa", "Stage75/dawa", 60},
}};

engine::Vec2 OnShelf(const std::string& sprite, float x) {
    return {x, kShelfTop + kit::SpriteSize(sprite).y / 2};
}

// A doll: a button that takes nothing on a click, with a trigger, pressed and released.
engine::Object* AddDoll(engine::Object* shelf, const Doll& doll, const StageFrame& frame) {
    engine::Object* o =
        kit::AddImage(shelf, doll.name, doll.sprite, OnShelf(doll.sprite, doll.x))->gameObject();
    o->AddComponent<engine::Button>();
    kit::AddBoxCollider(o, /*isTrigger=*/true);
    auto* piece = frame.Add<Stage75Fan>(o);
    auto* touch = o->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, piece, &Stage75Fan::OnClick);
    touch->Bind(engine::PointerEventKind::PointerUp, piece, &Stage75Fan::ClickEnd);
    return o;
}

void BuildStage75(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 2.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage75Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把套娃收进盒子里", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "套娃只能左右移动", {0, 360}, kit::kSmallSize);
    kit::AddDecoration(ui, "jiazi", "Stage75/jiazi", {0, kShelfTop - 15});

    engine::Object* open =
        kit::AddDecoration(ui, "kaihe", "Stage75/kaihe", OnShelf("Stage75/kaihe", kBoxX))
            ->gameObject();
    engine::Object* inside =
        kit::AddDecoration(open, "tianchuang", "Stage75/hezili", {0, -10})->gameObject();
    kit::AddBoxCollider(inside, /*isTrigger=*/true);
    inside->AddComponent<Stage75tianchuang>();
    open->SetActive(false);

    engine::Object* closed =
        kit::AddImage(ui, "hegai", "Stage75/hegai", OnShelf("Stage75/hegai", kBoxX))->gameObject();
    kit::AddDecoration(closed, "gaizi", "Stage75/gaizi", {0, 85});
    auto* lid = frame.Add<Stage75>(closed);
    lid->Game = open;
    auto* swipe = closed->AddComponent<engine::EventTrigger>();
    swipe->Bind(engine::PointerEventKind::PointerDown, lid, &Stage75::OnClick);
    swipe->Bind(engine::PointerEventKind::PointerUp, lid, &Stage75::ClickEnd);

    engine::Object* shelf = kit::AddGroup(ui, kShelf);
    auto* stage = frame.Add<Stage75Main>();
    stage->gamefather = shelf;
    stage->games = {closed, open};
    for (size_t i = 0; i < kDolls.size(); ++i) stage->pieces[i] = AddDoll(shelf, kDolls[i], frame);
}

}  // namespace

QT_REGISTER_STAGE(75, BuildStage75);

}  // namespace stages
