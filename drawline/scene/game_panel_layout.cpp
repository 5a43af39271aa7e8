#include <string>

#include "drawline/scene/play_parts.h"
#include "drawline/screens/game_panel_draw.h"
#include "drawline/screens/image_toggle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/popup.h"

namespace drawline::layout {

namespace {

// The title bar: the drawing's press area starts below it.
constexpr float kBarBottom = 520;
constexpr float kBarHeight = 640 - kBarBottom;
constexpr float kBarY = kBarBottom + kBarHeight / 2;

// The banner lies below the picture. Its lines stand at x 70 of it (where the first one slides
// to), so the banner is moved left by as much to centre them on the screen.
constexpr engine::Vec2 kBannerAt{-70, -430};
constexpr float kLinesX = 70;
constexpr engine::Vec2 kLine1At{kLinesX, 57};
constexpr engine::Vec2 kLine2At{kLinesX, -45};
constexpr engine::Vec2 kLine1Size{420, 110};
constexpr engine::Vec2 kLine2Size{360, 76};
// The words of each line fill its height; the pictures are as wide as their words need.
constexpr engine::Vec2 kWords1Size{240, 110};
constexpr engine::Vec2 kWords2Size{260, 76};
constexpr float kBannerStarsY = 168;
constexpr float kBannerStarSize = 96;
constexpr float kBannerStarGap = 120;

// The words of an endless run that ended: they replace the rating's pictures.
constexpr const char* kEndlessLine1 = "挑战结束";
constexpr const char* kEndlessLine2 = "三星才能继续闯关";

std::string Sprite(const std::string& name) {
    return "DrawLine/Play/" + name;
}

// The bar is drawn behind the titles and buttons, which stand on the screen itself.
void AddTitleBar(engine::Object* screen, GamePanelDraw* panel) {
    kit::AddBlock(screen, "TitleBar", kit::color::kBar, {0, kBarY}, {kit::kScreenWidth, kBarHeight},
                  false);
    panel->textTitle = AddLabel(screen, "textTitle", "", {0, kBarY + 18}, kit::kHeadingSize,
                                kit::color::kLight, {380, 60});
    panel->textTitle2 = AddLabel(screen, "textTitle2", "", {0, kBarY - 32}, kit::kSmallSize,
                                 kit::color::kLight, {380, 40});
    engine::Button* menu =
        kit::AddButton(screen, "ButtonMenu", "菜单", {-280, kBarY}, kit::kSmallButtonSize);
    menu->onClick.AddListener(panel, &GamePanelDraw::ButtonMenu_Click);
    panel->btnMenu = menu;
    engine::Button* tips =
        kit::AddButton(screen, "ButtonTips", "提示", {280, kBarY}, kit::kSmallButtonSize);
    tips->onClick.AddListener(panel, &GamePanelDraw::ButtonTips_Click);
    panel->btnTips = tips;
}

ImageToggle* AddSwitchRow(engine::Object* menu, const std::string& name, const std::string& label,
                          float y) {
    kit::AddText(menu, name + "Label", label, {-90, y}, kit::kHeadingSize, kit::color::kInk,
                 {160, 70});
    engine::Image* face = kit::AddImage(menu, name, Sprite("switch_on"), {100, y}, {150, 70});
    auto* toggle = face->gameObject()->AddComponent<ImageToggle>();
    toggle->image = face;
    toggle->enableSprite = kit::LoadSprite(Sprite("switch_on"));
    toggle->disableSprite = kit::LoadSprite(Sprite("switch_off"));
    toggle->SetIsOn(true);
    return toggle;
}

// The menu pop-up: a dialog, so while it is open a press beside its box starts no stick. Its
// contents stand on the pop-up itself, over the centred box.
void AddMenu(engine::Object* screen, GamePanelDraw* panel) {
    engine::Object* menu = shell::AddPopup(screen, "menuView", {520, 660})->parent();
    panel->menuView = menu;
    kit::AddText(menu, "Title", "菜单", {0, 245}, kit::kTitleSize, kit::color::kInk, {400, 90});
    panel->toggleMusic = AddSwitchRow(menu, "toggleMusic", "音乐", 125);
    panel->toggleAudio = AddSwitchRow(menu, "toggleAudio", "音效", 15);
    kit::AddButton(menu, "ButtonLevel", "选择关卡", {0, -115}, {320, 100})
        ->onClick.AddListener(panel, &GamePanelDraw::ButtonLevel_Click);
    kit::AddButton(menu, "ButtonClose", "继续画", {0, -235}, {320, 100})
        ->onClick.AddListener(panel, &GamePanelDraw::ButtonClose_Click);
}

engine::Object* AddLine(engine::Object* banner, const std::string& index, engine::Vec2 at,
                        engine::Vec2 size, engine::Vec2 wordsSize, engine::Image*& background,
                        engine::Image*& words, engine::Text*& text,
                        const std::string& endlessWords) {
    background = kit::AddDecoration(banner, "imgMsg" + index + "bg", Sprite("msg" + index + "_bg1"),
                                    at, size);
    engine::Object* line = background->gameObject();
    words = kit::AddDecoration(line, "imgMsg" + index, Sprite("msg" + index + "_4"), {}, wordsSize);
    text = AddLabel(line, "textMsg" + index, endlessWords, {}, size.y * 0.42f, kit::color::kInk,
                    {size.x - 40, size.y - 10});
    text->gameObject()->SetActive(false);
    return line;
}

void AddBanner(engine::Object* screen, GamePanelDraw* panel) {
    engine::Object* banner =
        kit::AddGroup(screen, "resultView", kBannerAt, {kit::kScreenWidth, 360});
    panel->resultView = banner;
    panel->perfactEffect = AddSparkles(banner, "perfactEffect", {kLinesX, 10}, {270, 110});

    engine::Object* stars = kit::AddGroup(banner, "stars", {kLinesX, kBannerStarsY}, {520, 120});
    for (int k = 0; k < 4; ++k) {
        const float x = (static_cast<float>(k) - 1.5f) * kBannerStarGap;
        AddStarSlot(stars, "StarSlot" + std::to_string(k + 1), {x, 0}, kBannerStarSize);
        engine::Object* star = kit::AddGroup(stars, "Star" + std::to_string(k + 1), {x, 0},
                                             {kBannerStarSize, kBannerStarSize});
        kit::AddDecoration(star, "Shine", kStarSprite, {}, {kBannerStarSize, kBannerStarSize});
        panel->stars.emplace_back(star);
    }

    engine::Image *bg = nullptr, *words = nullptr;
    engine::Text* text = nullptr;
    AddLine(banner, "1", kLine1At, kLine1Size, kWords1Size, bg, words, text, kEndlessLine1);
    panel->imgMsg1bg = bg;
    panel->imgMsg1 = words;
    panel->textMsg1 = text;
    panel->msg2TFM =
        AddLine(banner, "2", kLine2At, kLine2Size, kWords2Size, bg, words, text, kEndlessLine2);
    panel->imgMsg2bg = bg;
    panel->imgMsg2 = words;
    panel->textMsg2 = text;

    for (int b = 0; b < 2; ++b) {
        panel->msg1bgs.push_back(kit::LoadSprite(Sprite("msg1_bg" + std::to_string(b))));
        panel->msg2bgs.push_back(kit::LoadSprite(Sprite("msg2_bg" + std::to_string(b))));
    }
    for (int s = 0; s <= 4; ++s) {
        panel->msg1Sprites.push_back(kit::LoadSprite(Sprite("msg1_" + std::to_string(s))));
        panel->msg2Sprites.push_back(kit::LoadSprite(Sprite("msg2_" + std::to_string(s))));
    }
    panel->star0b = kit::LoadSprite(Sprite("msg2_short"));
}

}  // namespace

void BuildGamePanel(engine::Object* uiRoot) {
    engine::Object* screen = AddScreen(uiRoot, "DrawLineGamePanel");
    auto* panel = screen->AddComponent<GamePanelDraw>();
    AddTitleBar(screen, panel);
    AddBanner(screen, panel);
    AddMenu(screen, panel);
    // The flash covers the whole screen between shapes and lets presses through.
    panel->imageFade =
        kit::AddBlock(screen, "imageFade", {1, 1, 1, 0}, {}, kit::kFullScreen, false);
}

}  // namespace drawline::layout
