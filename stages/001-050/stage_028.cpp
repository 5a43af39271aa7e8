/*
 * Lets the player key in the current time as four digits and compares it with the local clock. A
 * digit key writes its own object's name into the slot that the shared ClickNum selects, then
 * moves the count on; the confirm button reads the digits back from the slot labels, which are the
 * record of what was typed. Clearing and a wrong try both put the labels and the count back. The
 * hands of the drawn clock turn at fixed rates and play no part in the judging.
 */
#include "stages/001-050/stage_028.h"

#include <charconv>

#include "stages/001-050/stage_027.h"

namespace stages {

namespace {

// Relies on the label being the slot's first child, so anything added to a slot has to come after
// it. An empty reference, a slot without children or a first child without a Text gives null,
// which the callers test for.
engine::Text* SlotText(const engine::Ref<engine::Object>& slot) {
    engine::Object* label = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

// The digit a slot shows; nothing when it shows no number.
std::optional<int> SlotDigit(const engine::Ref<engine::Object>& slot) {
    const engine::Text* text = SlotText(slot);
    if (!text) return std::nullopt;
    const std::string& s = text->text;
    int digit = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), digit);
    // The whole label must be a number: "7" gives 7, while "7a" stops the parse before the end and
    // is refused.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return digit;
}

}  // namespace

QT_REGISTER_PROCESS_RESET(&Stage28_moudel::Reset);

// A visit left midway would otherwise fill the slot after the last one it filled.
void Stage28::Start() {
    Stage28_moudel::Reset();
}

void Stage28::OnSure() {
    // One reading of the clock, so that a confirm at a minute's turn never compares the hour
    // of one minute with the minute of the next.
    const engine::LocalTime now = engine::Runtime().services().Now();
    std::array<std::optional<int>, kSlots> d{SlotDigit(obj1), SlotDigit(obj2), SlotDigit(obj3),
                                             SlotDigit(obj4)};
    const bool numbers = d[0] && d[1] && d[2] && d[3];
    if (!numbers) engine::log::Warn("stage 28: a slot shows no digit; judged a wrong time");
    // The slots pair up as tens and units: 1, 4, 0, 7 means hour 14 and minute 7, so a
    // single-digit minute needs its leading zero. The numbers test must stay first, because
    // reading an empty optional is undefined.
    if (numbers && now.hour == *d[0] * 10 + *d[1] && now.minute == *d[2] * 10 + *d[3]) {
        PassVerdict();
        Stage27Moudel::Reset();
    } else {
        WrongVerdict();
    }
}

// Serves the clear button and, through ResetAfterWrong, the wrong try. The labels become "0"
// instead of blank, so they still read as digits: confirming straight after a clear is judged as
// hour 0, minute 0.
void Stage28::OnRemove() {
    for (const auto* slot : {&obj1, &obj2, &obj3, &obj4})
        if (engine::Text* text = SlotText(*slot)) text->text = "0";
    Stage28_moudel::Reset();
}

void Stage28::ResetAfterWrong() {
    Stage28_moudel::Reset();
    OnRemove();
}

void Stage28_Comment::Start() {
    btn = gameObject()->GetComponent<engine::Button>();
    if (btn) btn->onClick.AddListener(this, &Stage28_Comment::BtnOnClick);
}

void Stage28_Comment::BtnOnClick() {
    const std::array<const engine::Ref<engine::Object>*, Stage28::kSlots> slots{&obj1, &obj2,
                                                                               &obj3, &obj4};
    const int next = Stage28_moudel::ClickNum;
    // Keys pressed after the last slot is filled are ignored until the count is reset; this also
    // keeps the index below within the array.
    if (next < 0 || next >= Stage28::kSlots) return;
    // The object's name is the digit typed, so renaming a key changes what it enters. BuildStage28
    // uses one string for both name and caption.
    if (engine::Text* text = SlotText(*slots[next])) text->text = gameObject()->name();
    // Moves on even if the slot had no label to write to, so the digits that follow still land in
    // their own places.
    Stage28_moudel::ClickNum += 1;
}

// Turns the hands by rate times frame time and never reads the real time, so what they show is no
// guide to the answer.
void Stage28_Time::Update() {
    const float dt = static_cast<float>(engine::GetTime().deltaTime);
    if (shi) shi->transform().Rotate({0, 0, kHourTurn * dt});
    if (fen) fen->transform().Rotate({0, 0, kMinuteTurn * dt});
}

