/*
 * Runs an archery scene in which shots are short chains of delayed calls and three component types
 * share one stage state. Stage147 on the boy owns the picture lists and the lock; Stage147b on
 * each gift and Stage147s on the archer find it by name in Start and obey its lock before moving
 * anything. Index 0 of the girl, boy and archer lists is the opening picture. The heart leads to
 * the second shot, which sets num, and Enter reads num to choose the verdict.
 */
#include "stages/101-147/stage_147.h"

#include "engine/tween.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowAt(const std::vector<engine::Ref<engine::Object>>& list, size_t index, bool shown) {
    if (index < list.size()) Show(list[index], shown);
}

// Null for an index past the end. PutAt and Shoot accept that, while the builder dereferences the
// result directly because it has just filled the list.
engine::Object* At(const std::vector<engine::Ref<engine::Object>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

engine::Vec3 PositionOf(const engine::Object* object) {
    return object ? object->transform().position() : engine::Vec3{};
}

void PutAt(engine::Object* object, engine::Vec3 position) {
    if (object) object->transform().SetPosition(position);
}

}  // namespace

Stage147::Stage147() {
    RegisterMethod("SheOne", &Stage147::SheOne);
    RegisterMethod("One", &Stage147::One);
    RegisterMethod("SheTwo", &Stage147::SheTwo);
    RegisterMethod("Two", &Stage147::Two);
}

// The arrows are recorded too, although still hidden, because a shot moves them and
// ResetAfterWrong must bring them back.
void Stage147::Start() {
    Lock = true;
    vect1 = PositionOf(bangbang.get());
    vect2 = PositionOf(meigui.get());
    vect3 = PositionOf(At(jians, 0));
    vect4 = PositionOf(At(jians, 1));
    vect5 = PositionOf(xin.get());
}

void Stage147::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Lock || !other) return;
    const std::string& name = other->gameObject()->name();
    // 0 stands for neither gift; it is also the index of the boy's opening picture, so no gift can
    // use it.
    size_t picture = name == "bangbang" ? 1 : name == "meigui" ? 2 : 0;
    if (picture == 0) return;
    other->gameObject()->SetActive(false);
    ShowAt(xiaomings, 0, false);
    ShowAt(xiaomings, picture, true);
}

void Stage147::SheJiOne() {
    if (!Lock) return;
    Lock = false;
    ShowAt(qius, 0, false);
    ShowAt(qius, 1, true);
    Invoke("SheOne", kDrawSeconds);
}

void Stage147::SheOne() {
    ShowAt(qius, 0, true);
    ShowAt(qius, 1, false);
    Shoot(At(jians, 0));
    // The strike comes 0.1 s before the 0.5 s flight ends, so the arrow is hidden just short of
    // its end point.
    Invoke("One", kStrikeSeconds);
}

void Stage147::One() {
    ShowAt(jians, 0, false);
    ShowAt(girls, 0, false);
    ShowAt(girls, 2, true);
    WrongVerdict();
}

void Stage147::SheJiTwo() {
    if (!Lock) return;
    Lock = false;
    ShowAt(qius, 2, false);
    ShowAt(qius, 3, true);
    Invoke("SheTwo", kDrawSeconds);
}

void Stage147::SheTwo() {
    ShowAt(qius, 2, true);
    ShowAt(qius, 3, false);
    Shoot(At(jians, 1));
    Invoke("Two", kStrikeSeconds);
}

void Stage147::Two() {
    ShowAt(jians, 1, false);
    ShowAt(girls, 0, false);
    ShowAt(girls, 3, true);
    // Unlike the plain shot, this one ends without a verdict: num records the strike, and Lock
    // opens again so that the final button can be pressed.
    num = 1;
    Lock = true;
}

