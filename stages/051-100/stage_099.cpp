/*
 * Moves tapped characters from a pool of keys into two answer slots and judges the word when the
 * last slot fills. A tap hands the key's label to Enter, PlaceInSlot looks for the first empty
 * slot, and Judge joins the slots and compares them with the answer. A wrong verdict comes back
 * through ResetAfterWrong to StringReset, which sets up slots and pool again. An empty text is the
 * only sign that a slot is free or a key used up; no flag is kept beside it.
 */
#include "stages/051-100/stage_099.h"

#include "engine/ui/utf8.h"

namespace stages {

void Stage99::Awake() {
    strs = kPool;
}

void Stage99::Enter(engine::Text* key) {
    // A used key keeps its place with an empty text, so a second tap on it ends here.
    if (!key || key->text.empty()) return;
    str = std::move(key->text);
    // A moved-from string has an unspecified value; only this clear makes sure the key reads as
    // used.
    key->text.clear();
    // With both slots full the character stays out of the pool until the reset.
    const std::optional<size_t> slot = PlaceInSlot(str);
    // The first tap gets index 0 and waits; the second gets 1, and 1 + 1 equals the two slots, so
    // the word is judged.
    if (slot && *slot + 1 == texts.size()) Judge();
}

void Stage99::EnterTu(const std::string& text) {
    if (text.empty()) return;
    str = text;
    const std::optional<size_t> slot = PlaceInSlot(str);
    if (slot && *slot == kEnterTuJudgeSlot) Judge();
}

std::optional<size_t> Stage99::PlaceInSlot(const std::string& character) {
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::Text* slot = texts[i].get();
        if (!slot || !slot->text.empty()) continue;
        slot->text = character;
        return i;
    }
    return std::nullopt;
}

void Stage99::Judge() {
    strs1.clear();
    for (const auto& slot : texts)
        if (slot) strs1 += slot->text;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage99::StringReset() {
    // Emptied first, or each reset would add the same keys again.
    texts1.clear();
    if (engine::Object* pool = engine::Find(kPoolName)) {
        for (engine::Text* key : pool->GetComponentsInChildren<engine::Text>()) texts1.emplace_back(key);
    } else {
        engine::log::Error("Stage99: no active object named \"{}\"; the pool is not refilled",
                           kPoolName);
    }
    // The pool is refilled only as far as the scene has keys for it.
    const size_t characters = engine::utf8::Length(strs);
    // Counted in characters, since size() would give bytes, three for each of these Chinese
    // characters.
    if (texts1.size() < characters)
        engine::log::Warn("Stage99: \"{}\" has {} keys for {} characters; the rest are not shown",
                          kPoolName, texts1.size(), characters);
    FourSlotBoard(texts1, {texts[0], texts[1]}, strs).Reset();
}

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr float kKeyStep = 112;
constexpr engine::Vec2 kKeySize{100, 100};
constexpr float kPoolY = -220;
constexpr float kSlotY = 190;
constexpr float kSlotStep = 160;
constexpr engine::Vec2 kSlotSize{140, 140};

void AddSlots(engine::Object* ui, Stage99* stage) {
    for (size_t i = 0; i < stage->texts.size(); ++i) {
        // Centres the pair: index 0 lands at -80 and index 1 at 80.
        const float x = (static_cast<float>(i) - 0.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddDecoration(ui, "slot" + std::to_string(i + 1), "Stage99/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[i] = kit::AddText(slot, "Word", "", {}, 76, kit::color::kInk, kSlotSize);
    }
}

// The thirty keys under "down", in pool order, each handing its own text to Enter.
void AddPool(engine::Object* ui, Stage99* stage) {
    // StringReset finds this group by name and takes every text below it as a key, so other texts
    // do not belong here.
    engine::Object* pool =
        kit::AddGroup(ui, Stage99::kPoolName, {0, kPoolY}, {kColumns * kKeyStep, kRows * kKeyStep});
    std::vector<engine::Ref<engine::Text>> keys;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        // Columns run from -280 to 280 and rows from 224 down to -224 around the group's centre.
        const engine::Vec2 pos{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kKeyStep,
                               ((kRows - 1) / 2.0f - static_cast<float>(row)) * kKeyStep};
        engine::Button* key = kit::AddButton(pool, "key" + std::to_string(k + 1), "", pos,
                                             kKeySize, "Stage99/key");
        engine::Text* label = kit::LabelOf(key);
        label->fontSize = 52;
        key->onClick.AddListener(stage, &Stage99::Enter, label);
        keys.emplace_back(label);
    }
    FourSlotBoard(std::move(keys), {}, Stage99::kPool).Refill();
}

void BuildStage99(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage99Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "什么东西说话时分开，\n不说话时合在一起？", {0, 400},
                 kit::kHeadingSize, kit::color::kInk, {680, 130});
    kit::AddText(ui, "Tip", "依次点下面的字，填满两格", {0, 300}, kit::kSmallSize);

    auto* stage = frame.Add<Stage99>();
    AddSlots(ui, stage);
    AddPool(ui, stage);
}

}  // namespace

QT_REGISTER_STAGE(99, BuildStage99);

}  // namespace stages
