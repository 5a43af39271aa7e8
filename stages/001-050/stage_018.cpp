/*
 * Turns taps on character tiles into a four-character word and judges it. MoveTo, on the tapped
 * tile, claims a flag in MoudelStage18 and hangs the tile under the slot object; Update polls
 * those flags and, once none is free, reads the characters back out of the slot objects. A right
 * word goes to AnnouncePass, a wrong one is counted and leads to the restart in RongCal.
 * BuildStage18 has to give the stage and the tiles the same slots in the same order.
 */
#include "stages/001-050/stage_018.h"

#include <array>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/process_reset.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

// The constant exists for its initializer, which runs during static initialization and hooks
// FreeAll into the process reset. The flags are static, so the end of a scene does not free them.
[[maybe_unused]] const bool kMoudelResets = [] {
    game::AddProcessResetHook(&MoudelStage18::FreeAll);
    return true;
}();

// Shared by the registration and by AnnounceWrong, which is given the method by name, so the two
// strings stay equal.
constexpr const char* kWrongMethod18 = "RongCal";

}  // namespace

Stage18::Stage18() {
    RegisterMethod("Succed", &Stage18::Succed);
    RegisterMethod(kWrongMethod18, &Stage18::RongCal);
}

// Goes from slot to tile to label by the first child each time; a missing link gives the empty
// string. A label that is not its tile's first child would not be found.
std::string Stage18::SlotText(const engine::Object* slot) {
    const engine::Object* tile = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    const engine::Object* label = tile && tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void Stage18::Update() {
    if (!istong || reloading_ || MoudelStage18::AnyFree()) return;
    const std::array<const engine::Object*, 4> slots{obj1.get(), obj2.get(), obj3.get(),
                                                     obj4.get()};
    bool right = true, missing = false;
    // Looks at all four slots even after a mismatch, because missing needs them all. With "杀",
    // "鸡", "儆", "鸭" right holds for three slots and falls at the fourth. No entry of kAnswer is
    // empty, so a missing character also makes the word wrong.
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string character = SlotText(slots[i]);
        right = right && character == kAnswer[i];
        missing = missing || character.empty();
    }
    if (right) {
        // The slots stay taken after a right word, so without this the next Update would announce
        // the pass again.
        istong = false;
        AnnouncePass(*this, yesl.get());
        return;
    }
    // A slot marked taken may hold no tile (a tile tapped on from its slot, or slots taken in
    // an earlier visit): it reads as no character, so the word is wrong and the reload frees
    // the slots.
    if (missing) engine::log::Info("Stage18: a slot marked taken holds no tile; a wrong word");
    reloading_ = true;
    WrongTryCount(*this);
    if (rong) rong->SetActive(true);
    MoudelStage18::FreeAll();
    AnnounceWrong(*this, rong.get(), kWrongDelay, kWrongMethod18);
}

void Stage18::Succed() {
    PassReport(*this);
    MoudelStage18::FreeAll();
}

void Stage18::RongCal() {
    StageRestart(*this, path);
}

void StageComment18::MoveTo() {
    // Between a wrong word and the reload the slots read free again; taps then do nothing, so
    // that no second word is made in the old scene.
    engine::Object* bg = engine::Find("bg");
    const Stage18* stage = bg ? bg->GetComponent<Stage18>() : nullptr;
    if (stage && stage->reloading()) return;

    // The flag is held by reference, so clearing it through the const array below still changes
    // the static in MoudelStage18.
    struct Slot {
        bool& free;
        engine::Object* object;
    };
    const std::array<Slot, 4> slots{
        Slot{MoudelStage18::set1, obj1.get()}, Slot{MoudelStage18::set2, obj2.get()},
        Slot{MoudelStage18::set3, obj3.get()}, Slot{MoudelStage18::set4, obj4.get()}};
    for (const Slot& slot : slots) {
        // Slots fill from 1 to 4: with set1 and set2 already false, the tile goes to slot 3. With
        // none free the loop ends and the tap does nothing.
        if (!slot.free) continue;
        // Cleared before the object is checked, so a missing slot still counts as taken and Update
        // can reach its verdict.
        slot.free = false;
        if (!slot.object) {
            engine::log::Warn("StageComment18: slot missing; the tile stays where it is");
            return;
        }
        engine::Object* tile = gameObject();
        tile->transform().SetPosition(slot.object->transform().position());
        tile->SetParent(slot.object);
        return;
    }
}