void Stage147::Shoot(engine::Object* arrow) {
    if (!arrow) return;
    arrow->SetActive(true);
    // The target is in the parent's local coordinates, so kGirlAt fits only while the arrows and
    // the girl are placed under the same canvas.
    engine::tween::LocalMove(arrow, kGirlAt, kFlySeconds);
}

void Stage147::Enter() {
    if (!Lock) return;
    Lock = false;
    if (num == 1) {
        PassVerdict();
        return;
    }
    ShowAt(girls, 1, true);
    WrongVerdict();
}

void Stage147::ResetAfterWrong() {
    Show(bangbang, true);
    Show(meigui, true);
    ShowAt(jians, 0, false);
    ShowAt(jians, 1, false);
    PutAt(At(jians, 0), vect3);
    PutAt(At(jians, 1), vect4);
    PutAt(bangbang.get(), vect1);
    PutAt(meigui.get(), vect2);
    PutAt(xin.get(), vect5);
    Show(xin, true);
    // qius is walked with the size of girls, so the two lists must stay equally long; the builder
    // makes four of each.
    for (size_t k = 0; k < girls.size(); ++k) {
        ShowAt(qius, k, k == 0);
        ShowAt(girls, k, k == 0);
    }
    for (size_t k = 0; k < xiaomings.size(); ++k) ShowAt(xiaomings, k, k == 0);
    num = 0;
    Lock = true;
}

Stage147* FindStage147(const char* caller) {
    engine::Object* boy = engine::Find("xiaoming1");
    Stage147* stage = boy ? boy->GetComponent<Stage147>() : nullptr;
    if (!stage) engine::log::Warn("{}: no Stage147 on an active \"xiaoming1\"; input is ignored", caller);
    return stage;
}

void Stage147b::Start() {
    stage147 = FindStage147("Stage147b");
}

void Stage147b::MoveStar() {
    if (stage147 && stage147->Lock) Lock = true;
}

void Stage147b::MoveEnd() {
    Lock = false;
}

void Stage147b::Update() {
    // This Lock says the gift is held and the stage's says input is open, so a held gift stops
    // while a shot is running.
    if (!Lock || !stage147 || !stage147->Lock) return;
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage147b::OnTriggerEnter2D(engine::Collider2D* other) {
    // The boy can hide the gift on this same contact, so following ends here without waiting for a
    // release.
    if (other && other->gameObject()->name() == "xiaoming1") Lock = false;
}

void Stage147s::Start() {
    stage147 = FindStage147("Stage147s");
}

void Stage147s::MoveStar() {
    if (stage147 && stage147->Lock) Lock = true;
}

void Stage147s::MoveEnd() {
    Lock = false;
}

void Stage147s::Update() {
    // Runs on the archer but moves the heart, whose press and release are bound to this component.
    if (!Lock || !xin || !stage147 || !stage147->Lock) return;
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*xin, camera.get());
}

void Stage147s::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "xin") return;
    // The hidden heart gets no release: stop following here, or the heart shown again by a
    // wrong try's reset would jump to the next finger.
    Lock = false;
    other->gameObject()->SetActive(false);
    if (!stage147) return;
    // Picture 2 carries the click for SheJiTwo, so swapping it in also replaces the plain shot
    // with the heart shot.
    ShowAt(stage147->qius, 0, false);
    ShowAt(stage147->qius, 2, true);
}

