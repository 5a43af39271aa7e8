#include <cmath>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "drawline/draw.h"
#include "drawline/screens/game_panel_draw.h"
#include "drawline/screens/guide_panel_draw.h"
#include "drawline/screens/image_toggle.h"
#include "drawline/screens/level_end_panel_draw.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "scene_fixture.h"

using drawline::Game;
using drawline::UIDraw;

namespace {

// A player who has earned a star on the first animal level: no guide, and the stick is not
// capped. Every animal level is open.
const std::string kPlayedRecord =
    R"({"mode":0,"subType":0,"subjects":[)"
    R"({"type":0,"maxLevel":12,"stars":[1,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":1,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":2,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},)"
    R"({"type":3,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]}],"levId":1})";

// In the drawing's press area, below the title bar, over the outline.
constexpr engine::Vec2 kOnTheOutline{360, 900};

// Bottom left: clear of the buttons of the level pages and the mode screen.
constexpr engine::Vec2 kClearOfButtons{60, 1250};

// A stick in the middle of a rating's stretch, as a share of the way between two thresholds.
enum class Aim { TooShort, OneStar, TwoStars, ThreeStars, FourStars, TooLong };

class PlayScreens : public DrawLineScene {
protected:
    void EnterAsPlayer() {
        StoreProgress(kPlayedRecord);
        Enter();
    }
    // An animal level, opened from the home screen through the mode screen and the pages.
    void StartLevel(int levId) {
        OpenLevelPages();
        ASSERT_TRUE(Tap("Subject0/Level" + std::to_string(levId)));
        Frames(2);
        ASSERT_TRUE(Shown("DrawLineGamePanel"));
    }

    // From the home screen to the mode screen, a swipe brings the endless card to the front.
    void StartEndlessRun() {
        ASSERT_TRUE(Tap("HomePanel/ButtonStart"));
        Frames(2);
        game()->Drag(engine::Vec2{600, 640}, engine::Vec2{300, 640});
        Frames(2);
        ASSERT_TRUE(Tap("ModePanel/ButtonEndless"));
        Frames(2);
    }

    drawline::GamePanelDraw& play() {
        return *dynamic_cast<drawline::GamePanelDraw*>(UIDraw::gamePanel.get());
    }
    drawline::LevelEndPanelDraw& levelEnd() {
        return *dynamic_cast<drawline::LevelEndPanelDraw*>(UIDraw::levelEndPanel.get());
    }

    float LengthFor(Aim aim) {
        const drawline::Draw& d = draw();
        switch (aim) {
            case Aim::TooShort:
                return d.star1 - 1;
            case Aim::OneStar:
                return (d.star1 + d.star2) / 2;
            case Aim::TwoStars:
                return (d.star2 + d.star3) / 2;
            case Aim::ThreeStars:
                return (d.star3 + d.star4) / 2;
            case Aim::FourStars:
                return (d.star4 + d.length) / 2;
            case Aim::TooLong:
                return d.length + 1.5f;
        }
        return 0;
    }
    // Holds a press on the outline for as long as a stick of `length` takes to grow.
    void DrawStick(float length) {
        game()->Press(kOnTheOutline);
        Seconds(length / draw().speed);
        game()->Release();
    }
    void DrawStick(Aim aim) { DrawStick(LengthFor(aim)); }

    bool UntilBanner() {
        return StepUntil([this] { return Shown("DrawLineGamePanel/resultView"); });
    }
    bool UntilLevelEnd() {
        return StepUntil([this] { return Shown("DrawLineLevelEndPanel"); });
    }
    bool UntilEndlessEnd() {
        return StepUntil([this] { return Shown("DrawLineEndlessEndPanel"); });
    }

    // Whether the drawing holds a stick or answers a press.
    bool StickDrawn() { return draw().isDrawing || draw().line2->positionCount() > 0; }
    bool Armed() { return draw().colider2d->enabled(); }
    // After leaving play the drawing is disarmed, and a press on the screen left for (clear of
    // its buttons) grows nothing and sounds nothing.
    void ExpectPressStartsNothing() {
        EXPECT_FALSE(Armed());
        const int pressed = game().SoundsStarted("pressed");
        game()->Press(kClearOfButtons);
        Seconds(0.5);
        EXPECT_FALSE(StickDrawn());
        game()->Release();
        Seconds(4);
        EXPECT_FALSE(StickDrawn());
        EXPECT_FALSE(UIDraw::gamePanel->gameObject()->activeSelf());
        EXPECT_EQ(game().SoundsStarted("pressed"), pressed);
    }
};

std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->sprite() ? image->sprite()->path : "";
}

}  // namespace

