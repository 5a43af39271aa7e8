/*
 * Builds the quiz's object tree in code and wires it up. The driver sits on the canvas, the
 * question screen and the result page are groups below it, and each component gets its texts,
 * marks and buttons by direct assignment. The question texts start empty and are filled at run
 * time by GameGuessChosse, the result lines by GuessPanel.
 */
#include "wordmodes/guess_scene.h"

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "wordmodes/game_guess_chosse.h"
#include "wordmodes/guess_panel.h"
#include "wordmodes/guess_tool.h"
#include "wordmodes/word_sprites.h"

namespace wordmodes {

namespace {

constexpr engine::Vec2 kChoiceSize{520, 130};
// Steps of 170 with choices 130 high leave a gap of 40 between neighbours.
constexpr float kChoiceY[3] = {20, -150, -320};
// The marks sit on the tapped choice's text; their pictures show at the choice's right end so
// that the choice stays readable.
constexpr float kMarkOffset = 200;

// The group is what gets moved onto the tapped text, and the icon hangs beside it. The icon ends
// 248 to the right of the group (200 plus half of 96), within the choice's half width of 260.
engine::Object* AddMark(engine::Object* parent, const std::string& name,
                        const std::string& sprite) {
    engine::Object* mark = kit::AddGroup(parent, name, {}, {0, 0});
    // The icon lies over a choice, so it must not catch taps meant for the button.
    kit::AddImage(mark, "Icon", sprite, {kMarkOffset, 0}, {96, 96})->raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

void BuildQuestionScreen(GameGuessChosse* screen) {
    engine::Object* root = screen->gameObject();
    engine::Object* card =
        kit::AddImage(root, "TopicCard", "Word/card", {0, 250}, {640, 300})->gameObject();
    screen->topicText =
        kit::AddText(card, "topicText", "", {}, kit::kHeadingSize, kit::color::kInk, {580, 260});

    // Pointers to the screen's own fields let one loop fill text1 to text3.
    engine::Ref<engine::Text>* choices[3] = {&screen->text1, &screen->text2, &screen->text3};
    for (int i = 0; i < 3; ++i) {
        engine::Button* button = kit::AddButton(root, "Choice" + std::to_string(i + 1), "",
                                                {0, kChoiceY[i]}, kChoiceSize, "Word/choice");
        engine::Text* label = kit::LabelOf(button);
        label->fontSize = kit::kHeadingSize;
        *choices[i] = label;
        // The label itself is passed on, so EnterAnswer compares whatever text the choice shows at
        // the moment of the tap.
        button->onClick.AddListener(screen, &GameGuessChosse::EnterAnswer, label);
    }
    kit::AddText(root, "Tip", "点击你认为正确的答案", {0, -450}, kit::kSmallSize);
    screen->yes = AddMark(root, "yes", "Word/right");
    screen->no = AddMark(root, "no", "Word/wrong");
}

engine::Text* AddResultLine(engine::Object* parent, const std::string& name, float y) {
    return kit::AddText(parent, name, "", {0, y}, kit::kBodySize, kit::color::kInk, {580, 60});
}

void BuildResultPage(engine::Object* canvas, engine::Object* questions) {
    engine::Object* page = kit::AddGroup(canvas, "GuessPanel");
    // Hidden before GuessPanel is added, so that its Awake, which stops the clock and asks for an
    // ad, waits until the page is shown.
    page->SetActive(false);
    auto* panel = page->AddComponent<GuessPanel>();
    kit::AddBlock(page, "Ground", kit::color::kGround);
    kit::AddText(page, "Title", "测试结果", {0, 380}, kit::kTitleSize);
    engine::Object* box =
        kit::AddImage(page, "Twopanel", "Word/card", {0, 20}, {640, 560})->gameObject();
    panel->Twopanel = box;
    panel->timeLong = AddResultLine(box, "timeLong", 220);
    panel->ceShi = AddResultLine(box, "ceShi", 150);
    panel->zongHe = AddResultLine(box, "zongHe", 80);
    panel->shouShu = AddResultLine(box, "shouShu", -10);
    panel->zhengqueLv = AddResultLine(box, "zhengqueLv", -80);
    panel->yunShi = AddResultLine(box, "yunShi", -170);
    // GameStart hides the page and activates this group, so the two swap places.
    panel->gamePlay = questions;
    kit::AddButton(page, "RestartButton", "再来一次", {0, -400})
        ->onClick.AddListener(panel, &GuessPanel::GameStart);
}

}  // namespace

void BuildGuessScene(engine::Scene& /*scene*/) {
    // Comes first because the pictures below are asked for by sprite name.
    RegisterWordSprites();
    // GameGuessChosse::Start looks this object up by the name "Canvas" to reach GuessTool; under
    // another name no question would appear.
    engine::Object* canvas = kit::AddCanvas("Canvas", kit::kOrderStageUI);
    canvas->AddComponent<GuessTool>();
    engine::Object* questions = kit::AddGroup(canvas, "GameGuessChosse");
    auto* screen = questions->AddComponent<GameGuessChosse>();
    BuildQuestionScreen(screen);
    BuildResultPage(canvas, questions);
}

}  // namespace wordmodes
