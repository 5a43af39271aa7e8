/*
 * Drives the level pages as a player does, with swipes and taps in the full scene, and checks the
 * title, page number, marker, buttons and stored choice that result. Each test enters the game and
 * opens the pages first; progress that a test needs is stored before that, so that it is there
 * when the game starts. Swipe is the basic move, and ExpectPage gathers what must agree once a
 * page has come to rest. Page numbers, subject types and marker places all count from 0 in the
 * same order.
 */
#include <string>
#include <vector>

#include "drawline/draw.h"
#include "drawline/screens/scroll_view_draw.h"
#include "drawline/screens/subject_view.h"
#include "drawline/ui_draw.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene.h"
#include "scene_fixture.h"

using drawline::SubjectType;
using drawline::UIDraw;

namespace {

// ANIMAL up to level 5 with stars 4, 3, 1, 2 (one medal, 10 stars), DRESS up to level 3 with
// 2 stars on its first level, the others locked.
const std::string kSomeProgress =
    R"({"mode":0,"subType":0,"subjects":[)"
    R"({"type":0,"maxLevel":5,"stars":[4,3,1,2,0,0,0,0,0,0,0,0]},)"
    R"({"type":1,"maxLevel":3,"stars":[2,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":2,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":3,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]}],"levId":1})";

constexpr float kPagesY = 700;  // a row of tiles, in the screenshot's frame
constexpr const char* kFilledStar = "DrawLine/star";
constexpr const char* kEmptyStar = "DrawLine/star_empty";

std::string StarPath(int k) {
    // The first star has no number in its name and the others run from (1) to (3), so k = 2 gives
    // "Stars/ImageStar (2)".
    return k == 0 ? "Stars/ImageStar" : "Stars/ImageStar (" + std::to_string(k) + ")";
}

}  // namespace

class LevelPages : public DrawLineScene {
protected:
    // A horizontal swipe across the tiles (dx < 0: to the left), then the snap.
    void Swipe(float dx) {
        // Starts near the side it moves away from, so that both ends stay on the screen: -300 runs
        // from 600 to 300, and 300 from 120 to 420.
        const float from = dx < 0 ? 600 : 120;
        game()->Drag(engine::Vec2{from, kPagesY}, engine::Vec2{from + dx, kPagesY});
        Seconds(0.5);
    }

    // Counts from the first page, so the pages must rest there before the call.
    void SwipeTo(int page) {
        for (int i = 0; i < page; ++i) Swipe(-300);
    }

    int MarkerPlace() {
        engine::Object* point = game().Find("LevelPanel/Points/point");
        // The marker shows the page by its place among its siblings. Without a marker the result
        // is -1, which matches no page.
        return point ? point->siblingIndex() : -1;
    }

    float ContentX() {
        engine::Object* content = game().Find("LevelPanel/Scroll View/Content");
        // Content rests at 0 or at negative positions, so 1 for a missing object fails any
        // comparison made here.
        return content ? content->transform().anchoredPosition().x : 1;
    }

    void ExpectPage(int page) {
        const auto type = static_cast<SubjectType>(page);
        EXPECT_EQ(Text("LevelPanel/textSubject"), drawline::SubjectTitle(type));
        EXPECT_EQ(Text("LevelPanel/textIndex"), std::to_string(page + 1) + "/4");
        EXPECT_EQ(MarkerPlace(), page);
        // Pages are 720 wide and the content moves left: page 2 rests at -1440.
        EXPECT_FLOAT_EQ(ContentX(), -720.0f * static_cast<float>(page));
        // Stops here if there is no record, since the next line reads from it.
        ASSERT_TRUE(drawline::Game::userData);
        EXPECT_EQ(drawline::Game::userData->subType, type) << "the level mode plays the page shown";
    }
};

TEST_F(LevelPages, EachSwipeBringsTheNextSubjectWithItsTitleNumberAndMarker) {
    Enter();
    OpenLevelPages();
    // A new player's pages open on the first subject.
    ExpectPage(0);
    for (int page = 1; page < 4; ++page) {
        SCOPED_TRACE(page);
        Swipe(-300);
        ExpectPage(page);
    }
    for (int page = 2; page >= 0; --page) {
        SCOPED_TRACE(page);
        Swipe(300);
        ExpectPage(page);
    }
}

