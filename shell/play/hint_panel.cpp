/*
 * Shows three hints for the current stage or idiom board and sells them for keys. Show writes all
 * the texts first and then reveals the hints already bought; revealing one uncovers the price and
 * button of the next, so they are bought in order. The mode's HintRules decide where the texts
 * come from and whether a purchase is kept as a count or as a flag per stage. A hint button buys
 * while a key is left and otherwise leads to a rewarded video, directly or through the popup. The
 * display stops time before it opens the dialog, and closing the dialog starts it again.
 */
#include "shell/play/hint_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/hint_row.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/base/screen_fields.h"
#include "shell/modes/play_modes.h"
#include "shell/play/dialog_frame.h"
#include "shell/play/ui_play.h"
#include "shell/widgets/popup.h"

namespace shell {

// Asked for the current board's idioms each time the texts are filled. While no function is set
// the list counts as empty, and so do the idiom hints.
std::function<std::vector<std::string>()> HintPanel::idionAnswers;

namespace {

// The panel has one set of fields per hint, so raising this number alone is not enough: SlotOf
// would answer 4 with the third slot.
constexpr int kHints = 3;
constexpr int kIdiomsPerHint = 3;

// References into the panel, so AddHintRow can fill the fields of whichever hint it builds. The
// braces in Build must keep this order: the first two members share a type, and swapping them
// would still compile.
struct HintFields {
    engine::Ref<engine::Object>& lockImage;
    engine::Ref<engine::Object>& needKeys;
    engine::Ref<engine::Button>& buyButton;
    engine::Ref<engine::Text>& text;
};

void AddHintRow(engine::Object* box, int n, float y, HintFields slot) {
    const std::string id = std::to_string(n);
    engine::Object* row = kit::AddGroup(box, "Hint" + id, {0, y}, {540, 170});
    kit::AddBlock(row, "Ground", kit::color::kGround, {}, {540, 170}, false);
    kit::AddText(row, "Number", "提示" + id, {-190, 55}, kit::kSmallSize, kit::color::kInk,
                 {140, 40});
    slot.text = kit::AddText(row, "hintText" + id, "", {0, -10}, kit::kSmallSize, kit::color::kInk,
                             {510, 120});
    // The row starts with only its lock, number and ground on show; the text, the price and the
    // button wait until Show or ShowHintText turns them on.
    slot.text->gameObject()->SetActive(false);
    slot.lockImage =
        kit::AddImage(row, "hintLockimage" + id, "Shell/lock", {-190, -20}, {80, 80})->gameObject();
    engine::Text* cost = kit::AddText(row, "hintNeedKeys" + id, "消耗1把钥匙", {60, 40},
                                      kit::kSmallSize, kit::color::kInk, {280, 44});
    cost->gameObject()->SetActive(false);
    slot.needKeys = cost->gameObject();
    slot.buyButton = kit::AddButton(row, "nextHintBtn" + id, "解锁提示", {60, -30}, {240, 80});
    slot.buyButton->gameObject()->SetActive(false);
}

bool HasHints() {
    return CurrentMode().hints.texts != HintRules::Texts::None;
}

// The puzzle mode's record of hint n bought, per stage.
core::StageFlags& StageHints(core::UserData& user, int n) {
    // Any n other than 1 and 2 gives the third record, so callers have to keep n within 1 to 3.
    return n == 1 ? user.HintText1 : (n == 2 ? user.HintText2 : user.HintText3);
}

// Idioms first..first+2 of the board, joined by ","; missing ones are left out.
std::string IdiomHint(const std::vector<std::string>& idioms, int first) {
    std::string out;
    for (int i = first; i < first + kIdiomsPerHint; ++i) {
        // The bounds test has to come before the element is read. With five idioms, first 3 joins
        // entries 3 and 4 and skips 5, and first 6 gives an empty text. The comma is added only
        // when something already stands in the text, so skipped entries leave no stray separators.
        if (i >= static_cast<int>(idioms.size()) || idioms[i].empty()) continue;
        if (!out.empty()) out += ",";
        out += idioms[i];
    }
    return out;
}

}  // namespace

HintPanel* HintPanel::Build(engine::Object* parent) {
    // The names bind in DialogFrame's member order, which is screen, root, box; reordering that
    // struct would silently swap root and box here.
    auto [panel, root, box] = AddDialogFrame<HintPanel>(parent, "HintPanel", {620, 900});
    kit::AddText(box, "Title", "提示", {0, 365}, kit::kTitleSize);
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

    engine::Object* offer = AddPopup(root, "Gg", {560, 520});
    kit::AddText(offer, "Text", "钥匙不够了\n看一段视频可得1把钥匙", {0, 110}, kit::kBodySize,
                 kit::color::kInk, {500, 120});
    // The popup's two buttons have no fields in the panel, so they are wired here and not in
    // Awake.
    kit::AddButton(offer, "GgWatch", "观看视频", {0, -50})
        ->onClick.AddListener(panel, &HintPanel::diaoyong);
    kit::AddButton(offer, "GgClose", "关闭", {0, -180}, {260, 100})
        ->onClick.AddListener(panel, &HintPanel::CloseGg);
    // Gg is the parent of the object the content was added to, so switching it takes the whole
    // popup along.
    panel->Gg = offer->parent();
    return panel;
}

void HintPanel::Awake() {
    if (closeBtn) closeBtn->onClick.AddListener(this, &HintPanel::onClickCloseHint);
    if (nextHintBtn1) nextHintBtn1->onClick.AddListener(this, &HintPanel::onClickHintBtn1);
    if (nextHintBtn2) nextHintBtn2->onClick.AddListener(this, &HintPanel::onClickHintBtn2);
    if (nextHintBtn3) nextHintBtn3->onClick.AddListener(this, &HintPanel::onClickHintBtn3);
}

// Gathers hint n's controls as plain pointers, null where a field is unset, so the code below can
// treat the three hints alike.
HintPanel::Slot HintPanel::SlotOf(int n) const {
    switch (n) {
        case 1:
            return {hintLockimage1.get(), hintNeedKeys1.get(),
                    nextHintBtn1 ? nextHintBtn1->gameObject() : nullptr, hintText1.get()};
        case 2:
            return {hintLockimage2.get(), hintNeedKeys2.get(),
                    nextHintBtn2 ? nextHintBtn2->gameObject() : nullptr, hintText2.get()};
        default:
            return {hintLockimage3.get(), hintNeedKeys3.get(),
                    nextHintBtn3 ? nextHintBtn3->gameObject() : nullptr, hintText3.get()};
    }
}

void HintPanel::Show() {
    PopIn(gameObject());
    if (!HasHints()) return;
    FillTexts();
    // The panel is reused, so texts, prices and buttons left from an earlier Show are hidden
    // before the bought hints are revealed.
    for (int n = 1; n <= kHints; ++n) {
        Slot slot = SlotOf(n);
        SetActive(slot.text ? slot.text->gameObject() : nullptr, false);
        SetActive(slot.needKeys, false);
        SetActive(slot.buyButton, false);
    }
    if (IsBought(1)) {
        ShowHintText1();
    } else if (core::UserData::Instance().keyNumber < 1) {
        // The player can buy it later, after earning a key.
        Slot first = SlotOf(1);
        SetActive(first.needKeys, true);
        SetActive(first.buyButton, true);
    } else {
        // With a key in hand, opening the dialog spends it on hint 1 at once, without another
        // click.
        BuyHint(1);
    }
    // The order has to rise. Revealing hint 1 puts a buy button on hint 2, and revealing hint 2
    // removes it and puts one on hint 3; the other way round, a bought hint 2 would get its button
    // back.
    if (IsBought(2)) ShowHintText2();
    if (IsBought(3)) ShowHintText3();
}

void HintPanel::FillTexts() {
    core::UserData& user = core::UserData::Instance();
    std::string texts[kHints];
    const PlayMode& mode = CurrentMode();
    if (mode.hints.texts == HintRules::Texts::BoardIdioms) {
        std::vector<std::string> idioms =
            idionAnswers ? idionAnswers() : std::vector<std::string>{};
        if (static_cast<int>(idioms.size()) < kHints * kIdiomsPerHint)
            engine::log::Warn(
                "hint dialog: the idiom board has {} idioms drawn; missing ones are "
                "left out of its hints",
                idioms.size());
        // Here n counts from 0, so the hints take idioms 0 to 2, 3 to 5 and 6 to 8, nine in all.
        for (int n = 0; n < kHints; ++n) texts[n] = IdiomHint(idioms, n * kIdiomsPerHint);
    } else {
        int stage = mode.stage ? mode.stage() : user.levelIndex;
        core::Table<core::HintRow>* table = core::TableManager::Instance().HintTable();
        HintCount = table ? table->RowCount() : 0;
        // Cleared before the lookup, so when the table is not loaded the row of an earlier stage
        // cannot supply the texts.
        hintRow = nullptr;
        if (!table || !table->IsLoaded())
            engine::log::Warn("hint dialog: the hint table is not loaded; stage {} shows no hints",
                              stage);
        else
            hintRow = table->GetRow(stage);  // logs a missing row itself
        if (hintRow) {
            texts[0] = hintRow->HintOne;
            texts[1] = hintRow->HintTwo;
            texts[2] = hintRow->HintThree;
        }
    }
    // Empty texts are written too, so nothing from an earlier stage or board remains.
    for (int n = 1; n <= kHints; ++n)
        if (engine::Text* text = SlotOf(n).text) text->text = texts[n - 1];
}

bool HintPanel::IsBought(int n) const {
    core::UserData& user = core::UserData::Instance();
    const HintRules& hints = CurrentMode().hints;
    if (hints.texts == HintRules::Texts::None) return false;
    // The member pointer picks the mode's own counter. A count of 2 means hints 1 and 2 are bought
    // and 3 is not.
    if (hints.boughtCount) return user.*hints.boughtCount >= n;
    // Stages count from 1 and the flags from 0: stage 12 is read at index 11, the same index
    // BuyHint sets.
    return StageHints(user, n)[user.levelIndex - 1] == 1;
}

void HintPanel::ShowHintText(int n) {
    Slot slot = SlotOf(n);
    SetActive(slot.lockImage, false);
    SetActive(slot.needKeys, false);
    SetActive(slot.buyButton, false);
    SetActive(slot.text ? slot.text->gameObject() : nullptr, true);
    // The last hint has no successor. Without this test SlotOf(4) would give the third slot again
    // and put the price and button back on the hint just revealed.
    if (n < kHints) {
        Slot next = SlotOf(n + 1);
        SetActive(next.needKeys, true);
        SetActive(next.buyButton, true);
    }
}

void HintPanel::ShowHintText1() {
    ShowHintText(1);
}
void HintPanel::ShowHintText2() {
    ShowHintText(2);
}
void HintPanel::ShowHintText3() {
    ShowHintText(3);
}

void HintPanel::BuyHint(int n) {
    core::UserData& user = core::UserData::Instance();
    // Tested before anything changes, so a refused purchase reveals nothing and the key count
    // cannot drop below zero here.
    if (user.keyNumber < 1) {
        engine::log::Warn("hint {}: no key to buy it with", n);
        return;
    }
    ShowHintText(n);
    user.keyNumber -= 1;
    const HintRules& hints = CurrentMode().hints;
    if (hints.boughtCount) {
        // Storing n marks all hints up to n as bought, which fits because the button of a later
        // hint appears only once the one before it is revealed.
        user.*hints.boughtCount = n;  // the spent key is stored with the next save
    } else if (hints.texts != HintRules::Texts::None) {
        StageHints(user, n).Set(user.levelIndex - 1, 1);
        // Saved after the key was taken off, so the flag and the lower key count are stored
        // together.
        user.SaveData();
    }
    if (UIPlay::gamePanel) UIPlay::gamePanel->UpdataKeyNumber();
}

void HintPanel::OnClickHintBtn(int n) {
    core::AudioManager::PlaySound("click");
    if (!HasHints()) return;
    // Keys come first in each mode. With none left, hint 1 of the challenge goes straight to the
    // video, while its hints 2 and 3 open the popup.
    if (core::UserData::Instance().keyNumber > 0) {
        BuyHint(n);
    } else if (CurrentMode().hints.videoForFirstHint && n == 1) {
        core::SDK::ShowRewardVideo(1, "激励视频_金币激励");
    } else {
        OpenGg();
    }
}

void HintPanel::onClickHintBtn1() {
    OnClickHintBtn(1);
}
void HintPanel::onClickHintBtn2() {
    OnClickHintBtn(2);
}
void HintPanel::onClickHintBtn3() {
    OnClickHintBtn(3);
}

void HintPanel::OpenGg() {
    // The time scale is 0 while the hint dialog is open, so an animation on scaled time would not
    // move.
    PopIn(Gg.get(), /*unscaledTime=*/true);
}

void HintPanel::onClickCloseHint() {
    // Undoes the 0 that the display's hint button set before opening the dialog.
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    if (UIPlay::hintPanel) UIPlay::hintPanel->Hide();
}

void HintPanel::CloseGg() {
    core::AudioManager::PlaySound("click");
    // Time stays stopped here, because the hint dialog under the popup is still open.
    if (Gg) Gg->SetActive(false);
}

// Only starts the video: the key count is not changed here, and the popup stays open until its own
// close button is used.
void HintPanel::diaoyong() {
    core::AudioManager::PlaySound("click");
    core::SDK::ShowRewardVideo(1, "激励视频_金币激励");
}

}  // namespace shell
