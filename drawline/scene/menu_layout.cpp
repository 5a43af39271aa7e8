/*
 * Assembles the menu side of the drawing scene in code: the home and mode screens, the share and
 * message overlays, and the object that plays the scene's music. Each builder makes a group under
 * the UI root, puts its panel component on it, then creates the widgets, storing in the panel's
 * fields those it needs later and binding clicks to the panel's own methods. Siblings added later
 * lie on top, so the order of calls is also the stacking order. The home and mode builders switch
 * their screen off as the last step.
 */
#include <string>
#include <string_view>
#include <vector>

#include "drawline/scene/layout.h"
#include "drawline/screens/audio_manager_draw.h"
#include "drawline/screens/home_panel_draw.h"
#include "drawline/screens/home_panel_effect_draw.h"
#include "drawline/screens/message_panel_draw.h"
#include "drawline/screens/mode_panel_draw.h"
#include "drawline/screens/panel_manager_draw.h"
#include "drawline/screens/share_panel_draw.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/base/scene_kit.h"
#include "shell/widgets/popup.h"
#include "shell/widgets/tween_sprite.h"
#include "shell/widgets/widget_sprites.h"

namespace drawline::layout {

namespace {

constexpr engine::Color kSky{0.90f, 0.96f, 1.0f};
// White with zero alpha: the intro's images start unseen but untinted, so a fade to full white has
// only the opacity to change.
constexpr engine::Color kClear{1, 1, 1, 0};
constexpr int kTextMiddleLeft = 3;
// The top bar: the back button on the left, the star total in the middle, settings on the right.
constexpr float kTopY = 570;
// Both top buttons share kTopY with the star total, and their x values mirror each other about the
// centre, so moving the bar means changing kTopY alone.
constexpr engine::Vec2 kBackAt{-270, kTopY};
constexpr engine::Vec2 kSetAt{270, kTopY};
// Used for both mode cards. The endless card is then scaled to 0.8, which shows it at 336 by 496.
constexpr engine::Vec2 kCardSize{420, 620};

// The scene's music and the effects it could play itself; the effects go through the shared
// service all the same.
constexpr std::string_view kSceneClips[] = {"bgm",   "click", "pressed", "star1",
                                            "star2", "star3", "star4",   "fail"};
// Size of the pool that AddSceneAudio creates as children "Sound1" and "Sound2".
constexpr int kSoundSources = 2;

// A screen over the whole canvas with an opaque ground; hidden until the root shows it. It
// carries the advert hooks, which ask for nothing on screens without an advert.
engine::Object* AddScreen(engine::Object* uiRoot, const std::string& name) {
    // The ground is the first child, so whatever a builder adds afterwards lies in front of it.
    // The screen is still active on return; BuildHome and BuildMode switch it off once it is
    // filled. The function of the same name in play_layout.cpp differs: it adds no ground and
    // switches the screen off itself.
    engine::Object* screen = kit::AddGroup(uiRoot, name);
    kit::AddBlock(screen, "Ground", kSky);
    screen->AddComponent<PanelManagerDraw>();
    return screen;
}

// Screen is deduced from both the panel pointer and the handler, and the two must agree. A handler
// that the panel merely inherits has the base class's member type, so the call would not compile;
// the handler has to be declared in the panel class itself.
template <class Screen>
engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& label,
                          engine::Vec2 pos, engine::Vec2 size, Screen* screen,
                          void (Screen::*handler)(),
                          const std::string& sprite = "DrawLine/button") {
    engine::Button* button = kit::AddButton(parent, name, label, pos, size, sprite);
    button->onClick.AddListener(screen, handler);
    return button;
}

// Gives the home and mode screens the same back button, with one name, place and sprite; they
// differ only in the method it calls.
template <class Screen>
void AddBackButton(engine::Object* screen, Screen* panel, void (Screen::*handler)()) {
    AddButton(screen, "ButtonBack", "返回", kBackAt, kit::kSmallButtonSize, panel, handler,
              "DrawLine/button_round");
}

// A star and the number of stars beside it, at the top of the screen.
engine::Text* AddStarTotal(engine::Object* screen) {
    // The star and the number are placed relative to this group, so the pair moves as one. The
    // caller keeps the returned text in its panel, which replaces the "0" with the real total.
    engine::Object* group = kit::AddGroup(screen, "StarTotal", {0, kTopY}, {240, 90});
    kit::AddDecoration(group, "Star", "DrawLine/star", {-60, 0}, {64, 64});
    engine::Text* total = kit::AddText(group, "textStar", "0", {40, 0}, kit::kHeadingSize,
                                       kit::color::kInk, {130, 70});
    // Aligned left so that the number stays beside the star and grows away from it: "7" and "144"
    // begin at the same place.
    total->alignment = kTextMiddleLeft;
    return total;
}

// A switch showing `sprite`_on while on and `sprite`_off while off; hidden until settings.
engine::Toggle* AddSwitch(engine::Object* screen, const std::string& name,
                          const std::string& sprite, engine::Vec2 pos) {
    // The off picture is the switch's own face and the on picture a child of equal size laid over
    // it. With `sprite` "DrawLine/music" the two are "DrawLine/music_off" and "DrawLine/music_on".
    engine::Image* face = kit::AddImage(screen, name, sprite + "_off", pos, kit::kSmallButtonSize);
    engine::Image* on = kit::AddDecoration(face->gameObject(), "Checkmark", sprite + "_on", {},
                                           kit::kSmallButtonSize);
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    // The toggle drives just this overlay. The off face beneath is never swapped; it is covered
    // while the switch is on.
    toggle->graphic = on;
    face->gameObject()->SetActive(false);
    return toggle;
}

// The intro: the title written stroke by stroke, then its cloud and the second cloud.
void AddIntro(engine::Object* screen) {
    // Runs before the home screen's other widgets are added, so the intro's pictures lie behind
    // the star total and the buttons.
    auto* effect = screen->AddComponent<HomePanelEffectDraw>();
    effect->imageCloud =
        kit::AddDecoration(screen, "imageCloud", "DrawLine/cloud", {0, 170}, {540, 220});
    effect->imageCloud2 =
        kit::AddDecoration(screen, "imageCloud2", "DrawLine/cloud2", {0, 0}, {440, 110});
    engine::Image* frames =
        kit::AddDecoration(screen, "imageFrames", "DrawLine/intro_1", {0, 170}, {520, 200});
    auto* strokes = frames->gameObject()->AddComponent<shell::TweenSprite>();
    // Loads "DrawLine/intro_1" to "DrawLine/intro_4" in order. The first is also the picture the
    // image was created with, so the sequence starts from what is already set.
    for (int k = 1; k <= 4; ++k)
        strokes->sprites.push_back(kit::LoadSprite("DrawLine/intro_" + std::to_string(k)));
    strokes->img = frames;
    strokes->duration = 0.8f;
    strokes->loop = 1;
    strokes->isStartPlay = false;
    effect->imageFrames = frames;
    // A braced list in a range-for needs one element type: the two clouds are references and give
    // their raw pointers through get(), while `frames` is one already. All three start
    // transparent, so nothing of the intro shows before its effect runs.
    for (engine::Image* image : {effect->imageCloud.get(), effect->imageCloud2.get(), frames})
        image->SetColor(kClear);
}

// Fills the home panel's fields while creating its widgets. The star total and the two switches
// are stored, since the panel works with them later; the plain buttons are not, because their
// click binding is all they need.
void BuildHome(engine::Object* uiRoot) {
    engine::Object* screen = AddScreen(uiRoot, "HomePanel");
    auto* home = screen->AddComponent<HomePanelDraw>();
    AddIntro(screen);
    home->textStar = AddStarTotal(screen);
    AddBackButton(screen, home, &HomePanelDraw::ButtonBack_Click);
    AddButton(screen, "ButtonSet", "设置", kSetAt, kit::kSmallButtonSize, home,
              &HomePanelDraw::ButtonSet_Click, "DrawLine/button_round");
    // Both switches hang below the settings button, at its x of 270, and start inactive.
    home->toggleMusic = AddSwitch(screen, "toggleMusic", "DrawLine/music", {270, 455});
    home->toggleMusic->onValueChanged.AddListener(home, &HomePanelDraw::ToggleMusic_Changed);
    home->toggleSound = AddSwitch(screen, "toggleSound", "DrawLine/sound", {270, 345});
    home->toggleSound->onValueChanged.AddListener(home, &HomePanelDraw::ToggleSound_Changed);

    AddButton(screen, "ButtonStart", "开始游戏", {0, -200}, {400, 130}, home,
              &HomePanelDraw::ButtonStart_Click);
    // Three buttons of this width at x -230, 0 and 230 leave gaps of 40 between them: 230 less
    // 190.
    constexpr engine::Vec2 kRowButton{190, 110};
    AddButton(screen, "ButtonShare", "分享", {-230, -420}, kRowButton, home,
              &HomePanelDraw::ButtonShare_Click);
    AddButton(screen, "ButtonRank", "排行", {0, -420}, kRowButton, home,
              &HomePanelDraw::ButtonRank_Click);
    AddButton(screen, "ButtonAD", "去广告", {230, -420}, kRowButton, home,
              &HomePanelDraw::ButtonAD_Click);
    screen->SetActive(false);
}

// A mode card: its title, a picture and two lines on what the mode is.
engine::Button* AddCard(engine::Object* screen, const std::string& name, const std::string& title,
                        const std::string& face, const std::string& picture,
                        const std::string& about, ModePanelDraw* modes,
                        void (ModePanelDraw::*handler)()) {
    // The button's own label stays empty because the card carries its title and text as children.
    // It is created at the origin; BuildMode moves each card to its place afterwards.
    engine::Button* card = AddButton(screen, name, "", {}, kCardSize, modes, handler, face);
    engine::Object* o = card->gameObject();
    kit::AddText(o, "Title", title, {0, 240}, kit::kTitleSize, kit::color::kInk, {380, 90});
    // Fits the picture inside the 280 square without stretching it, so the two cards can use
    // pictures of different proportions.
    kit::AddDecoration(o, "Picture", picture, {0, 30}, {280, 280})->preserveAspect = true;
    kit::AddText(o, "About", about, {0, -200}, kit::kBodySize, kit::color::kInk, {380, 120});
    return card;
}

void BuildMode(engine::Object* uiRoot) {
    engine::Object* screen = AddScreen(uiRoot, "ModePanel");
    auto* modes = screen->AddComponent<ModePanelDraw>();
    modes->textStar = AddStarTotal(screen);
    AddBackButton(screen, modes, &ModePanelDraw::ButtonBack_Click);
    kit::AddText(screen, "Title", "选择模式", {0, 430}, kit::kTitleSize, kit::color::kInk,
                 {400, 90});
    // The endless card first, behind; the screen lays both out when it first runs.
    modes->btnEndless = AddCard(screen, "ButtonEndless", "无尽模式", "DrawLine/card_endless",
                                "DrawLine/endless_icon", "随机关卡一关接一关\n三星以上才能继续",
                                modes, &ModePanelDraw::ButtonEndless_Click);
    // These values make it the rear card: off to the right, smaller, and not pressable, so a tap
    // on the part that shows beside the front card does not start the endless mode.
    modes->btnEndless->transform().SetAnchoredPosition({150, 0});
    modes->btnEndless->transform().SetLocalScale({0.8f, 0.8f, 1});
    modes->btnEndless->interactable = false;
    // Added second and therefore drawn over the endless card. It stays at full size and can be
    // pressed, which matches the "1 / 2" set below.
    modes->btnClassics = AddCard(screen, "ButtonClassics", "关卡模式", "DrawLine/card_classics",
                                 "ImageData/ANIMAL/1/full", "四个专题 四十八关\n画得越准星越多",
                                 modes, &ModePanelDraw::ButtonClassics_Click);
    modes->btnClassics->transform().SetAnchoredPosition({-50, 0});
    modes->textMode = kit::AddText(screen, "textMode", "1 / 2", {0, -400}, kit::kHeadingSize,
                                   kit::color::kInk, {200, 70});
    kit::AddText(screen, "SwipeTip", "左右滑动，切换模式", {0, -480}, kit::kSmallSize);
    screen->SetActive(false);
}

void BuildShare(engine::Object* uiRoot) {
    engine::Object* box = shell::AddPopup(uiRoot, "SharePanel", {560, 500});
    // The widgets go into the box, but the panel component goes on the box's parent, the object
    // that stands for the whole pop-up.
    engine::Object* popup = box->parent();
    auto* share = popup->AddComponent<SharePanelDraw>();
    popup->AddComponent<PanelManagerDraw>();
    kit::AddText(box, "Title", "分享给好友", {0, 180}, kit::kTitleSize, kit::color::kInk,
                 {460, 90});
    constexpr engine::Vec2 kTarget{180, 150};
    AddButton(box, "ButtonQQ", "", {-120, 10}, kTarget, share, &SharePanelDraw::ButtonQQ_Click,
              "DrawLine/share_qq");
    AddButton(box, "ButtonWX", "", {120, 10}, kTarget, share, &SharePanelDraw::ButtonWX_Click,
              "DrawLine/share_wx");
    AddButton(box, "ButtonClose", "关闭", {0, -170}, {260, 100}, share,
              &SharePanelDraw::ButtonClose_Click);
}

// Over everything: a tap anywhere on it closes it.
void BuildMessage(engine::Object* uiRoot) {
    engine::Object* screen = kit::AddGroup(uiRoot, "MessagePanel");
    auto* message = screen->AddComponent<MessagePanelDraw>();
    // The dimming block comes before the box, so it covers the screens below while the message
    // stays in front of it.
    kit::AddBlock(screen, "Dim", kit::color::kDim);
    engine::Object* box =
        kit::AddDecoration(screen, "Box", "DrawLine/panel", {}, {560, 320})->gameObject();
    // Empty until there is a message to show; the box and the closing tip are the same for every
    // message.
    message->content =
        kit::AddText(box, "content", "", {0, 30}, kit::kHeadingSize, kit::color::kInk, {500, 180});
    kit::AddText(box, "Tip", "轻触任意处关闭", {0, -110}, kit::kSmallSize, kit::color::kInk,
                 {500, 50});
    screen->SetActive(false);
}

}  // namespace

