#include "stages/101-147/stage_101.h"

namespace stages {

void Stage101::Enter1() {
    Enter(0, 1);
}

void Stage101::Enter2() {
    Enter(1, 0);
}

void Stage101::EnterEnd() {
    num = 0;
}

void Stage101::Enter(size_t pressed, size_t other) {
    if (!Lock) return;
    engine::Object* picture = buttons[pressed].get();
    const bool shown = picture && picture->activeSelf();
    if (num == 0) {
        if (shown) {
            engine::tween::LocalMoveY(picture, kHiddenY, kHopSeconds);
            picture->SetActive(false);
            if (engine::Object* next = buttons[other].get()) {
                next->SetActive(true);
                engine::tween::LocalMoveY(next, kShownY, kHopSeconds);
            }
        }
        num = 1;
        return;
    }
    if (!shown) return;
    picture->SetActive(false);
    if (engine::Object* caught = replacements[pressed].get()) caught->SetActive(true);
    Lock = false;
    PassVerdict();
}

namespace {

struct Place {
    const char* name;       // the press target, always there
    engine::Vec2 at;        // canvas pixels
    void (Stage101::*press)();
};

// Side by side, touching: a thumb on each on the phone, and on the desktop a Ctrl + drag
// pressed near the edge they share lands its mirrored second finger on the other place.
constexpr engine::Vec2 kPlaceSize{260, 260};
constexpr std::array<Place, 2> kPlaces{{
    {"Button1", {-kPlaceSize.x / 2, 0}, &Stage101::Enter1},
    {"Button2", {kPlaceSize.x / 2, 0}, &Stage101::Enter2},
}};
constexpr engine::Color kClear{0, 0, 0, 0};

void BuildStage101(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage101Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这个按钮总躲着你，快按到它！", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage101>();
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        const Place& place = kPlaces[i];
        // The place takes the presses and their releases whether or not its button shows, so a
        // button that hides under the finger still hears the finger lift.
        engine::Object* target =
            kit::AddBlock(ui, place.name, kClear, place.at, kPlaceSize)->gameObject();
        auto* touch = target->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, stage, place.press);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage101::EnterEnd);

        const bool first = i == 0;
        engine::Object* button =
            kit::AddDecoration(target, "anniu" + std::to_string(i + 1), "Stage101/anniu",
                               {0, first ? Stage101::kShownY : Stage101::kHiddenY})
                ->gameObject();
        button->SetActive(first);
        stage->buttons[i] = button;
        engine::Object* caught =
            kit::AddDecoration(target, "zhuadao" + std::to_string(i + 1), "Stage101/zhuadao")
                ->gameObject();
        caught->SetActive(false);
        stage->replacements[i] = caught;
    }
}

}  // namespace

QT_REGISTER_STAGE(101, BuildStage101);

}  // namespace stages
