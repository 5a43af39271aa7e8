/*
 * Plays a short scene in which tapping the dog swaps three pairs of pictures at once and, after a
 * pause, sends the thief off to the left and passes. Enter does the swap and schedules Run, which
 * moves the fleeing picture. BuildStage63 fills the picture fields from a table whose starting
 * visibility is the exact opposite of what Enter sets.
 */
#include "stages/051-100/stage_063.h"

namespace stages {

namespace {

void Show(const engine::Ref<engine::Image>& picture, bool shown) {
    if (picture) picture->gameObject()->SetActive(shown);
}

}  // namespace

Stage63::Stage63() {
    // The name must equal the string Enter gives to Invoke.
    RegisterMethod("Run", &Stage63::Run);
}

void Stage63::Enter() {
    Show(image, false);
    Show(image1, true);
    Show(image2, false);
    Show(image3, true);
    Show(image4, false);
    Show(image5, true);
    // Nothing locks Enter, so each tap schedules one more Run; the fleeing thief stands still for
    // this half second.
    Invoke("Run", kRunDelay);
}

void Stage63::Run() {
    if (image3) {
        // Only x changes, so y and z are read back from the picture. The first run goes from -170
        // to -780, 610 pixels; on later taps the picture is already there and does not move.
        const engine::Vec3 at = image3->transform().localPosition();
        engine::tween::LocalMove(image3->gameObject(), {kRunTo, at.y, at.z}, kRunSeconds);
    }
    // Called as the run starts, without waiting for the tween to end.
    PassVerdict();
}

namespace {

// Canvas pixels: the thief by the house on the left, the dog asleep on the right.
constexpr engine::Vec2 kThiefAt{-170, -60};
constexpr engine::Vec2 kDogAt{150, -200};
constexpr engine::Vec2 kBubbleAt{230, -20};

struct Picture {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
    bool shown;
    engine::Ref<engine::Image> Stage63::*field;
};

const std::array<Picture, 6> kPictures{{
    {"image", "Stage63/sleep", kDogAt, true, &Stage63::image},
    {"image1", "Stage63/bark", kDogAt, false, &Stage63::image1},
    {"image2", "Stage63/thief", kThiefAt, true, &Stage63::image2},
    {"image3", "Stage63/flee", kThiefAt, false, &Stage63::image3},
    {"image4", "Stage63/zzz", kBubbleAt, true, &Stage63::image4},
    {"image5", "Stage63/wang", kBubbleAt, false, &Stage63::image5},
}};

void BuildStage63(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage63Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "有小偷！快想办法把他赶走！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "house", "Stage63/house", {-150, 170});

    auto* stage = frame.Add<Stage63>();
    for (const Picture& p : kPictures) {
        engine::Image* picture = kit::AddDecoration(ui, p.name, p.sprite, p.at);
        picture->gameObject()->SetActive(p.shown);
        // The table holds pointers to members, so one loop can fill six different fields of the
        // stage.
        stage->*p.field = picture;
    }
    // An unseen button over the dog keeps it tappable whichever of its pictures shows.
    engine::Object* dog = kit::AddBlock(ui, "gou", {0, 0, 0, 0}, kDogAt,
                                        kit::SpriteSize("Stage63/sleep"))
                              ->gameObject();
    dog->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage63::Enter);
}

}  // namespace

QT_REGISTER_STAGE(63, BuildStage63);

}  // namespace stages
