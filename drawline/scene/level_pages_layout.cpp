#include <string>

#include "drawline/scene/layout.h"
#include "drawline/screens/level_button.h"
#include "drawline/screens/level_panel_draw.h"
#include "drawline/screens/panel_manager_draw.h"
#include "drawline/screens/scroll_view_draw.h"
#include "drawline/screens/subject_view.h"
#include "drawline/subject_type.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"

namespace drawline::layout {

namespace {

// The pages fill the screen's width, so a page's snap point is one screen width from the next.
constexpr engine::Vec2 kPageSize{kit::kScreenWidth, 1000};
constexpr engine::Vec2 kPagesCentre{0, -55};
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr engine::Vec2 kCell{235, 250};
// The picture (200 × 200) stands 40 pixels above the tile's bottom, over the row of stars.
constexpr engine::Vec2 kTileSize{220, 240};
constexpr float kStarSize = 36;
constexpr float kStarSpacing = 42;
constexpr int kMarks = kSubjectCount;

constexpr int kLeftMiddle = 3;  // text alignment
constexpr int kRightMiddle = 5;

// A picture and its number side by side: the subject's stars or medals.
engine::Text* AddTotal(engine::Object* screen, const std::string& name, const std::string& icon,
                       float x) {
    constexpr float y = 490;
    kit::AddDecoration(screen, name + "Icon", icon, {x, y}, {52, 52});
    engine::Text* total = kit::AddText(screen, name, "0", {x + 80, y}, kit::kHeadingSize,
                                       kit::color::kInk, {100, 60});
    total->alignment = kLeftMiddle;
    return total;
}

// The tile of one level: the picture (hidden until the level is unlocked), four empty stars
// below it, the medal in its corner and the lock that greys it out while locked.
void AddLevelButton(engine::Object* page, int levId, engine::Vec2 pos, engine::SpriteRef star) {
    engine::Image* tile =
        kit::AddImage(page, "Level" + std::to_string(levId), "DrawLine/level_tile", pos, kTileSize);
    engine::Object* o = tile->gameObject();
    auto* button = o->AddComponent<LevelButton>();
    button->levId = levId;
    button->star = std::move(star);
    button->AddButton();

    engine::Object* icon = engine::Object::CreateUI("ImageIcon", o, {200, 200});
    icon->AddComponent<engine::Image>();
    icon->transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    icon->transform().SetPivot({0.5f, 0});
    icon->SetActive(false);

    constexpr float starsY = 20 - kTileSize.y / 2;
    engine::Object* stars = kit::AddGroup(o, "Stars", {0, starsY}, {4 * kStarSpacing, kStarSize});
    for (int k = 0; k < kMaxStars; ++k) {
        std::string name = k == 0 ? "ImageStar" : "ImageStar (" + std::to_string(k) + ")";
        kit::AddDecoration(stars, name, "DrawLine/star_empty",
                           {(static_cast<float>(k) - 1.5f) * kStarSpacing, 0},
                           {kStarSize, kStarSize});
    }
    kit::AddDecoration(o, "ImageMedal", "DrawLine/medal", {80, 100}, {60, 60})
        ->gameObject()
        ->SetActive(false);
    kit::AddDecoration(o, "ImageLock", "DrawLine/lock", {0, 20}, {110, 110})
        ->gameObject()
        ->SetActive(false);
}

// Page "Subject{t}": twelve levels, three to a row.
void AddPage(engine::Object* content, int t, engine::SpriteRef star) {
    engine::Object* page = kit::AddGroup(content, "Subject" + std::to_string(t),
                                         {kPageSize.x * static_cast<float>(t), 0}, kPageSize);
    page->AddComponent<SubjectView>()->type = static_cast<SubjectType>(t);
    const float top = kCell.y * (kRows - 1) / 2;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            AddLevelButton(
                page, row * kColumns + col + 1,
                {(static_cast<float>(col) - 1) * kCell.x, top - static_cast<float>(row) * kCell.y},
                star);
}

// The row of page marks; the panel puts the marker `point` in the shown page's place.
engine::Object* AddMarks(engine::Object* screen) {
    engine::Object* row = kit::AddGroup(screen, "Points", {0, -598}, {40.0f * kMarks, 30});
    engine::Object* marker =
        kit::AddDecoration(row, "point", "DrawLine/mark_on", {}, {26, 26})->gameObject();
    for (int i = 1; i < kMarks; ++i)
        kit::AddDecoration(row, "Mark (" + std::to_string(i) + ")", "DrawLine/mark", {}, {16, 16});
    return marker;
}

}  // namespace

void BuildLevelPages(engine::Object* uiRoot) {
    engine::Object* screen = kit::AddGroup(uiRoot, "LevelPanel");
    kit::AddBlock(screen, "Ground", kit::color::kGround);
    auto* panel = screen->AddComponent<LevelPanelDraw>();
    screen->AddComponent<PanelManagerDraw>();

    kit::AddButton(screen, "ButtonBack", "返回", {-270, 575}, kit::kSmallButtonSize)
        ->onClick.AddListener(panel, &LevelPanelDraw::ButtonBack_Click);
    panel->textSubject = kit::AddText(screen, "textSubject", "", {0, 575}, kit::kTitleSize,
                                      kit::color::kInk, {320, 90});
    panel->textIndex = kit::AddText(screen, "textIndex", "", {270, 575}, kit::kHeadingSize,
                                    kit::color::kInk, {130, 70});
    panel->textIndex->alignment = kRightMiddle;
    panel->textStar = AddTotal(screen, "textStar", "DrawLine/star", -150);
    panel->textMedal = AddTotal(screen, "textMedal", "DrawLine/medal", 50);

    // Presses between the tiles still swipe: the scroller's own rectangle takes them.
    engine::Image* view =
        kit::AddBlock(screen, "Scroll View", engine::Color::Clear(), kPagesCentre, kPageSize);
    engine::Object* content = kit::AddGroup(view->gameObject(), "Content", {}, kPageSize);
    auto* scroller = view->gameObject()->AddComponent<ScrollViewDraw>();
    scroller->contentTFM = content;
    scroller->autoInit = true;
    engine::SpriteRef star = kit::LoadSprite("DrawLine/star");
    for (int t = 0; t < kSubjectCount; ++t) AddPage(content, t, star);

    panel->point = AddMarks(screen);
    screen->SetActive(false);
}

}  // namespace drawline::layout
