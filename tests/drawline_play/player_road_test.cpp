/*
 * Plays whole trips through the line-drawing game as a player would: from the chooser to a level,
 * through its rating and on to other screens, or out of the scene and in again. Each test starts
 * as a new player, whose first stick is capped and earns 4 stars; that result then feeds the star
 * counts, the unlocked second level and the second visit. The steps depend on their order, as a
 * tap needs the screen that the step before it opened.
 */
#include <string>

#include "drawline/draw.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "scene_fixture.h"

using drawline::Game;
using drawline::UIDraw;

namespace {

// In the drawing's press area, over the outline.
constexpr engine::Vec2 kOnTheOutline{360, 900};

class DrawLineRoad : public DrawLineScene {
protected:

    // A new player's stick stops growing at the level's perfect length, so holding a little
    // longer than that takes always earns 4 stars.
    void DrawGuidedStick() {
        game()->Press(kOnTheOutline);
        // A length of 6 at a speed of 3, say, takes 2 seconds and is held for 2.3. This relies on
        // the cap: once the player has a star on the first level the stick is no longer stopped,
        // so later sticks need a time of their own.
        Seconds(draw().length / draw().speed + 0.3);
        game()->Release();
    }
    // Waits for the Back button because it is there after any result, while ButtonNext is missing
    // after 0 stars.
    bool UntilLevelEnd() {
        return StepUntil([this] { return Shown("DrawLineLevelEndPanel/ButtonBack"); });
    }
    // A missing tile, image or sprite counts as not filled, so a wrong name fails a test that
    // expects a star.
    bool StarFilled(const std::string& tile, const std::string& star) {
        engine::Object* o = game().Find(tile + "/Stars/" + star);
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() && image->sprite()->path == "DrawLine/star";
    }
    // A new player from the chooser to the end of the first animal level, with 4 stars.
    void EarnFourStarsOnTheFirstLevel() {
        EnterFromChooser();
        OpenLevelPages();
        ASSERT_TRUE(Tap("Subject0/Level1"));
        Frames(2);
        DrawGuidedStick();
        ASSERT_TRUE(UntilLevelEnd());
    }
};

TEST_F(DrawLineRoad, ANewPlayerDrawsTheFirstLevelAndSeesItsStarsOnThePagesAndAtHome) {
    EnterFromChooser();
    EXPECT_EQ(game().ActiveScreens(), (std::vector<std::string>{"HomePanel"}));
    EXPECT_EQ(Text("HomePanel/StarTotal/textStar"), "0");
    OpenLevelPages();
    ASSERT_TRUE(Tap("Subject0/Level1"));
    Frames(2);
    EXPECT_EQ(Text("DrawLineGamePanel/textTitle"), "动物专题");
    EXPECT_TRUE(Shown("GuidePanel")) << "a first-time player is shown how";

    DrawGuidedStick();
    ASSERT_TRUE(UntilLevelEnd());
    // Both indexes count from 0, so this is level 1 of the first subject. maxLevel counts from 1:
    // 2 means that the second level is now open.
    EXPECT_EQ(Game::userData->subjects[0].stars[0], 4);
    EXPECT_EQ(Game::userData->subjects[0].maxLevel, 2);

    // Restart plays the same level again; next the following one; back leads to the pages.
    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonRestart"));
    Frames(2);
    EXPECT_EQ(draw().levId, 1);
    EXPECT_FALSE(Shown("GuidePanel")) << "a star on a first level: no guide any more";
    EXPECT_TRUE(draw().colider2d->enabled());
    // Half a second gives a stick too short for any star, so this try rates 0 while the stored
    // best stays at 4.
    game()->Press(kOnTheOutline);
    Seconds(0.5);
    game()->Release();
    ASSERT_TRUE(UntilLevelEnd()) << "a short stick is rated too";
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel/ButtonNext")) << "0 stars leave no way on";
    EXPECT_EQ(Game::userData->subjects[0].stars[0], 4) << "and lower no best";
}

TEST_F(DrawLineRoad, TheLevelEndLeadsOnAndBackAndThePagesAndHomeCountTheStars) {
    EarnFourStarsOnTheFirstLevel();

    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonNext"));
    Frames(2);
    EXPECT_EQ(draw().levId, 2);
    EXPECT_TRUE(Shown("DrawLineGamePanel"));
    ASSERT_TRUE(Tap("DrawLineGamePanel/ButtonMenu"));
    Frames(2);
    ASSERT_TRUE(Tap("menuView/ButtonLevel"));
    Frames(2);
    ASSERT_TRUE(Shown("LevelPanel"));
    EXPECT_FALSE(Shown("DrawLineGamePanel"));
    EXPECT_FALSE(draw().colider2d->enabled()) << "leaving play disarms the drawing";

    for (const char* star : {"ImageStar", "ImageStar (1)", "ImageStar (2)", "ImageStar (3)"})
        EXPECT_TRUE(StarFilled("Subject0/Level1", star)) << star;
    // Level 2 was opened but left without a stick, so it has no medal, and the totals below come
    // from level 1 alone: 4 stars and 1 medal.
    EXPECT_TRUE(Shown("Subject0/Level1/ImageMedal"));
    EXPECT_FALSE(Shown("Subject0/Level2/ImageMedal"));
    EXPECT_EQ(Text("LevelPanel/textStar"), "4");
    EXPECT_EQ(Text("LevelPanel/textMedal"), "1");

    ASSERT_TRUE(Tap("LevelPanel/ButtonBack"));
    Frames(2);
    ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    Frames(2);
    EXPECT_EQ(Text("HomePanel/StarTotal/textStar"), "4");
}

// The Back key acts on the home screen only: every other screen ignores it.
TEST_F(DrawLineRoad, TheBackKeyLeavesOnlyFromTheHomeScreen) {
    EnterFromChooser();
    OpenLevelPages();
    struct Step {
        const char* screen;
        const char* tap;  // how the player goes on to the next screen
    } steps[] = {
        {"LevelPanel", "Subject0/Level1"},
        {"DrawLineGamePanel", nullptr},
    };
    // The play screen's entry has no tap, since a drawn stick leads on from there, after the loop.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.screen);
        game()->Back();
        Frames(3);
        EXPECT_TRUE(InScene());
        EXPECT_TRUE(Shown(s.screen));
        if (s.tap) {
            ASSERT_TRUE(Tap(s.tap));
            Frames(2);
        }
    }
    DrawGuidedStick();
    ASSERT_TRUE(UntilLevelEnd());
    game()->Back();
    Frames(3);
    EXPECT_TRUE(Shown("DrawLineLevelEndPanel"));

    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonBack"));
    Frames(2);
    ASSERT_TRUE(Tap("LevelPanel/ButtonBack"));
    Frames(2);
    game()->Back();
    Frames(3);
    EXPECT_TRUE(Shown("ModePanel"));
    ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    Frames(2);
    game()->Back();
    ASSERT_TRUE(StepUntil([this] { return game().IsSceneLoaded(shell::kMenuScene); }, 3));
    EXPECT_FALSE(InScene());
}

