#include "stages/001-050/stage_008.h"

#include <array>
#include <string>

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

[[maybe_unused]] const bool kMoudelResets = [] {
    game::AddProcessResetHook(&Moudel::Reset);
    return true;
}();

constexpr float kWinDelay = 0.2f;

}  // namespace

Stage8::Stage8() {
    RegisterMethod("Win", &Stage8::Win);
    RegisterMethod("Succed", &Stage8::Succed);
    RegisterMethod("Rong", &Stage8::Rong);
}

std::string Stage8::SlotText(const engine::Object* slot) {
    const engine::Object* tile = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    const engine::Object* label = tile && tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
    const engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void Stage8::Update() {
    if (!istong || reloading_ || Moudel::set1 || Moudel::set2) return;
    const std::string first = SlotText(obj1.get());
    const std::string second = SlotText(obj2.get());
    if (first == kFirst && second == kSecond) {
        istong = false;
        Invoke("Win", kWinDelay);
        return;
    }
    // Both slots count as taken but one holds no tile: a tile moved on from slot 1, or a slot
    // taken in an earlier visit. It reads as an empty character, so the word is wrong and the
    // reload starts the slots afresh.
    if (first.empty() || second.empty())
        engine::log::Info("Stage8: a slot marked taken holds no tile; judged a wrong word");
    reloading_ = true;
    WrongTryCount(*this);
    VerdictMark(rong.get(), kFailClip);
    Moudel::set1 = Moudel::set2 = true;
    Invoke("Rong", kWrongDelay);
}

void Stage8::Win() {
    AnnouncePass(*this, yes.get());
}

void Stage8::Succed() {
    PassReport(*this);
    Moudel::set1 = Moudel::set2 = true;
}

// Tiles tapped while the reload was on its way took the slots again; the fresh copy must not
// inherit them.
void Stage8::Rong() {
    Moudel::set1 = Moudel::set2 = true;
    StageRestart(*this, path);
}

void StageComment::MoveTo() {
    engine::Object* slot = nullptr;
    if (Moudel::set1) {
        slot = obj1.get();
        Moudel::set1 = false;
    } else if (Moudel::set2) {
        slot = obj2.get();
        Moudel::set2 = false;
    }
    if (!slot) return;
    engine::Object* tile = gameObject();
    tile->transform().SetPosition(slot->transform().position());
    tile->SetParent(slot);
}

namespace {

// Two rows of tiles; besides the answer they make 石头, 金子, 玉石, 钻头 and 石子.
constexpr std::array<const char*, 6> kTiles{"石", "金", "钻", "玉", "头", "子"};
constexpr engine::Vec2 kTileSize{170, 170};
constexpr engine::Vec2 kSlotSize{190, 190};

void BuildStage8(engine::Scene&) {
    kit::Placeholder("Stage8/slot", {0.93f, 0.86f, 0.72f}, "", {190, 190}, "rect");
    kit::Placeholder("Stage8/tile", {0.98f, 0.78f, 0.42f}, "", {170, 170}, "rounded");

    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage8Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "选两个字，拼出最硬的东西。", {0, 430}, kit::kHeadingSize);

    // The slots hold nothing but the tiles put into them.
    engine::Object* slot1 =
        kit::AddImage(ui, "obj1", "Stage8/slot", {-115, 150}, kSlotSize)->gameObject();
    engine::Object* slot2 =
        kit::AddImage(ui, "obj2", "Stage8/slot", {115, 150}, kSlotSize)->gameObject();

    auto* stage = frame.root->AddComponent<Stage8>();
    stage->obj1 = slot1;
    stage->obj2 = slot2;
    stage->yes = frame.tick;
    stage->rong = frame.cross;

    for (size_t i = 0; i < kTiles.size(); ++i) {
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? -150.0f : -360.0f;
        // The tile's label "Text" is its first child.
        engine::Button* tile = kit::AddButton(ui, std::string("tile_") + kTiles[i], kTiles[i],
                                              {x, y}, kTileSize, "Stage8/tile");
        kit::LabelOf(tile)->fontSize = 96;
        auto* comment = tile->gameObject()->AddComponent<StageComment>();
        comment->obj1 = slot1;
        comment->obj2 = slot2;
        tile->onClick.AddListener(comment, &StageComment::MoveTo);
    }
}

}  // namespace

QT_REGISTER_STAGE(8, BuildStage8);

}  // namespace stages