TEST_F(PlayScreens, TheRatingBannerShowsTheStarsLinesAndBackgroundsOfEachResult) {
    struct Case {
        Aim aim;
        int stars;
        std::string line1, line2, background;  // "" background: hidden
    };
    const std::vector<Case> cases = {
        {Aim::FourStars, 4, "msg1_4", "msg2_4", ""},
        {Aim::TwoStars, 2, "msg1_2", "msg2_2", "bg1"},
        {Aim::OneStar, 1, "msg1_1", "msg2_1", "bg1"},
        {Aim::TooShort, 0, "msg1_0", "msg2_short", "bg0"},
        {Aim::TooLong, 0, "msg1_0", "msg2_0", "bg0"},
    };
    EnterAsPlayer();
    StartLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        ASSERT_TRUE(Armed());
        DrawStick(c.aim);
        ASSERT_TRUE(UntilBanner());
        drawline::GamePanelDraw& p = play();
        EXPECT_EQ(Shown("resultView/perfactEffect"), c.stars == 4);
        for (const auto& bg : {p.imgMsg1bg, p.imgMsg2bg}) {
            EXPECT_EQ(bg->enabled(), !c.background.empty());
            if (!c.background.empty()) {
                EXPECT_NE(SpriteName(bg).find(c.background), std::string::npos);
            }
        }
        EXPECT_EQ(SpriteName(p.imgMsg1), "DrawLine/Play/" + c.line1);
        EXPECT_EQ(SpriteName(p.imgMsg2), "DrawLine/Play/" + c.line2);
        EXPECT_TRUE(Shown("imgMsg1bg/imgMsg1"));
        EXPECT_FALSE(Shown("imgMsg1bg/textMsg1"));
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Shown("resultView/stars/Star" + std::to_string(k)), k <= c.stars) << k;

        // Once in, the first line rests at x 70, the second at full width, each star at size.
        Seconds(1.5);
        EXPECT_FLOAT_EQ(p.imgMsg1bg->transform().anchoredPosition().x, 70);
        EXPECT_FLOAT_EQ(p.msg2TFM->transform().localScale().x, 1);
        for (int k = 0; k < c.stars; ++k) {
            engine::Transform* shine = p.stars[k]->transform().GetChild(0);
            EXPECT_NEAR(shine->localScale().x, 1, 1e-3) << k;
            EXPECT_NEAR(shine->anchoredPosition().y, 0, 1e-3) << k;
        }
        ASSERT_TRUE(UntilLevelEnd());
        EXPECT_FALSE(Shown("DrawLineGamePanel/resultView")) << "the flash clears the banner";
        ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonRestart"));
        Frames(2);
        EXPECT_FALSE(Shown("DrawLineLevelEndPanel"));
        EXPECT_EQ(Game::userData->levId, 1) << "restart plays the same level";
    }
}

TEST_F(PlayScreens, TheLevelEndScreenShowsTheResultAndLeadsOn) {
    EnterAsPlayer();
    StartLevel(1);
    const size_t banners = HostCalls("showBannerAD").size();
    DrawStick(Aim::FourStars);
    ASSERT_TRUE(UntilLevelEnd());
    drawline::LevelEndPanelDraw& end = levelEnd();
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(end.stars[k]->enabled()) << k;
    EXPECT_TRUE(end.imageMedal->enabled());
    EXPECT_EQ(SpriteName(end.imageIcon), "ImageData/ANIMAL/1/full");
    EXPECT_TRUE(Shown("DrawLineLevelEndPanel/ButtonNext"));
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel/subjectTips"));
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel/effect"));
    Seconds(1.1);
    EXPECT_TRUE(Shown("DrawLineLevelEndPanel/effect")) << "shown a second after a 3-star result";

    // The frame drops in, then sways every 5 seconds.
    EXPECT_EQ(end.frameAni->currentState(), "Drop");
    Seconds(4);
    EXPECT_EQ(end.frameAni->currentState(), "Idle");

    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonNext"));
    Frames(2);
    EXPECT_EQ(Game::userData->levId, 2);
    EXPECT_EQ(draw().levId, 2);
    EXPECT_TRUE(Shown("DrawLineGamePanel"));
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel"));
    EXPECT_TRUE(Armed());
    EXPECT_EQ(HostCalls("showBannerAD").size(), banners + 1);

    // It opens again with its drop, and a failed level has no way on.
    DrawStick(Aim::TooShort);
    ASSERT_TRUE(UntilLevelEnd());
    EXPECT_EQ(levelEnd().frameAni->currentState(), "Drop");
    EXPECT_TRUE(levelEnd().frameAni->IsPlaying());
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel/ButtonNext"));
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(levelEnd().stars[k]->enabled()) << k;
    EXPECT_FALSE(levelEnd().imageMedal->enabled());

    // Back to the level pages leaves the drawing disarmed.
    ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonBack"));
    Frames(2);
    EXPECT_FALSE(Shown("DrawLineLevelEndPanel"));
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(levelEnd().IsInvoking(drawline::LevelEndPanelDraw::kPlayIdle));
    ExpectPressStartsNothing();
}