namespace {

// Canvas pixels.
constexpr engine::Vec2 kGirlAt{-225, 120};
constexpr engine::Vec2 kArcherAt{190, 120};
constexpr engine::Vec2 kArrowAt{90, 120};
constexpr engine::Vec2 kBoyAt{-200, -230};
constexpr engine::Vec2 kBoySize{180, 240};
constexpr engine::Vec2 kBangbangAt{60, -200};
constexpr engine::Vec2 kMeiguiAt{220, -200};
constexpr engine::Vec2 kHeartAt{140, -370};
constexpr engine::Vec2 kButtonAt{-200, -470};

// Builds count pictures at one spot, each named like its sprite: k = 2 of "qiu" is "qiu_2" from
// "Stage147/qiu_2". Only the first starts active, the same state ResetAfterWrong restores.
std::vector<engine::Ref<engine::Object>> AddPictures(engine::Object* parent,
                                                     const std::string& name,
                                                     engine::Vec2 at, int count) {
    std::vector<engine::Ref<engine::Object>> pictures;
    for (int k = 0; k < count; ++k) {
        const std::string id = name + "_" + std::to_string(k);
        engine::Object* picture = kit::AddImage(parent, id, "Stage147/" + id, at)->gameObject();
        picture->SetActive(k == 0);
        pictures.emplace_back(picture);
    }
    return pictures;
}

void BuildStage147(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.2f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage147Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小明追到女孩", {0, 430}, kit::kHeadingSize);

    engine::Object* boy = kit::AddGroup(ui, "xiaoming1", kBoyAt, kBoySize);
    kit::AddBoxCollider(boy, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage147>(boy);
    stage->xiaomings = AddPictures(boy, "xiaoming", {0, 0}, 3);
    // The boy answers to contact through his group's collider, so his pictures take no pointer
    // events.
    for (auto& picture : stage->xiaomings) picture->GetComponent<engine::Image>()->raycastTarget = false;
    stage->girls = AddPictures(ui, "nvhai", kGirlAt, 4);
    stage->qius = AddPictures(ui, "qiu", kArcherAt, 4);
    // The order fixes the indices: jian becomes jians[0] for SheOne, aixinjian jians[1] for
    // SheTwo.
    for (const char* arrow : {"jian", "aixinjian"}) {
        engine::Object* picture =
            kit::AddDecoration(ui, arrow, std::string("Stage147/") + arrow, kArrowAt)->gameObject();
        picture->SetActive(false);
        stage->jians.emplace_back(picture);
    }
    At(stage->qius, 0)->AddComponent<engine::EventTrigger>()->Bind(
        engine::PointerEventKind::PointerClick, stage, &Stage147::SheJiOne);
    At(stage->qius, 2)->AddComponent<engine::EventTrigger>()->Bind(
        engine::PointerEventKind::PointerClick, stage, &Stage147::SheJiTwo);

    for (const char* name : {"bangbang", "meigui"}) {
        engine::Object* gift =
            kit::AddImage(ui, name, std::string("Stage147/") + name,
                          name == std::string("bangbang") ? kBangbangAt : kMeiguiAt)
                ->gameObject();
        kit::AddBoxCollider(gift, /*isTrigger=*/true);
        auto* drag = frame.Add<Stage147b>(gift);
        auto* touch = gift->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, drag, &Stage147b::MoveStar);
        touch->Bind(engine::PointerEventKind::PointerUp, drag, &Stage147b::MoveEnd);
        (name == std::string("bangbang") ? stage->bangbang : stage->meigui) = gift;
    }

    engine::Object* heart = kit::AddImage(ui, "xin", "Stage147/xin", kHeartAt)->gameObject();
    kit::AddCircleCollider(heart, /*isTrigger=*/true);
    stage->xin = heart;
    // The collider and the carrier sit on the resting picture alone, so they are inactive while
    // another archer picture replaces it.
    engine::Object* archer = At(stage->qius, 0);
    kit::AddBoxCollider(archer, /*isTrigger=*/true);
    auto* carrier = frame.Add<Stage147s>(archer);
    carrier->xin = heart;
    auto* touch = heart->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, carrier, &Stage147s::MoveStar);
    touch->Bind(engine::PointerEventKind::PointerUp, carrier, &Stage147s::MoveEnd);

    kit::AddButton(ui, "Enter", "表白", kButtonAt)->onClick.AddListener(stage, &Stage147::Enter);
}

}  // namespace

QT_REGISTER_STAGE(147, BuildStage147);

}  // namespace stages
