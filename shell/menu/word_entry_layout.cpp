/*
 * Builds two menu entry screens from a shared frame: title, back button, rules and a paper card.
 * On the card lie two groups in the same place, one with fixed text for a player without a record
 * and one with empty lines for results, which starts inactive. Each builder adds the panel
 * component before the frame, because the back button is bound to it, and then stores the objects
 * in the panel's fields.
 */
#include "shell/menu/word_entry_layout.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/menu/game_idion_level_panel.h"
#include "shell/menu/guess_level_panel.h"
#include "shell/menu/menu_layout.h"

namespace shell::menu_layout {

namespace {

constexpr float kTopRowY = 565;
// Also the size of both groups on the card, so they cover it exactly and their lines are placed as
// if directly on it.
constexpr engine::Vec2 kCardSize{640, 640};
constexpr engine::Vec2 kLineBox{580, 60};

// Title, the way back, and the paper card the screen's content sits on.
template <class T>
engine::Object* AddEntryFrame(engine::Object* screen, T* entry, const std::string& title,
                              const std::string& rules) {
    kit::AddText(screen, "Title", title, {0, kTopRowY}, 56, kit::color::kInk, {340, 90});
    // Any panel type with a BackToHomeClick method can use the frame; the listener is bound to
    // that one instance.
    AddMenuButton(screen, "BackButton", "返回", {-250, kTopRowY}, kBackButton)
        ->onClick.AddListener(entry, &T::BackToHomeClick);
    kit::AddText(screen, "Rules", rules, {0, 430}, kit::kBodySize, kit::color::kInk, {620, 150});
    // The card is returned rather than the screen, so positions of what callers add are relative
    // to the card.
    return kit::AddImage(screen, "Card", "Menu/panel", {0, 10}, kCardSize)->gameObject();
}

// The line starts empty; the callers keep the returned pointer in the panel field of the same
// name, through which the text can be filled in.
engine::Text* AddLine(engine::Object* parent, const std::string& name, float y,
                      float size = kit::kBodySize, engine::Vec2 box = kLineBox) {
    return kit::AddText(parent, name, "", {0, y}, size, kit::color::kInk, box);
}

}  // namespace

void BuildGuessEntryScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "GuessLevelPanel", true);
    auto* panel = screen->AddComponent<GuessLevelPanel>();
    engine::Object* card = AddEntryFrame(
        screen, panel, "猜谜语", "十道谜语，每题三选一，\n又快又准才算高手，\n每天可以挑战一次。");

    engine::Object* none = kit::AddGroup(card, "Onepanel", {}, kCardSize);
    kit::AddText(none, "Empty", "还没有测试记录", {0, 60}, kit::kHeadingSize);
    kit::AddText(none, "Hint", "答完十道谜语后，这里会记下你的最佳成绩。", {0, -30}, kit::kBodySize,
                 kit::color::kInk, {560, 100});
    panel->Onepanel = none;

    engine::Object* best = kit::AddGroup(card, "Twopanel", {}, kCardSize);
    // Both groups fill the card, so showing them together would print one over the other.
    best->SetActive(false);
    panel->timeLong = AddLine(best, "timeLong", 250);
    panel->ceShi = AddLine(best, "ceShi", 180);
    panel->zongHe = AddLine(best, "zongHe", 110);
    panel->shouShu = AddLine(best, "shouShu", 10);
    panel->zhengqueLv = AddLine(best, "zhengqueLv", -60);
    // The box is twice the usual height, hence the wider gap: its upper edge is at -185 + 60 =
    // -125, while the line above ends at -60 - 30 = -90.
    panel->yunShi = AddLine(best, "yunShi", -185, kit::kBodySize, {580, 120});
    panel->Twopanel = best;

    engine::Button* start = AddMenuButton(screen, "starGame", "开始挑战", {0, -400});
    start->onClick.AddListener(panel, &GuessLevelPanel::GameStart);
    panel->starGame = start->gameObject();
    // Takes the same place as the start button, so only one of the two should be active at a time.
    // It starts hidden, and the panel holds both objects in order to switch them.
    engine::Text* done = kit::AddText(screen, "DoneToday", "今天已经挑战过了，明天再来吧！",
                                      {0, -400}, kit::kHeadingSize, kit::color::kInk, {620, 124});
    done->gameObject()->SetActive(false);
    panel->doneToday = done->gameObject();
}

void BuildIdionEntryScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "GameIdionLevelPanel", true);
    auto* panel = screen->AddComponent<GameIdionLevelPanel>();
    engine::Object* card =
        AddEntryFrame(screen, panel, "成语消消乐",
                      "四十个字里藏着十个成语，\n依次点字拼出成语，\n十个全部拼对就过关。");

    engine::Object* none = kit::AddGroup(card, "Onepanel", {}, kCardSize);
    kit::AddText(none, "Empty", "还没有通过的关卡", {0, 60}, kit::kHeadingSize);
    kit::AddText(none, "Hint", "点击开始，找出第一关的十个成语吧！", {0, -30}, kit::kBodySize,
                 kit::color::kInk, {560, 100});
    panel->Onepanel = none;

    engine::Object* progress = kit::AddGroup(card, "Twopanel", {}, kCardSize);
    progress->SetActive(false);
    // The stage line is larger than the others and gets an 80-high box, from 40 to 120, clear of
    // the next line's upper edge at 10.
    panel->guanqia = AddLine(progress, "guanqia", 80, kit::kHeadingSize, {580, 80});
    panel->chaoyue = AddLine(progress, "chaoyue", -20);
    panel->chengji = AddLine(progress, "chengji", -100);
    panel->Twopanel = progress;

    // Unlike the quiz's start button, this one is not stored in the panel, as the screen has no
    // notice that takes its place.
    AddMenuButton(screen, "StartButton", "开始游戏", {0, -400})
        ->onClick.AddListener(panel, &GameIdionLevelPanel::GameStart);
}

}  // namespace shell::menu_layout