TEST_F(LevelPages, SwipesPastTheEndsOrTooShortSnapBack) {
    struct Case {
        int from;
        float dx;
        int rests;
    };
    // Where a neighbour exists, a swipe of 150 falls back and one of 230 turns the page, well
    // before half of its 720.
    const Case cases[] = {
        {3, -300, 3},                // beyond the last page
        {0, 300, 0},                 // before the first
        {1, -150, 1},                // too short either way
        {1, 150, 1},  {1, -230, 2},  // long enough
    };
    Enter();
    OpenLevelPages();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.dx);
        while (MarkerPlace() > 0) Swipe(300);
        // The case before may have left any page showing, so the loop above first swipes back to
        // page 0, where SwipeTo has to begin.
        SwipeTo(c.from);
        ASSERT_EQ(MarkerPlace(), c.from);
        Swipe(c.dx);
        ExpectPage(c.rests);
    }
}

TEST_F(LevelPages, APageWithoutASubjectOrMissingPagesChangeNothing) {
    Enter();
    OpenLevelPages();
    auto* scroller =
        game().Find("LevelPanel/Scroll View")->GetComponent<drawline::ScrollViewDraw>();
    ASSERT_TRUE(scroller);
    engine::Object* content = scroller->contentTFM.get();
    // Four subjects give the indices 0 to 3; one past the end gives null.
    EXPECT_EQ(scroller->GetActiveChild(content, 3), game().Find("Subject3"));
    EXPECT_EQ(scroller->GetActiveChild(content, 4), nullptr);

    // A fifth page that is no subject: resting on it keeps the last subject, said once.
    engine::Object::Create("NoSubject", content)->transform().MakeRect();
    // The page was added after the scroller had been set up, so it has to work out its resting
    // places again.
    scroller->Init();
    SwipeTo(3);
    engine::log::Capture log;
    // Visited twice to show that the warning is not repeated. The scroller does rest on the fifth
    // page, at -2880, while the number and the subject stay those of the fourth.
    for (int i = 0; i < 2; ++i) {
        Swipe(-300);
        EXPECT_FLOAT_EQ(ContentX(), -4 * 720.0f);
        EXPECT_EQ(Text("LevelPanel/textIndex"), "4/4");
        EXPECT_EQ(drawline::Game::userData->subType, SubjectType::FURNITURE);
        Swipe(300);
    }
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);

    // Without pages the scroller has nothing to snap to and stays at 0.
    for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->SetActive(false);
    scroller->Init();
    // Both start at a value that cannot be the answer, so the zeros below prove that the call has
    // written them.
    int idx = -1;
    float pos = -1;
    scroller->FindClosestPos(-1500, idx, pos);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(pos, 0);
    // Even a swipe long enough to turn a page must leave the content at 0.
    Swipe(-300);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(LevelPages, ALockedLevelSaysHowToUnlockItAndStartsNothing) {
    Enter();
    OpenLevelPages();
    const std::string locked = "text:" + std::string(drawline::SubjectView::kLockedMessage);
    // Pins the exact wording, which says that the level unlocks after the previous one is passed.
    // The other checks use the constant and would not notice a changed text.
    ASSERT_EQ(std::string(drawline::SubjectView::kLockedMessage), "通过上一关后解锁");

    // The second animal, then the first level of the locked second subject; the message
    // stays until the player taps it.
    EXPECT_TRUE(Shown("Subject0/Level2/ImageLock"));
    ASSERT_TRUE(Tap("Subject0/Level2"));
    // A whole second, so that a message which closes by itself would be gone by now.
    Seconds(1);
    EXPECT_TRUE(Shown(locked));
    ASSERT_TRUE(Tap("MessagePanel"));
    Frames(2);
    EXPECT_FALSE(Shown(locked));

    Swipe(-300);
    EXPECT_TRUE(Shown("Subject1/Level1/ImageLock"));
    // Level 1 is open in the first subject but locked here, because this subject as a whole has
    // not been unlocked.
    ASSERT_TRUE(Tap("Subject1/Level1"));
    Frames(2);
    EXPECT_TRUE(Shown(locked));
    EXPECT_TRUE(Shown("LevelPanel"));
    EXPECT_FALSE(draw().colider2d->enabled()) << "no level was armed";
    // Still the level of the new record; the tap on Level2 would have made it 2 had it been taken
    // as a choice.
    EXPECT_EQ(drawline::Game::userData->levId, 1);
}