// Leaving the scene and coming back builds it anew: the screens are the new scene's, and the
// record read again carries the stars of the first visit.
TEST_F(DrawLineRoad, ASecondVisitFindsItsOwnScreensAndTheStarsOfTheFirst) {
    EarnFourStarsOnTheFirstLevel();
    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonBack"));
    Frames(2);
    ASSERT_TRUE(Tap("LevelPanel/ButtonBack"));
    Frames(2);
    ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    Frames(2);
    // Kept only to compare addresses later: the object goes with its scene, so it must not be used
    // through this pointer once the scene is left.
    engine::Object* firstHome = UIDraw::homePanel->gameObject();
    ASSERT_TRUE(Tap("HomePanel/ButtonBack"));
    ASSERT_TRUE(StepUntil([this] { return game().IsSceneLoaded(shell::kMenuScene); }, 3));
    EXPECT_FALSE(UIDraw::homePanel) << "the screens went with their scene";
    EXPECT_FALSE(UIDraw::gamePanel);

    ChooseLineDrawing();
    ASSERT_TRUE(UIDraw::homePanel);
    EXPECT_NE(UIDraw::homePanel->gameObject(), firstHome);
    EXPECT_EQ(Text("HomePanel/StarTotal/textStar"), "4");
    OpenLevelPages();
    ASSERT_TRUE(Tap("Subject0/Level2"));
    Frames(2);
    EXPECT_TRUE(draw().colider2d->enabled()) << "the unlocked second level plays";
    game()->Press(kOnTheOutline);
    // The player has a star now, so no cap ends the growth. The hold is timed for the four-star
    // threshold plus 0.1 seconds, and the check asks only for more than 0 stars, so it does not
    // hang on the exact rating.
    Seconds(draw().star4 / draw().speed + 0.1);
    game()->Release();
    ASSERT_TRUE(UntilLevelEnd());
    EXPECT_GT(Game::userData->subjects[0].stars[1], 0);
}

}  // namespace
