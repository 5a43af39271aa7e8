/*
 * Builds and runs the dialog with three hints, along with the offer of a key for watching a video.
 * Build makes the whole tree in code, and AddHintRow writes each row's widgets straight into the
 * panel's fields. The close button is bound in Awake, the offer's two buttons in Build. Both the
 * panel and the offer start hidden.
 */
#include "shell/hint_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/scene_kit.h"
#include "shell/ui_play.h"

namespace shell {

namespace {

// References to the four panel fields of one row, so that a single function can fill any of the
// numbered sets. Assigning through a slot changes the panel itself, which must therefore outlive
// the slot.
struct HintSlot {
    engine::Ref<engine::Object>& lockImage;
    engine::Ref<engine::Object>& needKeys;
    engine::Ref<engine::Button>& buyButton;
    engine::Ref<engine::Text>& text;
};

void AddHintRow(engine::Object* box, int n, float y, HintSlot slot) {
    const std::string id = std::to_string(n);
    engine::Object* row = kit::AddGroup(box, "Hint" + id, {0, y}, {540, 170});
    // The false keeps this ground from taking presses, which a block does by default.
    kit::AddBlock(row, "Ground", kit::color::kGround, {}, {540, 170}, false);
    slot.text =
        kit::AddText(row, "hintText" + id, "", {}, kit::kSmallSize, kit::color::kInk, {500, 150});
    // A new row shows just its lock: the text, the cost and the button exist but are switched off
    // until the hint's state calls for them.
    slot.text->gameObject()->SetActive(false);
    slot.lockImage =
        kit::AddImage(row, "hintLockimage" + id, "Shell/lock", {-190, 0}, {90, 90})->gameObject();
    engine::Text* cost = kit::AddText(row, "hintNeedKeys" + id, "消耗1把钥匙", {20, 35},
                                      kit::kSmallSize, kit::color::kInk, {260, 44});
    cost->gameObject()->SetActive(false);
    slot.needKeys = cost->gameObject();
    slot.buyButton = kit::AddButton(row, "nextHintBtn" + id, "解锁提示", {20, -30}, {240, 80});
    slot.buyButton->gameObject()->SetActive(false);
}

}  // namespace

HintPanel* HintPanel::Build(engine::Object* parent) {
    engine::Object* root = kit::AddGroup(parent, "HintPanel");
    // The object is made inactive before HintPanel is added, while closeBtn is set further down.
    // Awake binds the close button only if that field is set, so it must not run before then.
    root->SetActive(false);
    auto* panel = root->AddComponent<HintPanel>();
    // This block keeps its default of taking presses, so taps beside the dialog do not reach the
    // screen beneath.
    kit::AddBlock(root, "Dim", kit::color::kDim);
    engine::Object* box = kit::AddImage(root, "Dialog", "UI/panel", {}, {620, 900})->gameObject();
    kit::AddText(box, "Title", "提示", {0, 365}, kit::kTitleSize);
    // The rows are 170 high and their centres 190 apart (220, 30, -160), which leaves gaps of 20.
    AddHintRow(
        box, 1, 220,
        {panel->hintLockimage1, panel->hintNeedKeys1, panel->nextHintBtn1, panel->hintText1});
    AddHintRow(
        box, 2, 30,
        {panel->hintLockimage2, panel->hintNeedKeys2, panel->nextHintBtn2, panel->hintText2});
    AddHintRow(
        box, 3, -160,
        {panel->hintLockimage3, panel->hintNeedKeys3, panel->nextHintBtn3, panel->hintText3});
    panel->closeBtn = kit::AddButton(box, "closeBtn", "关闭", {0, -350});

    engine::Object* offer = kit::AddImage(root, "Gg", "UI/panel", {}, {560, 520})->gameObject();
    kit::AddText(offer, "Text", "钥匙不够了\n看一段视频可得1把钥匙", {0, 110}, kit::kBodySize,
                 kit::color::kInk, {500, 120});
    kit::AddButton(offer, "Watch", "观看视频", {0, -50})
        ->onClick.AddListener(panel, &HintPanel::diaoyong);
    // The small button is 130 × 100, so the added 40 makes it 170 × 100.
    kit::AddButton(offer, "Close", "关闭", {0, -180}, kit::kSmallButtonSize + engine::Vec2{40, 0})
        ->onClick.AddListener(panel, &HintPanel::CloseGg);
    offer->SetActive(false);
    panel->Gg = offer;
    return panel;
}

void HintPanel::Awake() {
    if (closeBtn) closeBtn->onClick.AddListener(this, &HintPanel::onClickCloseHint);
}

void HintPanel::onClickCloseHint() {
    // Closing sets normal speed whatever the scale was before, so a game halted behind the dialog
    // runs again.
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    Hide();
}

void HintPanel::CloseGg() {
    core::AudioManager::PlaySound("click");
    // Only the offer closes; the hint dialog stays open and timeScale is left alone.
    if (Gg) Gg->SetActive(false);
}

void HintPanel::diaoyong() {
    core::AudioManager::PlaySound("click");
    // This only requests the video: no key is counted here, and the offer is not closed by this
    // method.
    core::SDK::ShowRewardVideo(1, "激励视频_金币激励");
}

}  // namespace shell
