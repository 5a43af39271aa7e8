/*
 * Runs three ordered drops and judges them through one shared counter. A release either swaps
 * pictures and raises the judge's num, or sets num to -1; the pieces never call a verdict
 * themselves. The judge reads num in its own Update, so a full attempt counts 0, 1, 2, 3, while a
 * miss jumps to -1 from wherever the count stood. ResetAfterWrong then restores the listed objects
 * and the counter for the next attempt.
 */
#include "stages/051-100/stage_073.h"

namespace stages {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- the judge

void Stage73::Start() {
    if (stageObjects.size() != kObjects) {
        engine::log::Warn("stage 73: the scene lists {} objects to put back instead of {}; the "
                          "reset handles the first {}",
                          stageObjects.size(), kObjects, Handled());
    }
    // World positions, saved under the same index the reset loop uses; both loops pass over null
    // entries.
    for (size_t j = 0; j < Handled(); ++j) {
        if (stageObjects[j]) vectors[j] = stageObjects[j]->transform().position();
    }
}

void Stage73::Update() {
    // lOCK falls before the verdict, so an attempt is judged once. After a pass it stays down,
    // because only ResetAfterWrong raises it.
    if (lOCK && num == kDrops) {
        lOCK = false;
        PassVerdict();
    }
    if (num < 0 && lOCK) {
        lOCK = false;
        WrongVerdict();
    }
}

void Stage73::OnEnd() {
    num = -1;
}

void Stage73::ResetAfterWrong() {
    SetActive(game1, true);
    for (size_t j = 0; j < Handled(); ++j) {
        engine::Object* object = stageObjects[j].get();
        if (!object) continue;
        object->transform().SetPosition(vectors[j]);
        object->SetActive(j >= kHidden);
    }
    // num has to leave -1 together with the re-arming, or the next Update would judge the same
    // miss again.
    num = 0;
    lOCK = true;
}

// ---- the pieces

void Stage73Piece::Start() {
    engine::Object* bg = engine::Find("bg");
    stage73 = bg ? bg->GetComponent<Stage73>() : nullptr;
    if (!stage73) engine::log::Warn("stage 73: '{}' finds no judge on 'bg'; it only goes back",
                                    gameObject()->name());
    vect3 = transform().position();
}

void Stage73Piece::Update() {
    if (!Lock) return;
    vect1 = engine::Runtime().input().mousePosition();
    vect2 = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage73Piece::OnMove() {
    Lock = true;
}

engine::Object* Stage73Piece::DroppedOn(const char* target) const {
    return col.Holds(target) ? col.collider()->gameObject() : nullptr;
}

// No check of num is needed for the first piece, and success hides it, so it cannot be counted
// twice in one attempt.
void Stage73YouXi::MoveEnd() {
    Lock = false;
    if (!stage73) return GoBack();
    if (engine::Object* computer = DroppedOn(kTarget)) {
        computer->SetActive(false);
        gameObject()->SetActive(false);
        SetActive(Game, true);
        SetActive(Game1, true);
        stage73->num += 1;
        return;
    }
    GoBack();
    stage73->num = -1;
}

void Stage73XiaoMing::MoveEnd() {
    Lock = false;
    if (!stage73) return GoBack();
    // Two cases fall through to -1. A miss after the first drop sends the boy back at once; a
    // release before it leaves him in place until the judge's reset, which has him in
    // stageObjects.
    if (stage73->num > 0) {
        if (engine::Object* pad = DroppedOn(kTarget)) {
            pad->SetActive(false);
            gameObject()->SetActive(false);
            SetActive(Game, true);
            stage73->num += 1;
            return;
        }
        GoBack();
    }
    stage73->num = -1;
}

Stage73GunZi::Stage73GunZi() {
    // Invoke looks the method up by this string, so it must match the one passed in MoveEnd.
    RegisterMethod("End", &Stage73GunZi::End);
}

void Stage73GunZi::MoveEnd() {
    Lock = false;
    if (!stage73) return GoBack();
    // Needs both earlier drops, so num is 2 here.
    if (stage73->num > 1) {
        if (DroppedOn(kTarget)) {
            gameObject()->SetActive(false);
            SetActive(Game, true);
            engine::tween::Rotate(Game.get(), {0, 0, kSwingAngle}, kSwing);
            // The count rises in End, not here, so num stays 2 for the half second of the swing
            // and the pass waits for it. The piece is already inactive at this point, so the stage
            // relies on the scheduled call still firing.
            Invoke("End", kSwing);
            return;
        }
        GoBack();
    }
    stage73->num = -1;
}

void Stage73GunZi::End() {
    SetActive(Game, false);
    SetActive(Game1, true);
    if (stage73) stage73->num += 1;
}

namespace {

// The pictures a drop shows, hidden at the start.
engine::Object* AddShown(engine::Object* ui, const std::string& name, const std::string& sprite,
                         engine::Vec2 at) {
    engine::Object* picture = kit::AddDecoration(ui, name, sprite, at)->gameObject();
    picture->SetActive(false);
    return picture;
}

engine::Object* AddTarget(engine::Object* ui, const std::string& name, const std::string& sprite,
                          engine::Vec2 at) {
    // Targets get a plain collider and pieces a trigger one; a piece learns of a target through
    // its OnTrigger methods.
    engine::Object* target = kit::AddImage(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(target);
    return target;
}

template <class P>
P* AddPiece(engine::Object* ui, const StageFrame& frame, const std::string& name,
            const std::string& sprite, engine::Vec2 at) {
    engine::Object* piece = kit::AddImage(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(piece, /*isTrigger=*/true);
    auto* component = frame.Add<P>(piece);
    auto* touch = piece->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, component, &Stage73Piece::OnMove);
    // MoveEnd is not virtual and the base has none, so the release is bound on the concrete type
    // P, while the press can use the shared OnMove.
    touch->Bind(engine::PointerEventKind::PointerUp, component, &P::MoveEnd);
    return component;
}

void BuildStage73(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.1f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage73Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小明偷玩游戏，被妈妈发现了！", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Ask", "按故事的顺序，把东西拖到对的地方", {0, 370}, kit::kBodySize);

    // The names "diannao", "youxiji" and "Image (2)" are what DroppedOn compares with each
    // kTarget; renaming one here alone turns every drop on it into a miss.
    engine::Object* computer = AddTarget(ui, "diannao", "Stage73/computer", {-170, 170});
    engine::Object* screen = AddShown(ui, "screen", "Stage73/screen", {-170, 170});
    engine::Object* ding = AddShown(ui, "ding", "Stage73/ding", {-60, 290});
    engine::Object* pad = AddTarget(ui, "youxiji", "Stage73/pad", {170, 150});
    engine::Object* playing = AddShown(ui, "playing", "Stage73/playing", {170, 170});
    AddTarget(ui, "Image (2)", "Stage73/mom", {-170, -130});
    engine::Image* stick = kit::AddDecoration(ui, "raised", "Stage73/raised");
    // The pivot in the middle of the lower edge makes the swing turn about the stick's bottom end
    // instead of its centre.
    stick->transform().SetPivot({0.5f, 0});
    stick->transform().SetLocalPosition({-75, -190, 0});
    stick->gameObject()->SetActive(false);
    engine::Object* homework = AddShown(ui, "homework", "Stage73/homework", {150, -110});

    auto* game = AddPiece<Stage73YouXi>(ui, frame, "youxi", "Stage73/game", {-230, -430});
    game->Game = screen;
    game->Game1 = ding;
    auto* boy = AddPiece<Stage73XiaoMing>(ui, frame, "xiaoming", "Stage73/boy", {0, -430});
    boy->Game = playing;
    auto* gunzi = AddPiece<Stage73GunZi>(ui, frame, "gunzi", "Stage73/stick", {230, -430});
    gunzi->Game = stick->gameObject();
    gunzi->Game1 = homework;

    auto* stage = frame.Add<Stage73>();
    stage->game1 = computer;
    // The reset hides the first four (what the drops show) and shows the rest (the pieces
    // the drops hide, and the pad); the computer comes back as game1. Once the stick is down
    // nothing is left to fail with, so the stick itself never needs putting back.
    stage->stageObjects = {screen, ding, playing, stick->gameObject(),
                           game->gameObject(), boy->gameObject(), pad};
    // Playing with the pad yourself ends the attempt.
    pad->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::PointerClick,
                                                    stage, &Stage73::OnEnd);
}

}  // namespace

QT_REGISTER_STAGE(73, BuildStage73);

}  // namespace stages
