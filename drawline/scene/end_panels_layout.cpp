/*
 * Builds the two screens that close a round, one for a level and one for an endless run. Each
 * builder makes a dimmed screen, puts its panel component on it, then adds the parts, stores those
 * the panel needs in its fields and wires the buttons to its click handlers. The panel therefore
 * has to exist before its parts. The order of the calls also decides the stacking, since later
 * children are drawn over earlier ones.
 */
#include <cmath>
#include <string>

#include "drawline/scene/play_parts.h"
#include "drawline/screens/endless_end_panel_draw.h"
#include "drawline/screens/level_end_panel_draw.h"
#include "engine/ease.h"
#include "engine/object.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drawline::layout {

namespace {

// The framed picture hangs in the upper half; the level pictures are 646 pixels square and are
// shown at their natural size, so the frame's contents are scaled down to fit.
constexpr engine::Vec2 kFrameAt{0, 200};
constexpr float kFrameSize = 460;
// 646 × 0.62 is about 400, which leaves a margin of about 10 on each side of the 420 canvas.
constexpr float kPictureScale = 0.62f;
constexpr float kDropHeight = 760;
constexpr float kDropSeconds = 0.9f;
constexpr float kDropSway = 6;  // degrees
constexpr float kIdleSeconds = 1.6f;
constexpr float kIdleSway = 3;
constexpr float kPi = 3.14159265f;

constexpr float kEndStarsY = -110;
constexpr float kEndStarSize = 84;
constexpr float kEndStarGap = 104;

constexpr const char* kTip = "拿到四星，才算通关本专题";

// The dim block is the first child, so whatever a caller adds to the returned screen lies over it.
engine::Object* AddDimScreen(engine::Object* uiRoot, const std::string& name) {
    engine::Object* screen = AddScreen(uiRoot, name);
    kit::AddBlock(screen, "Dim", kit::color::kDim);
    return screen;
}

// A swing that dies away over a pass: `degrees` at most, back upright at its end.
float Sway(float degrees, float progress) {
    // The sine makes one full swing and the result is 0 at both ends, so passes join without a
    // jump. The fading factor shrinks the second half: with 6 degrees, 4.5 at a quarter of the
    // pass but -1.5 at three quarters.
    return degrees * std::sin(progress * 2 * kPi) * (1 - progress);
}

// "Drop": the frame falls in from above and bounces to rest, swaying; "Idle": a light sway.
engine::Animator* AddFrameAnimation(engine::Object* frame) {
    auto* animator = frame->AddComponent<engine::Animator>();
    animator->AddState("Drop", kDropSeconds).pose = [](engine::Object& o, float p) {
        // `fall` goes from 1 to 0: the frame starts at y 200 + 760 = 960, its lower edge at 730
        // and so above the screen's top at 640, and ends at 200.
        float fall = 1 - engine::EaseValue(engine::Ease::OutBounce, p);
        o.transform().SetAnchoredPosition({kFrameAt.x, kFrameAt.y + kDropHeight * fall});
        o.transform().SetLocalEulerAngles({0, 0, Sway(kDropSway, p)});
    };
    // Sets the rotation only, so the frame keeps the height the last Drop pose gave it; cutting
    // Drop short could leave it hanging too high.
    animator->AddState("Idle", kIdleSeconds).pose = [](engine::Object& o, float p) {
        o.transform().SetLocalEulerAngles({0, 0, Sway(kIdleSway, p)});
    };
    animator->SetDefaultState("Drop");
    return animator;
}

void AddPicture(engine::Object* screen, LevelEndPanelDraw* panel) {
    panel->effect = AddSparkles(screen, "effect", kFrameAt, {300, 300});
    // The canvas, picture and medal are the frame's children and so drop and sway with it; the
    // sparkles belong to the screen and stay put.
    engine::Object* frame = kit::AddDecoration(screen, "frameAni", "DrawLine/Play/frame", kFrameAt,
                                               {kFrameSize, kFrameSize})
                                ->gameObject();
    kit::AddDecoration(frame, "Canvas", "DrawLine/Play/canvas", {}, {420, 420});
    engine::Image* icon = kit::AddDecoration(frame, "imageIcon", "DrawLine/Play/canvas");
    icon->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
    panel->imageIcon = icon;
    panel->frameAni = AddFrameAnimation(frame);
    panel->imageMedal =
        kit::AddDecoration(frame, "imageMedal", "DrawLine/Play/medal", {190, -190}, {120, 120});
}

void AddStars(engine::Object* screen, LevelEndPanelDraw* panel) {
    engine::Object* row = kit::AddGroup(screen, "stars", {0, kEndStarsY}, {440, 100});
    for (int k = 0; k < 4; ++k) {
        // Centres the four stars on the row: x is -156, -52, 52 and 156, leaving 20 between stars
        // 84 wide.
        const float x = (static_cast<float>(k) - 1.5f) * kEndStarGap;
        engine::Object* slot =
            AddStarSlot(row, "StarSlot" + std::to_string(k + 1), {x, 0}, kEndStarSize);
        panel->stars.emplace_back(kit::AddDecoration(
            slot, "Star" + std::to_string(k + 1), kStarSprite, {}, {kEndStarSize, kEndStarSize}));
    }
}

}  // namespace