TEST_F(LevelPages, AnUnlockedLevelStartsInTheSubjectOfItsPage) {
    // Must come before Enter, as the record is read when the game starts.
    StoreProgress(kSomeProgress);
    Enter();
    OpenLevelPages();
    Swipe(-300);
    // DRESS is open up to level 3, so this is the highest level that can be tapped. The subject
    // comes from the swipe and the level from the button.
    ASSERT_TRUE(Tap("Subject1/Level3"));
    Frames(2);

    EXPECT_FALSE(Shown("LevelPanel"));
    EXPECT_EQ(draw().subType, SubjectType::DRESS);
    EXPECT_EQ(draw().levId, 3);
    EXPECT_TRUE(draw().colider2d->enabled()) << "the level is armed";
    EXPECT_EQ(drawline::Game::userData->mode, drawline::PlayMode::LEVEL);
}

TEST_F(LevelPages, StoredStarsAndMedalsShowOnTheButtonsAndInThePageTotals) {
    StoreProgress(kSomeProgress);
    Enter();
    OpenLevelPages();

    // Level by level: filled stars, the medal, the picture, the lock.
    struct Case {
        int level;
        int stars;
        bool medal;
        bool locked;
    };
    // Level 5 is open but not yet played, and 6 is the first locked one, so the two differ in lock
    // and picture though both have 0 stars. Only level 1 has the 4 stars that earn a medal.
    const Case cases[] = {{1, 4, true, false},
                          {2, 3, false, false},
                          {3, 1, false, false},
                          {5, 0, false, false},
                          {6, 0, false, true}};
    for (const Case& c : cases) {
        const std::string button = "Subject0/Level" + std::to_string(c.level);
        SCOPED_TRACE(button);
        // Each of the four stars is checked, so a button with 3 stars must show three filled and
        // then one empty.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game().SpriteOf(button + "/" + StarPath(k)),
                      k < c.stars ? kFilledStar : kEmptyStar);
        EXPECT_EQ(Shown(button + "/ImageMedal"), c.medal);
        EXPECT_EQ(Shown(button + "/ImageLock"), c.locked);
        EXPECT_EQ(Shown(button + "/ImageIcon"), !c.locked);
        // A locked button hides its picture. An open one shows the full picture even when the
        // level has no stars yet.
        if (!c.locked) {
            EXPECT_EQ(game().SpriteOf(button + "/ImageIcon"),
                      "ImageData/ANIMAL/" + std::to_string(c.level) + "/full");
            engine::Transform& icon = game().Find(button + "/ImageIcon")->transform();
            EXPECT_EQ(icon.anchoredPosition(), (engine::Vec2{0, 40}));
            EXPECT_EQ(icon.sizeDelta(), (engine::Vec2{200, 200}));
        }
    }
    // 4 + 3 + 1 + 2 on this page.
    EXPECT_EQ(Text("LevelPanel/textStar"), "10");
    EXPECT_EQ(Text("LevelPanel/textMedal"), "1");

    Swipe(-300);
    // The totals belong to the page shown: 2 for DRESS, not the 12 stars of the whole record.
    EXPECT_EQ(Text("LevelPanel/textStar"), "2");
    EXPECT_EQ(Text("LevelPanel/textMedal"), "0");
    EXPECT_FALSE(Shown("Subject1/Level3/ImageLock"));
    EXPECT_TRUE(Shown("Subject1/Level4/ImageLock"));
}

TEST_F(LevelPages, TheBackButtonLeavesThePages) {
    Enter();
    OpenLevelPages();
    ASSERT_TRUE(Tap("LevelPanel/ButtonBack"));
    Frames(1);
    EXPECT_FALSE(Shown("LevelPanel"));
    // The mode panel is checked where the scene has one; it must be switched on again once the
    // pages close.
    if (UIDraw::modePanel) {
        EXPECT_TRUE(UIDraw::modePanel->gameObject()->activeSelf());
    }
}