namespace {

// Besides the answer: look-alikes and sound-alikes of its characters.
constexpr std::array<const char*, 8> kTiles{"警", "鸡", "杀", "候", "猴", "敬", "儆", "鸭"};
constexpr engine::Vec2 kTileSize{130, 130};
constexpr engine::Vec2 kSlotSize{144, 144};
// A step is the distance between centres: 160 leaves 30 between tiles 130 wide, and 156 leaves 12
// between slots 144 wide.
constexpr float kTileStep = 160;
constexpr float kSlotStep = 156;

void DescribePictures() {
    kit::Placeholder("Stage18/ji", {0.98f, 0.84f, 0.35f}, "小鸡", {170, 170}, "circle");
    kit::Placeholder("Stage18/dao", {0.70f, 0.72f, 0.76f}, "刀", {90, 170}, "rect");
    kit::Placeholder("Stage18/hou", {0.66f, 0.45f, 0.28f}, "一旁的猴子", {190, 190}, "circle");
    kit::Placeholder("Stage18/ge", {0.93f, 0.86f, 0.72f}, "", {144, 144}, "rect");
    kit::Placeholder("Stage18/pai", {0.98f, 0.78f, 0.42f}, "", {130, 130}, "rounded");
}

void BuildStage18(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, 1.15f, 0});
    engine::Object* ui = kit::AddCanvas("Stage18Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图，点四个字拼出一个成语", {0, 430}, kit::kHeadingSize)
        ->raycastTarget = false;
    kit::AddImage(ui, "ji", "Stage18/ji", {-170, 270}, {170, 170})->raycastTarget = false;
    kit::AddImage(ui, "dao", "Stage18/dao", {-30, 290}, {90, 170})->raycastTarget = false;
    kit::AddImage(ui, "hou", "Stage18/hou", {170, 270}, {190, 190})->raycastTarget = false;

    // The slots hold nothing but the tiles put into them.
    std::array<engine::Object*, 4> slots{};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Subtracting 1.5 centres four places on x = 0: -234, -78, 78 and 234.
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        slots[i] =
            kit::AddImage(ui, "slot" + std::to_string(i + 1), "Stage18/ge", {x, -60}, kSlotSize)
                ->gameObject();
    }
    auto* stage = frame.root->AddComponent<Stage18>();
    stage->obj1 = slots[0];
    stage->obj2 = slots[1];
    stage->obj3 = slots[2];
    stage->obj4 = slots[3];
    stage->yesl = frame.tick;
    stage->rong = frame.cross;

    for (size_t i = 0; i < kTiles.size(); ++i) {
        // Four tiles to a row: tile 5 is in column 1 of the second row, at x = -80, y = -430.
        const float x = (static_cast<float>(i % 4) - 1.5f) * kTileStep;
        const float y = i < 4 ? -270.0f : -430.0f;
        // The tile's label "Text" is its first child.
        engine::Button* tile = kit::AddButton(ui, std::string("tile_") + kTiles[i], kTiles[i],
                                              {x, y}, kTileSize, "Stage18/pai");
        kit::LabelOf(tile)->fontSize = 72;
        auto* comment = tile->gameObject()->AddComponent<StageComment18>();
        // The order matters twice: MoveTo fills obj1 first, and Update compares obj1 with the
        // first character of the answer.
        comment->obj1 = slots[0];
        comment->obj2 = slots[1];
        comment->obj3 = slots[2];
        comment->obj4 = slots[3];
        tile->onClick.AddListener(comment, &StageComment18::MoveTo);
    }
}

}  // namespace

QT_REGISTER_STAGE(18, BuildStage18);

}  // namespace stages
