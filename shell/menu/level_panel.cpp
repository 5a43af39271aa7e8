/*
 * Fills the stage list from the level table and starts the stage that is tapped. Awake starts the
 * table load and Show asks for the list the first time; both end in LoadLevelData, which copies
 * pages, fills items, stacks the pages and then starts the scroll view. A tap comes back through
 * the item's callback to LevelItem_Click, which saves the choice before the play scene loads.
 */
#include "shell/menu/level_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/level_row.h"
#include "core/pattern_number.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "shell/base/scene_names.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/level_item.h"
#include "shell/menu/menu_nav.h"
#include "shell/menu/menu_screens.h"
#include "shell/menu/scroll_view.h"

namespace shell {

using core::AudioManager;

engine::Ref<ScrollView> LevelPanel::scrollView;

namespace {

void BuildRegisteredList() {
    // The panel is looked up when the callback runs, not captured when the load starts, so nothing
    // happens if none is registered by then.
    if (LevelPanel* list = CanvasUI::levelPanel.get()) list->LoadLevelData();
}

}  // namespace

void LevelPanel::Awake() {
    StartCoroutine(core::TableManager::Instance().LoadDataAsync(this, BuildRegisteredList));
}

void LevelPanel::Update() {
    if (engine::Engine::Get().input().TakeKeyDown(engine::Key::Back)) BackToHomeClick();
}

void LevelPanel::Show() {
    Panel::Show();
    if (Lock) {
        Lock = false;
        BuildRegisteredList();
    }
}

void LevelPanel::LoadLevelData() {
    // Show and the table loader may both get here; the list is built by the first that finds
    // the rows, never twice.
    if (built_) return;
    engine::Object* content = gameObject()->FindChild(kContentPath);
    engine::Object* board = content ? content->FindChild(kTemplateName) : nullptr;
    if (!board || board->childCount() == 0) {
        engine::log::Error("LevelPanel: no page template '{}/{}' with items", kContentPath,
                           kTemplateName);
        return;
    }
    levelContentTFM = content;
    levelBoardTemplate = board;
    board->SetActive(false);

    core::Table<core::LevelRow>* table = core::TableManager::Instance().LevelTable();
    // Returning here or on empty rows leaves built_ false, so a later call can still build the
    // list.
    if (!table) return;
    std::vector<const core::LevelRow*> rows = table->GetRows();
    if (rows.empty()) return;
    built_ = true;

    int maxLevel = core::UserData::Instance().maxLevel;
    engine::Object* page = nullptr;
    int slot = 0;
    int pages = 0;
    for (const core::LevelRow* row : rows) {
        // Opens a new page for the first row and whenever the current page is full: with 15 items
        // per page, row 16 starts LevelPage2.
        if (!page || slot >= page->childCount()) {
            page = engine::Instantiate(board, content);
            page->SetName("LevelPage" + std::to_string(++pages));
            // The copy inherits the template's inactive state. It is activated before its items
            // are filled, because LevelItem finds its images in Awake, and ArrangePages skips
            // inactive pages.
            page->SetActive(true);
            slot = 0;
        }
        engine::Object* cell = page->GetChild(slot++);
        auto* item = cell->GetComponent<LevelItem>();
        if (!item) continue;
        cell->SetName("LevelItem" + std::to_string(row->Id));
        // With maxLevel 7, stages 1 to 7 are open and 8 is locked. This must precede SetData,
        // which picks grey or normal digits by it.
        item->IsLocked = maxLevel < row->Id;
        item->SetData(row);
        item->Refresh();
        item->onClick = [list = engine::Ref<LevelPanel>(this)](LevelItem* tapped) {
            if (LevelPanel* l = list.get()) l->LevelItem_Click(tapped);
        };
    }
    // Hides the unused cells of the last page: 16 rows leave slot at 1, so cells 1 to 14 of the
    // second page go. The row check above guarantees that a page exists.
    for (int i = slot; i < page->childCount(); ++i) page->GetChild(i)->SetActive(false);
    // The content needs its final height before ScrollViewInit runs.
    ArrangePages();

    LevelPanel* owner = CanvasUI::levelPanel ? CanvasUI::levelPanel.get() : this;
    scrollView = owner->gameObject()->GetComponentInChildren<ScrollView>(true);
    if (ScrollView* view = scrollView.get()) view->ScrollViewInit();
}

void LevelPanel::ArrangePages() {
    engine::Object* content = levelContentTFM.get();
    engine::Object* board = levelBoardTemplate.get();
    if (!content || !board) return;
    engine::Vec2 pageSize = board->transform().sizeDelta();
    int placed = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Object* page = content->GetChild(i);
        // The template is also a child of the content; being inactive, it gets no place and does
        // not count towards the height.
        if (!page->activeSelf()) continue;
        engine::Transform& t = page->transform();
        t.SetAnchors({0.5f, 1}, {0.5f, 1});
        t.SetPivot({0.5f, 1});
        // Pages 1, 2 and 3 land at 0, -1000 and -2000, and the content becomes 3000 high.
        t.SetAnchoredPosition({0, -pageSize.y * static_cast<float>(placed++)});
    }
    content->transform().SetSizeDelta(
        {content->transform().sizeDelta().x, pageSize.y * static_cast<float>(placed)});
}

void LevelPanel::LevelItem_Click(LevelItem* item) {
    if (!item || !item->Data()) return;
    if (item->IsLocked) {
        engine::log::Info("关卡锁住了！！！");
        return;
    }
    core::UserData& user = core::UserData::Instance();
    user.levelIndex = item->Data()->Id;
    // The chosen stage is stored before the scene changes, so the play scene can read it from
    // UserData.
    user.SaveData();
    engine::log::Info("进入关卡{}", user.levelIndex);
    core::SDK::ShowBannerAD("BOTTOM");
    AudioManager::PlaySound("click");
    CanvasUI::HideAllPanel();
    engine::Engine::Get().scenes().LoadScene(kPlayScene);
}

void LevelPanel::BackToHomeClick() {
    // No mode is current any more once the list is left.
    core::UserData::Instance().patternNumber = core::PatternNumber::Menu;
    BackToChooserOrHome();
}

void LevelPanel::ExplanationOpen() {
    AudioManager::PlaySound("click");
    // Unscaled time lets the pop-up animate even if the game's time scale is zero.
    PopIn(explanation.get(), /*unscaledTime=*/true);
}

void LevelPanel::ExplanationClose() {
    if (engine::Object* popup = explanation.get()) popup->SetActive(false);
}

}  // namespace shell