TEST_F(PlayScreens, TheLastLevelOfASubjectHasNoNextLevelAndTipsBelowFourStars) {
    struct Case {
        Aim aim;
        bool tip;
    };
    EnterAsPlayer();
    StartLevel(12);
    for (const Case& c : {Case{Aim::TwoStars, true}, Case{Aim::FourStars, false},
                          Case{Aim::OneStar, true}, Case{Aim::TooLong, false}}) {
        SCOPED_TRACE(static_cast<int>(c.aim));
        DrawStick(c.aim);
        ASSERT_TRUE(UntilLevelEnd());
        EXPECT_FALSE(Shown("DrawLineLevelEndPanel/ButtonNext"));
        EXPECT_EQ(Shown("DrawLineLevelEndPanel/subjectTips"), c.tip);
        if (c.tip) {
            Seconds(1.2);
            EXPECT_FLOAT_EQ(levelEnd().subjectTips->transform().localScale().x, 1);
        }
        ASSERT_TRUE(Tap("DrawLineLevelEndPanel/ButtonRestart"));
        Frames(2);
    }
}

TEST_F(PlayScreens, AnEndlessRunEndsOnItsScreenWithTheFloorsCleared) {
    EnterAsPlayer();
    StartEndlessRun();
    EXPECT_EQ(Text("DrawLineGamePanel/textTitle"), "无尽模式");
    EXPECT_EQ(Text("DrawLineGamePanel/textTitle2"), "第1层");

    DrawStick(Aim::ThreeStars);
    ASSERT_TRUE(UntilBanner());
    EXPECT_TRUE(Shown("imgMsg1bg/imgMsg1")) << "3 stars go on: the rating's pictures";
    EXPECT_FALSE(Shown("imgMsg1bg/textMsg1"));
    ASSERT_TRUE(StepUntil([this] { return Text("DrawLineGamePanel/textTitle2") == "第2层"; }));
    Frames(2);

    DrawStick(Aim::TwoStars);
    ASSERT_TRUE(UntilBanner());
    EXPECT_FALSE(Shown("imgMsg1bg/imgMsg1")) << "the run ends: words instead";
    EXPECT_FALSE(Shown("imgMsg2bg/imgMsg2"));
    EXPECT_EQ(Text("imgMsg1bg/textMsg1"), "挑战结束");
    EXPECT_TRUE(Shown("imgMsg2bg/textMsg2"));
    ASSERT_TRUE(UntilEndlessEnd());
    EXPECT_EQ(Text("DrawLineEndlessEndPanel/textCount"), "1");

    ASSERT_TRUE(Tap("DrawLineEndlessEndPanel/ButtonRestart"));
    Frames(2);
    EXPECT_FALSE(Shown("DrawLineEndlessEndPanel"));
    EXPECT_EQ(Text("DrawLineGamePanel/textTitle2"), "第1层");
    EXPECT_TRUE(Armed());

    DrawStick(Aim::TooShort);
    ASSERT_TRUE(UntilEndlessEnd());
    EXPECT_EQ(Text("DrawLineEndlessEndPanel/textCount"), "0");
    ASSERT_TRUE(Tap("DrawLineEndlessEndPanel/ButtonBack"));
    Frames(2);
    EXPECT_FALSE(Shown("DrawLineEndlessEndPanel"));
    EXPECT_FALSE(Armed());
    ExpectPressStartsNothing();
}

TEST_F(PlayScreens, TheFirstTimeGuideShowsToHoldThenToLetGo) {
    Enter();  // a new player
    StartLevel(1);
    ASSERT_TRUE(Shown("GuidePanel"));
    EXPECT_TRUE(Shown("handTFM/fingerDown"));
    EXPECT_FALSE(Shown("handTFM/fingerUp"));
    auto* guide = dynamic_cast<drawline::GuidePanelDraw*>(UIDraw::guidePanel.get());

    // The press lands where the hand points, through the guide, and the circles ripple.
    const engine::Vec2 spot = game().ScreenPoint("Guide/circle1TFM");
    const float capped = draw().length;
    game()->Press(spot);
    Seconds(1.2);
    EXPECT_TRUE(draw().isDrawing);
    EXPECT_LT(guide->circle1TFM->transform().localScale().x, 1) << "rippling";
    EXPECT_TRUE(Shown("handTFM/fingerDown"));
    Seconds(capped / draw().speed);
    EXPECT_TRUE(Shown("handTFM/fingerUp")) << "the stick is full: let go";
    EXPECT_FALSE(Shown("handTFM/fingerDown"));
    game()->Release();

    ASSERT_TRUE(UntilBanner());
    EXPECT_FALSE(Shown("GuidePanel")) << "hidden at the rating";
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Shown("resultView/stars/Star" + std::to_string(k)));
    ASSERT_TRUE(UntilLevelEnd());
    EXPECT_EQ(Game::userData->subjects[0].stars[0], 4);
}