void BuildLevelEndPanel(engine::Object* uiRoot) {
    engine::Object* screen = AddDimScreen(uiRoot, "DrawLineLevelEndPanel");
    auto* panel = screen->AddComponent<LevelEndPanelDraw>();
    AddPicture(screen, panel);
    AddStars(screen, panel);

    engine::Object* tips =
        kit::AddDecoration(screen, "subjectTips", "DrawLine/Play/tip", {0, -205}, {560, 76})
            ->gameObject();
    // The label is a child of the tip's picture, so the single switch below hides both.
    AddLabel(tips, "Text", kTip, {}, kit::kSmallSize, kit::color::kInk, {540, 60});
    tips->SetActive(false);
    panel->subjectTips = tips;

    engine::Button* next = kit::AddButton(screen, "ButtonNext", "下一关", {0, -330}, {340, 110});
    next->onClick.AddListener(panel, &LevelEndPanelDraw::ButtonNext_Click);
    panel->btnNext = next;
    const engine::Vec2 small{200, 100};
    kit::AddButton(screen, "ButtonBack", "选关", {-230, -470}, small)
        ->onClick.AddListener(panel, &LevelEndPanelDraw::ButtonBack_Click);
    kit::AddButton(screen, "ButtonRestart", "重画", {0, -470}, small)
        ->onClick.AddListener(panel, &LevelEndPanelDraw::ButtonRestart_Click);
    kit::AddButton(screen, "ButtonShare", "分享", {230, -470}, small)
        ->onClick.AddListener(panel, &LevelEndPanelDraw::ButtonShare_Click);
}

// The box is drawn behind; the texts and buttons stand on the screen itself.
void BuildEndlessEndPanel(engine::Object* uiRoot) {
    engine::Object* screen = AddDimScreen(uiRoot, "DrawLineEndlessEndPanel");
    auto* panel = screen->AddComponent<EndlessEndPanelDraw>();
    // Nothing is parented to the box, so the parts have to be kept inside it by their positions:
    // it spans x ±290 and y -310 to 390, and the lowest buttons end at -270.
    kit::AddImage(screen, "Box", "UI/panel", {0, 40}, {580, 700});
    kit::AddText(screen, "Title", "挑战结束", {0, 310}, kit::kTitleSize, kit::color::kInk,
                 {440, 90});
    kit::AddText(screen, "Label", "本次闯过", {0, 190}, kit::kHeadingSize, kit::color::kInk,
                 {440, 70});
    panel->textCount =
        kit::AddText(screen, "textCount", "0", {-20, 70}, 120, kit::color::kAccent, {240, 150});
    kit::AddText(screen, "Unit", "层", {110, 50}, kit::kHeadingSize, kit::color::kInk, {80, 70});

    kit::AddButton(screen, "ButtonRestart", "再来一次", {0, -80}, {340, 110})
        ->onClick.AddListener(panel, &EndlessEndPanelDraw::ButtonRestart_Click);
    kit::AddButton(screen, "ButtonBack", "返回", {-140, -220}, {220, 100})
        ->onClick.AddListener(panel, &EndlessEndPanelDraw::ButtonBack_Click);
    kit::AddButton(screen, "ButtonShare", "分享", {140, -220}, {220, 100})
        ->onClick.AddListener(panel, &EndlessEndPanelDraw::ButtonShare_Click);
}

}  // namespace drawline::layout
