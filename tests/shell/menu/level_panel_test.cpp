/*
 * Opens the stage list in a launched app and checks its digit sprites, locks, pages, taps and the
 * Back key. Most tests go through OpenList and then look items up by object name, while the Back
 * tests launch with a host so that a chooser lies beneath the list. Building the list and changing
 * scenes take frames, so tests let some pass before they look.
 */
#include <string>
#include <vector>

#include "core/level_row.h"
#include "core/user_pref_key.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "menu_fixture.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/level_item.h"
#include "shell/menu/level_panel.h"
#include "shell/menu/menu_screens.h"
#include "shell/menu/scroll_view.h"

using engine::Object;
using shell::CanvasUI;
using shell::LevelItem;

namespace {

class LevelPanelTest : public MenuTest {
protected:
    // Launches without a host (the start button then opens the list) and opens the list.
    void OpenList(int maxLevel) {
        // maxLevel is set between the launch and the tap, so it is already in place when the list
        // opens and decides which items are locked.
        Launch(/*host=*/false);
        user().maxLevel = maxLevel;
        Tap("StartButton");
        Frames(10);
        ASSERT_TRUE(Shown("LevelPanel"));
    }
    // Gives nullptr when no object of that name is found, so callers must check before using the
    // item.
    LevelItem* Item(int stage) {
        Object* o = engine::Find("LevelItem" + std::to_string(stage));
        return o ? o->GetComponent<LevelItem>() : nullptr;
    }
    // Counts only the active children of the content object, so one that is present but switched
    // off is not taken for a page.
    int Pages() {
        Object* content =
            CanvasUI::levelPanel->gameObject()->FindChild(shell::LevelPanel::kContentPath);
        int pages = 0;
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->activeSelf()) ++pages;
        return pages;
    }
};

// The sprite paths of the digit images an item shows, left to right.
std::vector<std::string> Digits(LevelItem* item) {
    // Walks the one-digit, two-digit and three-digit images in that order. An image left active
    // from another group would add an extra name and fail the comparison. Null images are skipped,
    // which lets a hand-made item carry only some of them.
    std::vector<std::string> out;
    for (engine::Image* image :
         {item->levelSingle.get(), item->levelDualLeft.get(), item->levelDualRight.get(),
          item->levelFloatLeft.get(), item->levelFloatCenter.get(), item->levelFloatRight.get()})
        if (image && image->gameObject()->activeSelf() && image->sprite())
            out.push_back(image->sprite()->name);
    return out;
}

