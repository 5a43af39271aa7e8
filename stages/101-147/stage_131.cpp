/*
 * Counts presses on a cloud, scales it by a two-finger pinch and hides it once it is small enough,
 * so that the button beneath can pass the stage. The press handlers feed num, Update reads it
 * together with the touch count, and Pinch does the measuring. Lock stands for the cloud being
 * there: clearing it ends both the pinching and the wrong verdicts. The builder at the end lays
 * out the scene and binds the events.
 */
#include "stages/101-147/stage_131.h"

namespace stages {

namespace {

bool Shown(const engine::Ref<engine::Object>& object) {
    return object && object->activeSelf();
}

float FingerDistance(const engine::Input& input) {
    return engine::Vec2::Distance(input.GetTouch(0).position, input.GetTouch(1).position);
}

}  // namespace

void Stage131::Endtter() {
    ++num;
    engine::log::Info("Stage131: {}", num);
}

void Stage131::ENddd() {
    // A lift clears the whole count, so two taps one after the other reach 1 each time, while two
    // fingers held down together reach the 2 that Update asks for.
    num = 0;
}

void Stage131::Update() {
    const int touches = engine::Engine::Get().input().touchCount();
    if (touches == 2 && Lock && num > 1) Pinch();
    // Pinch clears Lock when the cloud goes, so lifting the fingers after that is not judged.
    if (touches != 2 && Lock && Lock1) {
        Lock1 = false;
        dis1 = 0;
        scale = 1;
        WrongVerdict();
    }
}

void Stage131::Pinch() {
    const engine::Input& input = engine::Engine::Get().input();
    Lock1 = true;
    if (dis1 == 0) dis1 = FingerDistance(input);
    if (dis1 == 0) return;  // both fingers on one pixel: nothing to compare with yet
    dis2 = FingerDistance(input);
    scale = dis2 / dis1;
    if (image3) image3->transform().SetLocalScale({scale, scale, scale});
    // Fingers 400 pixels apart at the start and 180 now give 0.45, and the cloud goes; at 200 the
    // scale is exactly 0.5 and it stays.
    if (scale < kGone && Shown(image3)) {
        Lock = false;
        image3->SetActive(false);
    }
}

void Stage131::ClickEnd() {
    num = 0;
    if (Lock) WrongVerdict();
}

void Stage131::ClickEnd1() {
    PassVerdict();
}

void Stage131::ResetAfterWrong() {
    num = 0;
    if (image3) image3->transform().SetLocalScale({1, 1, 1});
}

namespace {

// Canvas pixels.
constexpr engine::Vec2 kSkyAt{0, 10};
constexpr engine::Vec2 kSky{680, 760};  // below the question
constexpr engine::Vec2 kCloudAt{0, 80};
constexpr engine::Color kSkyColour{0.62f, 0.80f, 0.95f};

void BuildStage131(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.8f, 0});
    engine::Object* ui = kit::AddCanvas("Stage131Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "太阳去哪儿了？", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage131>();
    // The sky beside the cloud: a tap there is a wrong try while the cloud is up.
    engine::Object* sky = kit::AddBlock(ui, "tiankong", kSkyColour, kSkyAt, kSky)->gameObject();
    sky->AddComponent<engine::EventTrigger>()->Bind(engine::PointerEventKind::PointerClick, stage,
                                                    &Stage131::ClickEnd);
    // Under the cloud, out of reach until it is gone.
    kit::AddButton(ui, "taiyang", "", kCloudAt, kit::SpriteSize("Stage131/taiyang"),
                   "Stage131/taiyang")
        ->onClick.AddListener(stage, &Stage131::ClickEnd1);
    // Added after the sun at the same point, so it lies over it and takes the presses.
    engine::Object* cloud = kit::AddImage(ui, "wuyun", "Stage131/wuyun", kCloudAt)->gameObject();
    auto* touch = cloud->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage131::Endtter);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage131::ENddd);
    stage->image3 = cloud;
}

}  // namespace

QT_REGISTER_STAGE(131, BuildStage131);

}  // namespace stages