TEST_F(PlayScreens, TheMenuShowsAndSetsTheSharedMuteFlags) {
    EnterAsPlayer();
    StartLevel(1);
    core::AudioManager::SetMusicMute(true);
    core::AudioManager::SetSoundMute(false);
    ASSERT_TRUE(Tap("DrawLineGamePanel/ButtonMenu"));
    Frames(1);
    ASSERT_TRUE(Shown("DrawLineGamePanel/menuView"));
    EXPECT_FALSE(play().toggleMusic->isOn());
    EXPECT_TRUE(play().toggleAudio->isOn());

    ASSERT_TRUE(Tap("menuView/toggleMusic"));
    EXPECT_FALSE(core::AudioManager::MusicMute());
    ASSERT_TRUE(Tap("menuView/toggleAudio"));
    EXPECT_TRUE(core::AudioManager::SoundMute());
    EXPECT_EQ(SpriteName(play().toggleAudio->image), "DrawLine/Play/switch_off");
    ASSERT_TRUE(Tap("menuView/ButtonClose"));
    Frames(1);
    EXPECT_FALSE(Shown("DrawLineGamePanel/menuView"));
    EXPECT_FALSE(StickDrawn()) << "taps on the menu start no stick";

    // While a stick grows the menu cannot be opened.
    game()->Press(kOnTheOutline);
    Seconds(0.5);
    EXPECT_FALSE(play().btnMenu->interactable);
    EXPECT_FALSE(play().btnTips->interactable);
    game()->Release();
    Seconds(0.1);
    ASSERT_TRUE(Tap("DrawLineGamePanel/ButtonMenu"));
    Frames(1);
    EXPECT_FALSE(Shown("DrawLineGamePanel/menuView"));
}

// The mouse is the first finger on the desktop: a press on a button of the play screen reaches
// the button and never the drawing below it.
TEST_F(PlayScreens, APressOnTheMenuButtonStartsNoStick) {
    EnterAsPlayer();
    StartLevel(1);
    const int pressed = game().SoundsStarted("pressed");
    ASSERT_TRUE(game()->Press("DrawLineGamePanel/ButtonMenu"));
    Seconds(1);
    EXPECT_FALSE(StickDrawn());
    game()->Release();
    Frames(2);
    EXPECT_TRUE(Shown("DrawLineGamePanel/menuView"));
    EXPECT_EQ(game().SoundsStarted("pressed"), pressed);
    EXPECT_TRUE(Armed());
}

TEST_F(PlayScreens, LeavingForTheLevelPagesLeavesTheDrawingDisarmed) {
    Enter();  // a new player: the guide is up too
    StartLevel(1);
    ASSERT_TRUE(Shown("GuidePanel"));
    ASSERT_TRUE(Tap("DrawLineGamePanel/ButtonMenu"));
    Frames(1);
    ASSERT_TRUE(Tap("menuView/ButtonLevel"));
    Frames(2);
    EXPECT_FALSE(Shown("DrawLineGamePanel"));
    EXPECT_FALSE(Shown("GuidePanel"));
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(draw().onDrawEnd);
    ExpectPressStartsNothing();
}

// The play screen and the guide lie over the drawing: only their buttons (and the menu pop-up,
// a dialog) may catch a press.
TEST_F(PlayScreens, OnlyButtonsOfThePlayScreenAndTheGuideTakePresses) {
    Enter();
    for (shell::Panel* panel : {static_cast<shell::Panel*>(UIDraw::gamePanel.get()),
                                static_cast<shell::Panel*>(UIDraw::guidePanel.get())}) {
        ASSERT_TRUE(panel);
        engine::Object* screen = panel->gameObject();
        const std::string& name = screen->name();
        for (engine::Graphic* g : screen->GetComponentsInChildren<engine::Graphic>(true)) {
            if (!g->raycastTarget) continue;
            bool allowed = false;
            for (engine::Object* o = g->gameObject(); o && o != screen; o = o->parent())
                allowed = allowed || o->GetComponent<engine::Button>() || o->name() == "menuView";
            EXPECT_TRUE(allowed) << name << ": " << g->gameObject()->name() << " takes presses";
        }
    }
}
