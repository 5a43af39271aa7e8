/*
 * Moves two figures in small steps and judges them by their distance from where they started.
 * OnEnter1 works in two phases, first the passer-by (Lock) and then the owner (Lock1), and ends in
 * the pass; OnEnter2 moves the passer-by the other way and can end in a wrong try. Start has to
 * record both positions before the first step, because the limits are measured from them.
 */
#include "stages/101-147/stage_128.h"

namespace stages {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

float X(const engine::Ref<engine::Object>& object) {
    return object ? object->transform().position().x : 0;
}

void Step(const engine::Ref<engine::Object>& object, float dx) {
    if (object) object->transform().Translate({dx, 0, 0});
}

}  // namespace

void Stage128::Start() {
    if (PeoPle) vect1 = PeoPle->transform().position();
    if (PeoPleGame) vect2 = PeoPleGame->transform().position();
}

void Stage128::OnEnter1() {
    if (Lock) {
        Step(PeoPle, -kStepLeft);
        // Measured from the start and not counted in steps, so any way walked right first has to
        // be walked back as well.
        if (vect1.x - X(PeoPle) >= kAside) {
            // From here the right button is dead, and the passer-by cannot be walked back into the
            // owner's way.
            numm1 = false;
            Lock = false;
            Lock1 = true;
            SetActive(pictures[2], true);
            SetActive(pictures[0], false);
        }
    }
    // Not an else: the call that finishes the passer-by also gives the owner his first step. He
    // then needs about four steps of 0.05 to cover 0.2.
    if (Lock1) {
        Step(PeoPleGame, -kOwnerStep);
        if (vect2.x - X(PeoPleGame) >= kAside) {
            // Cleared before the verdict, so that a button still held does not pass the stage a
            // second time.
            Lock1 = false;
            SetActive(Dog1, false);
            SetActive(Dog2, true);
            PassVerdict();
        }
    }
}

void Stage128::OnEnter2() {
    if (!numm1) return;
    // Taken before the step, so the step that reaches the limit is still allowed. From x 0, three
    // steps of 0.2 make 0.6, and the fourth call finds that distance covered and fails.
    const bool tooFar = X(PeoPle) - vect1.x >= kTooFar;
    Step(PeoPle, kStepRight);
    if (!tooFar) return;
    // A held button calls this again on the next frame; the flag keeps that from giving another
    // wrong verdict.
    numm1 = false;
    SetActive(pictures[0], false);
    SetActive(pictures[1], true);
    WrongVerdict();
}

// Puts back the passer-by alone, since OnEnter1 switches the right button off before the owner
// takes a step.
void Stage128::ResetAfterWrong() {
    Lock = true;
    Lock1 = false;
    numm1 = true;
    SetActive(pictures[1], false);
    SetActive(pictures[0], true);
    if (PeoPle) PeoPle->transform().SetPosition(vect1);
}

namespace {

// World units: the puppy on the left, the passer-by in the middle, the owner on the right.
constexpr engine::Vec3 kDogAt{-2.2f, -0.6f, 0};
constexpr engine::Vec3 kPasserByAt{0, -0.3f, 0};
constexpr engine::Vec3 kOwnerAt{1.9f, -0.3f, 0};
constexpr float kCaptionY = 2.6f;
constexpr float kButtonsY = -420;  // canvas pixels
constexpr engine::Vec2 kButtonSize{300, 130};

engine::Object* AddPicture(engine::Object* root, const std::string& name, engine::Vec3 at,
                           bool shown) {
    engine::Object* object = kit::AddSprite(root, name, "Stage128/" + name, at)->gameObject();
    object->SetActive(shown);
    return object;
}

void BuildStage128(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage128Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "让小狗和主人团聚", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage128>();
    engine::Object* root = frame.root;
    // The three captions share one spot and are swapped by showing one and hiding another.
    stage->pictures[0] = AddPicture(root, "picture1", {0, kCaptionY, 0}, true);
    stage->pictures[1] = AddPicture(root, "picture2", {0, kCaptionY, 0}, false);
    stage->pictures[2] = AddPicture(root, "picture3", {0, kCaptionY, 0}, false);
    // Both dogs stand at the same place, so the swap on the pass looks like one dog changing.
    stage->Dog1 = AddPicture(root, "Dog1", kDogAt, true);
    stage->Dog2 = AddPicture(root, "Dog2", kDogAt, false);
    stage->PeoPleGame = AddPicture(root, "PeoPleGame", kOwnerAt, true);
    stage->PeoPle = AddPicture(root, "PeoPle", kPasserByAt, true);

    // One step per press, and a step every frame while a press is held.
    shell::RepeatButton* left = AddHoldButton(ui, "Left", "向左走", {-180, kButtonsY}, kButtonSize);
    left->onClickDown.AddListener(stage, &Stage128::OnEnter1);
    left->onPress.AddListener(stage, &Stage128::OnEnter1);
    shell::RepeatButton* right =
        AddHoldButton(ui, "Right", "向右走", {180, kButtonsY}, kButtonSize);
    right->onClickDown.AddListener(stage, &Stage128::OnEnter2);
    right->onPress.AddListener(stage, &Stage128::OnEnter2);
}

}  // namespace

QT_REGISTER_STAGE(128, BuildStage128);

}  // namespace stages
