/*
 * Builds the mode chooser and its pop-ups out of kit parts and wires them to a ChoosePanel and a
 * SignPlay component. BuildChooseScreen adds the ChoosePanel first, because the buttons bind their
 * clicks to it and the pictures and the sign-in pop-up are stored in its fields. ChoosePanel uses
 * those fields later, to set the pictures moving and to open or close the pop-up. AddSignPopup
 * fills SignPlay in the same way and returns the outer object, the one to switch on and off.
 */
#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/menu/choose_panel.h"
#include "shell/menu/menu_layout.h"
#include "shell/menu/sign_play.h"

namespace shell::menu_layout {

namespace {

// The sign-in pop-up: seven day buttons (four above, three below), each with a tick shown once
// signed and a cover over the days still ahead, and the message pop-up.
engine::Object* AddSignPopup(engine::Object* screen, ChoosePanel* chooser) {
    // AddPopup returns the inner box that holds the contents; its parent is the whole pop-up,
    // which is what gets shown and hidden.
    engine::Object* box = AddPopup(screen, "SignPanel", {660, 820});
    engine::Object* popup = box->parent();
    auto* sign = popup->AddComponent<SignPlay>();
    kit::AddText(box, "Title", "每日签到", {0, 340}, kit::kTitleSize, kit::color::kInk, {500, 90});
    kit::AddText(box, "Note", "连续签到，领取提示小钥匙", {0, 265}, kit::kSmallSize);

    // Columns are 152 apart and the buttons 140 wide, which leaves gaps of 12. Seven places are
    // listed: a smaller kWeek would not compile, and a larger one would give the extra days no
    // place of their own.
    const engine::Vec2 at[SignPlay::kWeek] = {{-228, 110},  {-76, 110}, {76, 110},  {228, 110},
                                              {-152, -110}, {0, -110},  {152, -110}};
    for (int k = 0; k < SignPlay::kWeek; ++k) {
        std::string day = std::to_string(k + 1);
        std::string label = "第" + day + "天\n钥匙×" + std::to_string(SignPlay::kRewards[k]);
        engine::Button* button =
            kit::AddButton(box, "Day" + day, label, at[k], {140, 180}, "Menu/day");
        if (engine::Text* text = kit::LabelOf(button)) text->fontSize = kit::kSmallSize;
        // Onclick receives the zero-based day: the button labelled day 1 passes 0, which is also
        // its index in kRewards.
        button->onClick.AddListener(sign, &SignPlay::Onclick, k);
        engine::Image* cover =
            kit::AddImage(button->gameObject(), "Cover", "Menu/day_cover", {}, {140, 180});
        // The cover lies over the button, so it must not catch the tap meant for the button.
        cover->raycastTarget = false;
        sign->gouzis2.emplace_back(cover->gameObject());
        engine::Image* tick =
            kit::AddImage(button->gameObject(), "Tick", "Menu/tick", {42, 62}, {84, 84});
        tick->raycastTarget = false;
        tick->gameObject()->SetActive(false);
        // Cover and tick are each added once per pass, so the same index in gouzis2 and gouzis
        // means the same day.
        sign->gouzis.emplace_back(tick->gameObject());
    }
    AddMenuButton(box, "SignClose", "关闭", {0, -330}, {300, 110})
        ->onClick.AddListener(chooser, &ChoosePanel::onClickSignClose);

    engine::Object* messageBox = AddPopup(popup, "Tanchuang", {620, 340});
    sign->tanchuang = messageBox->parent();
    sign->text = kit::AddText(messageBox, "Message", "", {0, 50}, kit::kBodySize, kit::color::kInk,
                              {580, 140});
    AddMenuButton(messageBox, "MessageClose", "确定", {0, -100}, {260, 100})
        ->onClick.AddListener(sign, &SignPlay::tanchuangClose);
    return popup;
}

}  // namespace

void BuildChooseScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "ChoosePanel", false);
    auto* chooser = screen->AddComponent<ChoosePanel>();

    engine::Image* earth = kit::AddImage(screen, "Earth", "Menu/earth", {250, -650}, {300, 300});
    earth->raycastTarget = false;
    engine::Image* air = kit::AddImage(screen, "Air", "Menu/balloon", {-280, 545}, {120, 150});
    air->raycastTarget = false;
    chooser->earth = earth->gameObject();
    chooser->air = air->gameObject();

    kit::AddText(screen, "Title", "选择模式", {0, 520}, kit::kTitleSize, kit::color::kInk,
                 {400, 100});
    struct Mode {
        const char* name;
        const char* label;
        void (ChoosePanel::*handler)();
    };
    const Mode modes[] = {
        {"TovrelButton", "解谜闯关", &ChoosePanel::onClickGameStartTovrel},
        {"ChallengeButton", "全民大挑战", &ChoosePanel::onClickGameStartChallenge},
        {"GuessButton", "猜谜语", &ChoosePanel::onClickGameStartGuess},
        {"IdionButton", "成语消消乐", &ChoosePanel::onClickGameStartIdion},
        {"DrawLineButton", "画线游戏", &ChoosePanel::onClickGameStartDrawLine},
    };
    // Five buttons 150 apart stand at 340, 190, 40, -110 and -260, clear of the pair at -430; a
    // sixth would come to -410 and overlap that pair.
    float y = 340;
    for (const Mode& m : modes) {
        AddMenuButton(screen, m.name, m.label, {0, y})->onClick.AddListener(chooser, m.handler);
        y -= 150;
    }
    AddMenuButton(screen, "SignButton", "每日签到", {-150, -430}, {270, 110})
        ->onClick.AddListener(chooser, &ChoosePanel::onClickSignOpen);
    AddMenuButton(screen, "SetButton", "设置", {150, -430}, {270, 110})
        ->onClick.AddListener(chooser, &ChoosePanel::onClickSetOpen);

    BindSettingsPopup(AddSettingsPopup(screen), chooser);

    chooser->signPanel = AddSignPopup(screen, chooser);
}

}  // namespace shell::menu_layout
