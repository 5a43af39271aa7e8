/*
 * Judges a scratch card by counting how often a coin touches four covered areas. Stage95 moves the
 * coin with the pointer and adds each contact to a counter of Stage95Main, setting Lock once a
 * counter shows rubbing. Stage95Main uncovers things from those counters every frame, and a
 * release on the card either spends Lock or gives a wrong verdict. The judge must already sit on
 * "bg" when Stage95::Start looks for it.
 */
#include "stages/051-100/stage_095.h"

#include <algorithm>

namespace stages {

// ---- the judge

void Stage95Main::Update() {
    const std::array<int*, kAreas> counters = Counters();
    for (size_t i = 0; i < kAreas; ++i) {
        engine::Object* thing = things[i].get();
        // The sixth contact uncovers, being the first above kUncover. The thing stays uncovered
        // when its counter later returns to 0, as only the reset hides it.
        if (*counters[i] > kUncover && thing && !thing->activeSelf()) thing->SetActive(true);
    }
}

void Stage95Main::Enter1End() {
    // One release spends Lock, so the next press has to set it afresh. The verdict does not read
    // the counters, so it does not matter whether Stage95::Update has already zeroed them.
    if (Lock) {
        Lock = false;
        return;
    }
    WrongVerdict();
}

void Stage95Main::Enter2() {
    PassVerdict();
}

void Stage95Main::ResetAfterWrong() {
    // Without this the next Update would uncover again every thing whose counter is still above
    // kUncover.
    for (int* counter : Counters()) *counter = 0;
    for (const auto& thing : things)
        if (thing) thing->SetActive(false);
}

// Returns the member itself, so the caller's increment changes the judge's state. An unknown name
// is counted together with "4".
int& Stage95Main::CounterOf(std::string_view area) {
    if (area == "1") return num1;
    if (area == "2") return num2;
    if (area == "3") return num3;
    return num4;
}

// ---- the finger

void Stage95::Start() {
    engine::Object* bg = engine::Find("bg");
    stage = bg ? bg->GetComponent<Stage95Main>() : nullptr;
    if (!stage) engine::log::Error("Stage95: no Stage95Main on \"bg\"; rubbing counts for nothing");
}

void Stage95::Update() {
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetMouseButton(0)) {
        vect1 = input.mousePosition();
        vect2 = PointerInWorld(camera.get());
        FollowPointer(*gameObject(), camera.get());
        return;
    }
    transform().SetPosition({0, 0, transform().position().z});
    if (!stage) return;
    // Runs on every frame without a press: a counter at 14 is wiped, one at 15 stays.
    for (int* counter : stage->Counters())
        if (*counter <= Stage95Main::kLasting) *counter = 0;
}

void Stage95::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!stage || !other || !other->gameObject()) return;
    ++stage->CounterOf(other->gameObject()->name());
    const std::array<int*, Stage95Main::kAreas> counters = stage->Counters();
    // Looks at all counters, not just the one raised, so a counter that outlived a lift sets Lock
    // at the next contact with any area.
    if (std::any_of(counters.begin(), counters.end(),
                    [](const int* c) { return *c > Stage95Main::kRubbing; }))
        stage->Lock = true;
}

namespace {

// Canvas pixels. The coatings sit in the card's four corners and leave its middle free, where
// the coin rests while no finger is down.
constexpr engine::Vec2 kCardAt{0, -40};
constexpr float kAreaX = 160;
constexpr float kUpperY = 100;
constexpr float kLowerY = -200;

struct Area {
    const char* name;   // "1", "2" and "3" feed their own counters, any other the fourth
    const char* thing;  // what lies beneath
    engine::Vec2 at;
};

// Entry i must be the area whose name feeds Counters()[i], because its thing goes into things[i].
// Contacts with "3" raise num3, which uncovers things[2], "Stage95/third", at (-160, -200).
constexpr std::array<Area, Stage95Main::kAreas> kAreas{{
    {"1", "Stage95/first", {-kAreaX, kUpperY}},
    {"2", "Stage95/second", {kAreaX, kUpperY}},
    {"3", "Stage95/third", {-kAreaX, kLowerY}},
    {"4", "Stage95/thanks", {kAreaX, kLowerY}},
}};

void BuildStage95(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage95Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "奖品藏在哪里？找到它！", {0, 430}, kit::kHeadingSize);

    auto* stage = frame.Add<Stage95Main>();
    engine::Object* card = kit::AddImage(ui, "picture", "Stage95/card", kCardAt)->gameObject();
    auto* touch = card->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage95Main::Enter1End);
    kit::AddText(card, "title", "幸运刮刮卡", {0, 290}, kit::kHeadingSize, kit::color::kLight)
        ->raycastTarget = false;

    // The coatings catch no pointer, so every release on them is the card's.
    for (const Area& area : kAreas) {
        engine::Object* coating =
            kit::AddDecoration(ui, area.name, "Stage95/coating", area.at)->gameObject();
        kit::AddBoxCollider(coating, /*isTrigger=*/true);
    }
    for (size_t i = 0; i < kAreas.size(); ++i) {
        auto* thing = kit::AddButton(ui, "thing" + std::to_string(i + 1), "", kAreas[i].at,
                                     kit::SpriteSize(kAreas[i].thing), kAreas[i].thing);
        thing->onClick.AddListener(stage, &Stage95Main::Enter2);
        thing->gameObject()->SetActive(false);
        stage->things[i] = thing->gameObject();
    }

    // A decoration like the coatings, so the coin under the finger does not catch the pointer in
    // place of the card.
    engine::Object* coin = kit::AddDecoration(ui, "finger", "Stage95/coin")->gameObject();
    kit::AddCircleCollider(coin, /*isTrigger=*/true);
    frame.Add<Stage95>(coin);
}

}  // namespace

QT_REGISTER_STAGE(95, BuildStage95);

}  // namespace stages
