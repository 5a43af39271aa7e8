/*
 * Shows four pictures, each with a hidden ring that appears when the picture is tapped. The ring's
 * name, not the picture's, decides the outcome. A pass leaves the ring showing, while a wrong tap
 * starts a routine that counts the try, shows the cross and then hides both again.
 */
#include "stages/051-100/stage_059.h"

namespace stages {

namespace {
constexpr float kCrossSeconds = 1;
}  // namespace

Stage59::Stage59() {
    RegisterRoutine("IRong", &Stage59::IRong);
}

void Stage59::Enterr(engine::Image* image) {
    if (!image) return;
    engine::Object* ring = image->gameObject();
    ring->SetActive(true);
    if (ring->name() == kRight) {
        PassVerdict();
    } else {
        // The routine outlives this call, so it gets a Ref that it can test again after its waits.
        StartCoroutine("IRong", engine::Ref<engine::Image>(image));
    }
}

engine::Routine Stage59::IRong(engine::Ref<engine::Image> image) {
    // Counted before the first wait, so the try is registered ahead of the cross.
    WrongTryCount(*this);
    co_await engine::NextFrame{};
    engine::Object* cross = image2 ? image2->gameObject() : nullptr;
    VerdictMark(cross, kFailClip);
    co_await engine::WaitForSeconds(kCrossSeconds);
    if (cross) cross->SetActive(false);
    // Tested again because the ring may have gone during the wait.
    if (image) image->gameObject()->SetActive(false);
}

namespace {

struct Option {
    const char* name;
    const char* sprite;
    engine::Vec2 pos;
    const char* ring;
};

// The entry whose ring is called kRight is the answer; exactly one should carry that name.
constexpr std::array<Option, 4> kOptions{{
    {"yifu", "Stage59/yifu", {-165, 170}, "quan1"},
    {"panzi", "Stage59/panzi", {165, 170}, "quan2"},
    {"xiaoshou", "Stage59/xiaoshou", {-165, -150}, "quan3"},
    {"shui", "Stage59/shui", {165, -150}, Stage59::kRight},
}};

void BuildStage59(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -4.3f, 0}, MarkKind::Image);
    frame.tick->SetName("image1");
    frame.cross->SetName("image2");
    engine::Object* ui = kit::AddCanvas("Stage59Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "什么东西越洗越脏？", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage59>();
    for (const Option& option : kOptions) {
        engine::Object* picture =
            kit::AddImage(ui, option.name, option.sprite, option.pos)->gameObject();
        engine::Image* ring = kit::AddDecoration(picture, option.ring, "Stage59/quan");
        ring->gameObject()->SetActive(false);
        // The listener gets the ring rather than the tapped picture, since Enterr shows and judges
        // that object.
        picture->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage59::Enterr, ring);
    }
}

}  // namespace

QT_REGISTER_STAGE(59, BuildStage59);

}  // namespace stages
