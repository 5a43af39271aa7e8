/*
 * Counts two shakes and shows the next picture after each. Update polls the shake helper, and Lock
 * decides whether a shake counts; the first clears Lock until OnChanged sets it again, the second
 * passes and leaves it cleared.
 */
#include "stages/101-147/stage_109.h"

namespace stages {

Stage109::Stage109() {
    // Invoke finds the method by this string, so the two names must match.
    RegisterMethod("OnChanged", &Stage109::OnChanged);
}

// The rise is measured every frame; after a shake the next frame's rise counts from 0.
void Stage109::Update() {
    // The helper comes first in the test so that it also runs while Lock is clear; the other way
    // round it would skip those frames.
    if (!shake.Update() || !Lock) return;
    Lock = false;
    shake.old_y = shake.new_y = shake.d_y = 0;
    ++num;
    if (num == 1) {
        Swap(0, 1);
        Invoke("OnChanged", kRearmSeconds);
    } else if (num == 2) {
        Swap(1, 2);
        PassVerdict();
    }
}

void Stage109::OnChanged() {
    Lock = true;
}

void Stage109::Swap(int from, int to) {
    if (pictures[from]) pictures[from]->SetActive(false);
    if (pictures[to]) pictures[to]->SetActive(true);
}

namespace {

constexpr std::array<const char*, Stage109::kPictures> kPictureSprites{
    "Stage109/tree", "Stage109/swaying", "Stage109/fallen"};

void BuildStage109(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage109Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "怎样才能让苹果掉下来？", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage109>();
    for (int i = 0; i < Stage109::kPictures; ++i) {
        engine::Object* picture = kit::AddDecoration(ui, "tupian" + std::to_string(i),
                                                     kPictureSprites[i], {0, 40})
                                      ->gameObject();
        picture->SetActive(i == 0);
        stage->pictures[i] = picture;
    }
}

}  // namespace

QT_REGISTER_STAGE(109, BuildStage109);

}  // namespace stages