namespace {

constexpr engine::Vec2 kClockAt{0, 255};
constexpr float kSlotY = 40;
constexpr std::array<float, Stage28::kSlots> kSlotX{-215, -95, 95, 215};
constexpr engine::Vec2 kKeySize{180, 100};

// A hand turning about the clock's centre: a pivot at the centre with the picture above it.
engine::Object* AddHand(engine::Object* face, const std::string& name, const std::string& sprite,
                        float angle) {
    engine::Object* pivot = kit::AddGroup(face, name, {}, {0, 0});
    const engine::Vec2 size = kit::SpriteSize(sprite);
    // Raises the picture by half its height less 8, so its lower end reaches 8 units past the
    // pivot. A hand 100 high is centred at 42 and spans -8 to 92; turning the pivot then swings it
    // about the clock's centre.
    kit::AddDecoration(pivot, "hand", sprite, {0, size.y / 2 - 8});
    pivot->transform().SetLocalEulerAngles({0, 0, angle});
    return pivot;
}

void AddClock(engine::Object* ui) {
    engine::Object* face = kit::AddDecoration(ui, "clock", "Stage28/clock", kClockAt)->gameObject();
    const std::pair<const char*, engine::Vec2> marks[] = {
        {"12", {0, 88}}, {"3", {90, 0}}, {"6", {0, -88}}, {"9", {-90, 0}}};
    for (const auto& [mark, at] : marks)
        kit::AddText(face, "mark" + std::string(mark), mark, at, kit::kSmallSize,
                     kit::color::kInk, {60, 40});
    auto* decoy = face->AddComponent<Stage28_Time>();
    decoy->shi = AddHand(face, "shi", "Stage28/hourHand", 60);
    decoy->fen = AddHand(face, "fen", "Stage28/minuteHand", 0);
    // Added after the hands so that it is drawn over the point where they cross.
    kit::AddDecoration(face, "knob", "Stage28/knob");
}

void BuildStage28(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage28Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "现在是几点几分？", {0, 430}, kit::kHeadingSize);
    AddClock(ui);

    auto* stage = frame.Add<Stage28>();
    const std::array<engine::Ref<engine::Object>*, Stage28::kSlots> fields{
        &stage->obj1, &stage->obj2, &stage->obj3, &stage->obj4};
    for (int i = 0; i < Stage28::kSlots; ++i) {
        engine::Object* slot = kit::AddDecoration(ui, "obj" + std::to_string(i + 1),
                                                  "Stage28/slot", {kSlotX[i], kSlotY})
                                   ->gameObject();
        kit::AddText(slot, "Text", "0", {}, 96, kit::color::kLight, kit::SpriteSize("Stage28/slot"));
        *fields[i] = slot;
    }
    kit::AddText(ui, "colon", ":", {0, kSlotY}, 96, kit::color::kInk, {60, 140});

    // The keypad: 1 to 9 row by row, then the clear button, 0 and the confirm button.
    const std::array<const char*, 12> keys{"1", "2", "3", "4", "5", "6",
                                           "7", "8", "9", "remove", "0", "sure"};
    for (size_t i = 0; i < keys.size(); ++i) {
        // Column from the remainder, row from the whole division by 3. Key "6" has index 5: column
        // 2 and row 1, so x is -200 + 400 = 200 and y is -120 - 120 = -240.
        const engine::Vec2 at{-200 + 200.0f * static_cast<float>(i % 3),
                              -120 - 120.0f * static_cast<float>(i / 3)};
        const std::string name = keys[i];
        if (name == "remove") {
            kit::AddButton(ui, name, "清除", at, kKeySize)
                ->onClick.AddListener(stage, &Stage28::OnRemove);
        } else if (name == "sure") {
            kit::AddButton(ui, name, "确定", at, kKeySize)
                ->onClick.AddListener(stage, &Stage28::OnSure);
        } else {
            engine::Button* key = kit::AddButton(ui, name, name, at, kKeySize);
            auto* digit = key->gameObject()->AddComponent<Stage28_Comment>();
            // Copies the stage's slot references, so the keypad has to be built after the loop
            // that fills them; otherwise the keys would hold empty references and type nothing.
            digit->obj1 = stage->obj1;
            digit->obj2 = stage->obj2;
            digit->obj3 = stage->obj3;
            digit->obj4 = stage->obj4;
        }
    }
}

}  // namespace

QT_REGISTER_STAGE(28, BuildStage28);

}  // namespace stages
