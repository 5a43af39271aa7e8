/*
 * Builds the stage list screen: a scroll view with a hidden page template, two scrollbars, page
 * snapping and a pop-up with the rules. LevelPanel later copies the template once per page and
 * fills the copies, so object names and the size of the board are a contract between this code and
 * LevelPanel and LevelItem. Scroll movement, both bars and the drag events all report to one
 * ScrollTween, which keeps them together.
 */
#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "shell/menu/level_item.h"
#include "shell/menu/level_panel.h"
#include "shell/menu/menu_layout.h"
#include "shell/menu/scroll_tween.h"
#include "shell/menu/scroll_view.h"

namespace shell::menu_layout {

namespace {

constexpr engine::Vec2 kViewSize{660, 1000};  // one page: the snap points are one page apart
// A page holds 3 x 5 = 15 stages. The cells cover 630 x 950 of the 660 x 1000 page, and a 180 x
// 170 tile leaves gaps of 30 and 20 between neighbours. Changing a count or the cell size must
// keep the grid within kViewSize.
constexpr int kColumns = 3;
constexpr int kRows = 5;
constexpr engine::Vec2 kCell{210, 190};
constexpr engine::Vec2 kTileSize{180, 170};

engine::Image* AddDigit(engine::Object* item, const char* name, float x, engine::Vec2 size) {
    // White leaves the colours of the digit sprite untinted when LevelItem sets it later.
    engine::Image* digit = kit::AddBlock(item, name, engine::Color::White(), {x, 8}, size, false);
    digit->gameObject()->SetActive(false);
    return digit;
}

// One cell of the page template: the tile, the digit images of the three number forms and the
// lock mark, all hidden until the item's stage is set.
void AddItem(engine::Object* board, int index, engine::Vec2 pos) {
    engine::Object* item =
        kit::AddImage(board, "Level" + std::to_string(index), "Menu/level_tile", pos, kTileSize)
            ->gameObject();
    // LevelItem looks for this Button on its own object when it wakes and attaches its tap handler
    // there, so both belong on the tile itself.
    item->AddComponent<engine::Button>();
    item->AddComponent<LevelItem>();
    // The three forms overlap on the same tile: one digit in the middle, two at -31 and 31, or
    // three at -46, 0 and 46, narrower so that they fit. LevelItem turns on the form that suits
    // the stage number.
    AddDigit(item, "ImageSingle", 0, {76, 112});
    AddDigit(item, "ImageDualLeft", -31, {58, 100});
    AddDigit(item, "ImageDualRight", 31, {58, 100});
    AddDigit(item, "ImageFloatLeft", -46, {44, 86});
    AddDigit(item, "ImageFloatlCenter", 0, {44, 86});
    AddDigit(item, "ImageFloatlRight", 46, {44, 86});
    engine::Image* lock = kit::AddImage(item, "ImageLock", "Menu/lock", {66, -60}, {52, 52});
    lock->raycastTarget = false;
    lock->gameObject()->SetActive(false);
}

engine::Scrollbar* AddBar(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                          engine::Scrollbar::Direction direction, bool visible) {
    engine::Image* track = kit::AddImage(parent, name, "Menu/bar", pos, {24, kViewSize.y});
    engine::Image* handle =
        kit::AddImage(track->gameObject(), "Handle", "Menu/bar_handle", {}, {24, 100});
    handle->raycastTarget = false;
    handle->transform().SetSizeDelta({0, 0});  // the bar sizes it by its anchors
    // An invisible bar is made transparent and deaf to taps rather than inactive, because the
    // scroll view and ScrollTween still work through it.
    if (!visible) {
        track->SetColor(engine::Color::Clear());
        handle->SetColor(engine::Color::Clear());
        track->raycastTarget = false;
    }
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle->gameObject();
    bar->direction = direction;
    bar->SetSize(0.1f);
    return bar;
}

}  // namespace

void BuildLevelScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "LevelPanel", true);
    auto* list = screen->AddComponent<LevelPanel>();

    kit::AddText(screen, "Title", "选择关卡", {0, 565}, 56, kit::color::kInk, {340, 90});
    AddMenuButton(screen, "BackButton", "返回", {-250, 565}, kBackButton)
        ->onClick.AddListener(list, &LevelPanel::BackToHomeClick);
    AddMenuButton(screen, "ExplanationButton", "说明", {250, 565}, kBackButton)
        ->onClick.AddListener(list, &LevelPanel::ExplanationOpen);

    // "Scroll View/Viewport/Content/LevelBoard": the list and its page template.
    engine::Image* view =
        kit::AddBlock(screen, "Scroll View", {1, 1, 1, 0.25f}, {-10, -30}, kViewSize);
    engine::Object* viewport = kit::AddGroup(view->gameObject(), "Viewport", {}, kViewSize);
    engine::Object* content = kit::AddGroup(viewport, "Content", {}, kViewSize);
    // With anchors and pivot at the top middle, the content grows downwards when LevelPanel sets
    // its height, and the first page stays at the top of the viewport.
    content->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->transform().SetPivot({0.5f, 1});
    content->transform().SetAnchoredPosition({0, 0});
    engine::Object* board = kit::AddGroup(content, LevelPanel::kTemplateName, {}, kViewSize);
    board->transform().SetPivot({0.5f, 1});  // pages stack from their top edge
    // Switched off before the items are added, so their LevelItem components do not wake in the
    // template.
    board->SetActive(false);                 // only its copies wake
    // Centre of the first row below the top edge: (1000 - 950) / 2 + 95 = 120. The rows then sit
    // at -120, -310, -500, -690 and -880, which leaves a margin of 25 above and below the grid.
    float top = (kViewSize.y - kRows * kCell.y) / 2 + kCell.y / 2;
    // Items are added row by row, Level1 to Level15, and LevelPanel fills them by child index, so
    // this order is the reading order of the stages. Columns lie at -210, 0 and 210.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            AddItem(board, row * kColumns + col + 1, {(col - 1) * kCell.x, -top - row * kCell.y});

    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    auto* pages = view->gameObject()->AddComponent<ScrollView>();
    pages->contentTFM = content;

    auto* snap = view->gameObject()->AddComponent<ScrollTween>();
    // The transparent bar on the left is the one the scroll view drives; the visible one on the
    // right is a mirror that the player can drag. They run in opposite directions, which is why
    // they report to different ScrollTween handlers.
    snap->bar =
        AddBar(screen, "Bar", {-345, -30}, engine::Scrollbar::Direction::BottomToTop, false);
    snap->val =
        AddBar(screen, "MirrorBar", {342, -30}, engine::Scrollbar::Direction::TopToBottom, true);
    scroll->verticalScrollbar = snap->bar;
    snap->bar->onValueChanged.AddListener(snap, &ScrollTween::valueChangeCopy);
    // The list reports its own movement here rather than through its bar.
    scroll->onValueChanged.AddListener(snap, &ScrollTween::valueChangeCopy);
    snap->val->onValueChanged.AddListener(snap, &ScrollTween::valueChange);
    auto* drag = view->gameObject()->AddComponent<engine::EventTrigger>();
    // ScrollTween needs to know when a finger holds the list, so the start and end of a drag are
    // passed to it as well.
    drag->Bind(engine::PointerEventKind::BeginDrag, snap, &ScrollTween::TouchMoveStart);
    drag->Bind(engine::PointerEventKind::EndDrag, snap, &ScrollTween::TouchMoveEnd);

    engine::Object* box = AddPopup(screen, "Explanation", {580, 560});
    // AddPopup returns the inner box; its parent is the whole pop-up, and that is what has to be
    // shown and hidden.
    list->explanation = box->parent();
    kit::AddText(box, "Title", "玩法说明", {0, 200}, kit::kHeadingSize, kit::color::kInk,
                 {400, 70});
    kit::AddText(box, "Body", "点击已解锁的关卡开始游戏，\n每通过一关解锁下一关。\n上下滑动翻页。",
                 {0, 30}, kit::kBodySize, kit::color::kInk, {520, 200});
    AddMenuButton(box, "ExplanationClose", "知道了", {0, -190}, {280, 100})
        ->onClick.AddListener(list, &LevelPanel::ExplanationClose);
}

}  // namespace shell::menu_layout