void AddSceneAudio() {
    engine::Object* root = engine::Object::Create("AudioManagerDraw");
    // Were the object active from the start, Awake could run as soon as the component is added,
    // look for "bgm" in an empty clip list and start no music. Activating it last lets Awake find
    // everything in place.
    root->SetActive(false);  // wakes with its sources and clips set
    auto* audio = root->AddComponent<AudioManagerDraw>();
    for (int k = 1; k <= kSoundSources; ++k)
        audio->SoundSourceList.push_back(engine::Object::Create("Sound" + std::to_string(k), root)
                                             ->AddComponent<engine::AudioSource>());
    audio->MusicSource = engine::Object::Create("Music", root)->AddComponent<engine::AudioSource>();
    // A name without a clip is skipped, so the list never holds a null. "bgm" has to stay among
    // the names, being the one AudioManagerDraw plays when it wakes.
    for (std::string_view name : kSceneClips)
        if (auto clip = engine::Engine::Get().audio().Clip(name)) audio->clips.push_back(clip);
    root->SetActive(true);
}

void BuildMenuScreens(engine::Object* uiRoot) {
    // Comes before the builders so that widget sprites are registered by the time a widget asks
    // for one. BuildPlayScreens makes the same call, so neither depends on the other having run.
    shell::RegisterWidgetSprites();
    BuildHome(uiRoot);
    BuildMode(uiRoot);
}

// Call this after the other screens are built: the overlays cover them only by being later
// siblings. The message comes last and so also covers the share pop-up.
void BuildOverlays(engine::Object* uiRoot) {
    BuildShare(uiRoot);
    BuildMessage(uiRoot);
}

}  // namespace drawline::layout