TEST_F(LevelPanelTest, ItemsShowTheirStageInDigitsGreyAndLockedAboveMaxLevel) {
    OpenList(99);
    // With maxLevel 99 the rows sit on the edges: 9 to 10 and 99 to 100 change the number of
    // digits, and 99 to 100 also crosses the lock, where the sprite names gain a "g".
    struct Case {
        int stage;
        bool locked;
        std::vector<std::string> digits;
    } cases[] = {
        {1, false, {"Level_1"}},
        {9, false, {"Level_9"}},
        {10, false, {"Level_1", "Level_0"}},
        {99, false, {"Level_9", "Level_9"}},
        {100, true, {"Level_g1", "Level_g0", "Level_g0"}},
        {147, true, {"Level_g1", "Level_g4", "Level_g7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Items on later pages are scrolled out of view but active.
        LevelItem* item = Item(c.stage);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsLocked, c.locked);
        EXPECT_EQ(item->lockObject->activeSelf(), c.locked);
        EXPECT_EQ(Digits(item), c.digits);
    }
}

TEST_F(LevelPanelTest, ThreeDigitNumbersTakeTheirTensDigitAsSuch) {
    // The real list ends at 147, so larger numbers need an item made by hand. Its digit images
    // start inactive, which means Digits can report only those that SetData switched on.
    Object* o = Object::CreateUI("Item", nullptr, {180, 170});
    for (const char* name : {"ImageFloatLeft", "ImageFloatlCenter", "ImageFloatlRight"}) {
        Object* digit = Object::CreateUI(name, o, {40, 60});
        digit->AddComponent<engine::Image>();
        digit->SetActive(false);
    }
    auto* item = o->AddComponent<LevelItem>();
    // One item serves both rows, so the second SetData must also replace what the first one
    // showed. 205 checks that a zero in the middle is drawn as 0.
    for (auto [id, digits] :
         {std::pair<int, std::vector<std::string>>{205, {"Level_2", "Level_0", "Level_5"}},
          {999, {"Level_9", "Level_9", "Level_9"}}}) {
        core::LevelRow row;
        row.Id = id;
        item->SetData(&row);
        EXPECT_EQ(Digits(item), digits) << id;
    }
}

TEST_F(LevelPanelTest, ALockedTapOnlyLogs) {
    OpenList(5);
    sounds().Clear();
    engine::log::Capture capture;
    Tap("LevelItem6");
    // Gives a scene change time to happen, so that finding no GamePlay below means the tap really
    // started none.
    Frames(5);
    EXPECT_TRUE(capture.Contains("关卡锁住了！！！"));
    EXPECT_EQ(user().levelIndex, 1);
    EXPECT_EQ(sounds().StartedCount("click"), 0);
    EXPECT_TRUE(Shown("LevelPanel"));
    EXPECT_FALSE(eng().scenes().GetSceneByName("GamePlay"));
}

TEST_F(LevelPanelTest, AnUnlockedTapStoresTheStageAndOpensThePlayScene) {
    OpenList(5);
    engine::log::Capture capture;
    Tap("LevelItem4");
    EXPECT_EQ(user().levelIndex, 4);
    // Checked before the frames that switch scenes, so the stage must have been saved by the tap
    // and not by the later change.
    EXPECT_EQ(prefs().GetInt(core::UserPrefKey::Get(core::UserPrefKey::Levelindex)), 4);
    EXPECT_TRUE(capture.Contains("进入关卡4"));
    EXPECT_FALSE(Shown("LevelPanel"));
    Frames(5);
    EXPECT_TRUE(eng().scenes().GetSceneByName("GamePlay"));
    EXPECT_FALSE(eng().scenes().GetSceneByName("GameStart"));
}

TEST_F(LevelPanelTest, TheListHoldsOneItemPerStageOnTenPages) {
    OpenList(1);
    // Nine full pages hold 9 * 15 = 135 stages, and the tenth holds the remaining 12, 136 to 147,
    // leaving three cells spare.
    EXPECT_EQ(Pages(), 10) << "147 stages, 15 a page";
    EXPECT_EQ(shell::ScrollView::activeCount, 10);
    EXPECT_NE(Item(147), nullptr);
    EXPECT_FALSE(engine::Find("LevelPage10/Level13")) << "the last page's spare cells are hidden";
}

TEST_F(LevelPanelTest, TheLoadersCallbackBuildingFirstKeepsShowFromBuildingAgain) {
    // The list wakes without Show while the table is still to be read; the loader's callback
    // builds it, and the first Show must not build it a second time.
    Launch(/*host=*/false);
    shell::LevelPanel* list = CanvasUI::levelPanel.get();
    ASSERT_NE(list, nullptr);
    // Activating the object directly wakes the list without going through Show.
    list->gameObject()->SetActive(true);
    Frames(5);
    ASSERT_TRUE(list->built());
    ASSERT_TRUE(list->Lock);
    list->Show();
    Frames(2);
    // Pages added by a second build would bring the count to 20.
    EXPECT_EQ(Pages(), 10);
}

TEST_F(LevelPanelTest, BackKeyReturnsToTheMenuWithItsMusic) {
    Launch(/*host=*/true, /*offersChooser=*/true);
    Tap("StartButton");
    Tap("TovrelButton");
    ASSERT_TRUE(Shown("LevelPanel"));
    // Drops the "bgm" and mode music of the way in, leaving only what Back starts.
    sounds().Clear();
    Back();
    Frames(1);
    EXPECT_FALSE(Shown("LevelPanel"));
    EXPECT_TRUE(Shown("ChoosePanel"));
    EXPECT_EQ(user().patternNumber, core::PatternNumber::Menu);
    EXPECT_EQ(sounds().StartedCount("bgm"), 1);
    EXPECT_EQ(HostCalls("logout"), 0) << "the chooser shown by this Back press does not take it";
}

// Back acts on the topmost screen only: the list closes, and only a second press on the
// chooser beneath sends "logout".
TEST_F(LevelPanelTest, OnALaterEntryOneBackPressClosesTheListOnly) {
    Launch(/*host=*/true, /*offersChooser=*/true);
    // With the mode already Puzzle, loading GameStart opens the list on top of the chooser, the
    // two-layer state this test needs.
    user().patternNumber = core::PatternNumber::Puzzle;
    eng().scenes().LoadScene("GameStart");
    Frames(5);
    ASSERT_TRUE(Shown("LevelPanel"));
    ASSERT_TRUE(Shown("ChoosePanel"));
    Back();
    EXPECT_FALSE(Shown("LevelPanel"));
    EXPECT_TRUE(Shown("ChoosePanel"));
    EXPECT_EQ(HostCalls("logout"), 0);
    Back();
    EXPECT_EQ(HostCalls("logout"), 1);
}

}  // namespace
