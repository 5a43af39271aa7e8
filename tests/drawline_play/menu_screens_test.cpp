/*
 * Drives the line-drawing scene's home, mode, share and message screens with taps, swipes and the
 * Back key, then checks what is shown, heard, stored and asked of the host. Some of the state read
 * here lies outside the screens: the mute flags of core::AudioManager, the record in
 * drawline::Game::userData and the host's call log. Tests that need a particular start, such as
 * muted music or an empty log, set it up just before the step they measure.
 */
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "drawline/screens/audio_manager_draw.h"
#include "drawline/screens/panel_manager_draw.h"
#include "drawline/ui_draw.h"
#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "scene_fixture.h"

using drawline::AudioManagerDraw;
using drawline::PlayMode;

namespace {

// Stars 4, 3 and 2 on the first three animal levels and 1 on the first dress level: 10.
constexpr const char* kTenStars = R"({"mode":0,"subType":0,"subjects":[
    {"type":0,"maxLevel":4,"stars":[4,3,2,0,0,0,0,0,0,0,0,0]},
    {"type":1,"maxLevel":2,"stars":[1,0,0,0,0,0,0,0,0,0,0,0]},
    {"type":2,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]},
    {"type":3,"maxLevel":0,"stars":[0,0,0,0,0,0,0,0,0,0,0,0]}],"levId":1})";

// Where a swipe on the mode screen runs: below the page text, clear of the cards.
constexpr float kSwipeY = 1200;

class MenuScreens : public DrawLineScene {
protected:
    // The sounds playing now that a player hears, by clip.
    int Audible(std::string_view clip) {
        int n = 0;
        // A muted sound can still be in the playing list, so it is left out: 0 means silence, not
        // that playback has stopped. Two unmuted copies of one clip count as 2, which is how an
        // expected 1 catches music playing twice.
        for (const engine::PlayingSound& s : engine::Engine::Get().audio().playing())
            if (s.clip == clip && !s.muted) ++n;
        return n;
    }
    // The scene and the menus have separate music sources but both play "bgm", so the clip name
    // cannot tell which one is heard. Ask the source itself for isPlaying() when that matters.
    engine::AudioSource* SceneMusic() { return AudioManagerDraw::DefaultMusicSource(); }
    engine::AudioSource* MenuMusic() { return core::AudioManager::DefaultMusicSource(); }

    // False means switched off, but also that the object or its Toggle is missing. Expect false
    // only where another step, such as a tap on the same switch, proves that it is there.
    bool ToggleOn(std::string_view name) {
        engine::Object* o = game().Find(name);
        auto* toggle = o ? o->GetComponent<engine::Toggle>() : nullptr;
        return toggle && toggle->isOn();
    }

    // A missing image gives -1, which no alpha takes, so comparisons with 0 and with 1 both fail
    // for it.
    float Alpha(std::string_view image) {
        engine::Object* o = game().Find(image);
        auto* graphic = o ? o->GetComponent<engine::Image>() : nullptr;
        return graphic ? graphic->color().a : -1;
    }

    // Needs the home screen in front. A failed ASSERT here returns from this helper only, so the
    // calling test runs on with the failure recorded.
    void OpenModeScreen() {
        ASSERT_TRUE(Tap("HomePanel/ButtonStart"));
        Frames(2);
        ASSERT_TRUE(Shown("ModePanel"));
    }
    // Runs level at height y, so only the horizontal distance counts: from 460 to 259 is 201
    // pixels to the left. Pass y to drag across a card instead of below it.
    void Swipe(float fromX, float toX, float y = kSwipeY) {
        game()->Drag(engine::Vec2{fromX, y}, engine::Vec2{toX, y});
        Frames(2);
    }

    // Every host call since the last Clear, as "method(arg, ...)".
    std::vector<std::string> CallLog() {
        std::vector<std::string> log;
        for (const engine::HostCall& call : game().host()->Calls()) {
            std::string entry = call.method + "(";
            // The separator goes before each argument but the first: "2" and "插屏_结算" become "(2,
            // 插屏_结算)", and a call without arguments ends in "()".
            for (size_t k = 0; k < call.args.size(); ++k) entry += (k ? ", " : "") + call.args[k];
            log.push_back(entry + ")");
        }
        return log;
    }
};

TEST_F(MenuScreens, HomeAndModeShowTheStoredStarTotal) {
    StoreProgress(kTenStars);
    Enter();
    EXPECT_EQ(game().ActiveScreens(), std::vector<std::string>{"HomePanel"});
    EXPECT_EQ(Text("HomePanel/StarTotal/textStar"), "10");
    OpenModeScreen();
    EXPECT_FALSE(Shown("HomePanel"));
    EXPECT_EQ(Text("ModePanel/StarTotal/textStar"), "10");
    EXPECT_EQ(Text("textMode"), "1 / 2");
}

// The intro plays each time the home screen opens: the frames give way to the two clouds.
TEST_F(MenuScreens, HomeIntroEndsOnTheCloudsEachTimeTheScreenOpens) {
    Enter();
    for (int opening = 1; opening <= 2; ++opening) {
        // On the second pass the clouds had already reached 1, so this holds only if reopening the
        // screen sets them back to 0.
        EXPECT_EQ(Alpha("imageCloud"), 0) << "opening " << opening;
        Seconds(2.6);
        EXPECT_EQ(Alpha("imageFrames"), 0);
        EXPECT_EQ(Alpha("imageCloud"), 1);
        EXPECT_EQ(Alpha("imageCloud2"), 1);
        OpenModeScreen();
        ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    }
}

TEST_F(MenuScreens, BackKeyLeavesOnlyFromTheHomeScreen) {
    EnterFromChooser();
    OpenModeScreen();
    game()->Back();
    // Nothing should happen, so there is no condition to wait for; three frames give an unwanted
    // change of scene time to show.
    Frames(3);
    ASSERT_TRUE(InScene()) << "the Back key on the mode screen does nothing";
    EXPECT_TRUE(Shown("ModePanel"));

    ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    Frames(2);
    ASSERT_TRUE(Shown("HomePanel"));
    game()->Back();
    ASSERT_TRUE(StepUntil([this] { return game().IsSceneLoaded(shell::kMenuScene); }, 2));
    Frames(2);
    EXPECT_FALSE(InScene());
    EXPECT_EQ(game().Music(), "bgm");
    EXPECT_EQ(Audible("bgm"), 1) << "the scene's music stopped with it";
}

TEST_F(MenuScreens, SceneMusicLoopsOnItsOwnSourceAndGivesWayToTheMenusOnLeaving) {
    EnterFromChooser();
    ASSERT_TRUE(SceneMusic());
    ASSERT_TRUE(SceneMusic()->clip);
    EXPECT_EQ(SceneMusic()->clip->name, "bgm");
    EXPECT_TRUE(SceneMusic()->loop);
    EXPECT_TRUE(SceneMusic()->isPlaying());
    EXPECT_FALSE(MenuMusic()->isPlaying()) << "the chooser stopped the menu's music";
    EXPECT_EQ(Audible("bgm"), 1);

    // Loaded again over itself, the scene plays its music once, on the new copy.
    ASSERT_TRUE(game().LoadScene(shell::kDrawLineScene));
    Frames(2);
    // Asked for again after the reload, since the scene's source is now the new copy's.
    ASSERT_TRUE(SceneMusic());
    EXPECT_TRUE(SceneMusic()->isPlaying());
    EXPECT_EQ(Audible("bgm"), 1);

    ASSERT_TRUE(Tap("HomePanel/ButtonBack"));
    ASSERT_TRUE(StepUntil([this] { return game().IsSceneLoaded(shell::kMenuScene); }, 2));
    Frames(2);
    EXPECT_FALSE(InScene());
    EXPECT_EQ(game().Music(), "bgm");
    EXPECT_EQ(Audible("bgm"), 1);

    // A second visit, from the chooser the scene came back to, has music of its own again.
    ASSERT_TRUE(Tap("DrawLineButton"));
    ASSERT_TRUE(StepUntil([this] { return InScene(); }, 2));
    Frames(2);
    ASSERT_TRUE(SceneMusic());
    EXPECT_TRUE(SceneMusic()->isPlaying());
    EXPECT_EQ(Audible("bgm"), 1);
}

TEST_F(MenuScreens, EnteringWithMusicMutedStartsNoMusicUntilItIsSwitchedOn) {
    ASSERT_TRUE(game().UntilMenu());
    // Set once the menu is up but before the scene is entered, so the scene starts with the flag
    // already on.
    core::AudioManager::SetMusicMute(true);
    EnterFromChooser();
    EXPECT_EQ(Audible("bgm"), 0);
    ASSERT_TRUE(SceneMusic());
    // The source exists but is not running, which differs from playing while muted: the switch
    // below has to start it, not just make it audible.
    EXPECT_FALSE(SceneMusic()->isPlaying());

    ASSERT_TRUE(Tap("ButtonSet"));
    EXPECT_FALSE(ToggleOn("toggleMusic")) << "the switch shows the shared flag";
    EXPECT_TRUE(ToggleOn("toggleSound"));
    ASSERT_TRUE(Tap("toggleMusic"));
    Frames(2);
    EXPECT_FALSE(core::AudioManager::MusicMute());
    EXPECT_EQ(Audible("bgm"), 1);
    EXPECT_TRUE(SceneMusic()->isPlaying());
}

TEST_F(MenuScreens, MutingMusicInTheSceneSilencesItsMusicAtOnce) {
    EnterFromChooser();
    ASSERT_EQ(Audible("bgm"), 1);
    ASSERT_TRUE(Tap("ButtonSet"));
    // The switch is the inverse of the flag: on means heard, so the tap that turns it off makes
    // MusicMute() true and stores 1.
    ASSERT_TRUE(ToggleOn("toggleMusic"));
    ASSERT_TRUE(Tap("toggleMusic"));
    Frames(1);
    EXPECT_TRUE(core::AudioManager::MusicMute());
    EXPECT_EQ(game().StoredInt("MusicMute"), 1);
    EXPECT_EQ(Audible("bgm"), 0);

    ASSERT_TRUE(Tap("toggleMusic"));
    Frames(1);
    EXPECT_EQ(Audible("bgm"), 1) << "switched on again, the same music is heard";

    ASSERT_TRUE(Tap("toggleSound"));
    EXPECT_TRUE(core::AudioManager::SoundMute());
    EXPECT_EQ(game().StoredInt("SoundMute"), 1);
}

TEST_F(MenuScreens, SettingsTwiceHidesTheSwitchesAgain) {
    Enter();
    EXPECT_FALSE(Shown("toggleMusic"));
    EXPECT_FALSE(Shown("toggleSound"));
    ASSERT_TRUE(Tap("ButtonSet"));
    EXPECT_TRUE(Shown("toggleMusic"));
    EXPECT_TRUE(Shown("toggleSound"));
    ASSERT_TRUE(Tap("ButtonSet"));
    EXPECT_FALSE(Shown("toggleMusic"));
    EXPECT_FALSE(Shown("toggleSound"));
}

// A swipe flips the cards when it is longer than 200 pixels, either way; the tap that opened
// the screen is none.
TEST_F(MenuScreens, ModeCardsFlipOnASwipeOfMoreThan200Pixels) {
    Enter();
    OpenModeScreen();
    struct Case {
        float fromX, toX;
        const char* after;
    };
    // The cases share one opening of the screen, so each starts from the card the one before left
    // in front. A drag of exactly 200 leaves the text as it was. With two cards a flip in either
    // direction leads to the other one, which is why the last swipe, a repeat of the one before,
    // shows "2 / 2" again.
    const Case cases[] = {
        {460, 260, "1 / 2"},  // 200 to the left
        {460, 259, "2 / 2"},  // 201 to the left
        {260, 460, "2 / 2"},  // 200 to the right
        {259, 460, "1 / 2"},  // 201 to the right
        {259, 460, "2 / 2"},  // and again
    };
    for (const Case& c : cases) {
        Swipe(c.fromX, c.toX);
        EXPECT_EQ(Text("textMode"), c.after) << "swipe from " << c.fromX << " to " << c.toX;
    }
}

TEST_F(MenuScreens, TheFrontCardStartsItsModeAndASwipeOnItOnlyFlips) {
    Enter();
    OpenModeScreen();
    // The endless card lies behind: a tap on the part that shows does nothing.
    game()->Tap(engine::Vec2{640, 640});
    Frames(2);
    EXPECT_TRUE(Shown("ModePanel"));
    EXPECT_EQ(Text("textMode"), "1 / 2");

    // At 270 pixels this is long enough to flip. It runs over the card itself, so its release must
    // not count as a tap: the screen stays open and the mode unchanged.
    Swipe(130, 400, 640);  // along the level card
    EXPECT_TRUE(Shown("ModePanel"));
    EXPECT_EQ(Text("textMode"), "2 / 2");
    EXPECT_EQ(drawline::Game::userData->mode, PlayMode::LEVEL);

    ASSERT_TRUE(Tap("ButtonEndless"));
    Frames(2);
    EXPECT_FALSE(Shown("ModePanel"));
    EXPECT_EQ(drawline::Game::userData->mode, PlayMode::ENDLESS);
}

TEST_F(MenuScreens, TheLevelCardLeadsToTheLevelMode) {
    Enter();
    // Starts from the other mode, so that LEVEL at the end must come from the tap and cannot be
    // left over.
    drawline::Game::userData->mode = PlayMode::ENDLESS;
    OpenModeScreen();
    ASSERT_TRUE(Tap("ButtonClassics"));
    Frames(2);
    EXPECT_FALSE(Shown("ModePanel"));
    EXPECT_EQ(drawline::Game::userData->mode, PlayMode::LEVEL);
}

TEST_F(MenuScreens, ShareScreenOpensOverHomeAndClosesOnlyByItsButton) {
    Enter();
    ASSERT_TRUE(Tap("ButtonShare"));
    Frames(2);
    ASSERT_TRUE(Shown("SharePanel"));
    // Counted after the screen has opened, so the sound of the tap on ButtonShare is left out and
    // the next two taps must add exactly 2.
    int clicks = game().SoundsStarted("click");
    ASSERT_TRUE(Tap("ButtonQQ"));
    ASSERT_TRUE(Tap("ButtonWX"));
    Frames(2);
    EXPECT_TRUE(Shown("SharePanel"));
    EXPECT_EQ(game().SoundsStarted("click"), clicks + 2);
    ASSERT_TRUE(Tap("ButtonClose"));
    Frames(2);
    EXPECT_FALSE(Shown("SharePanel"));
    EXPECT_TRUE(Shown("HomePanel"));
}

TEST_F(MenuScreens, AMessageStaysUntilThePlayerTapsIt) {
    Enter();
    drawline::ShowMessage("通过上一关后解锁");
    Seconds(5);
    ASSERT_TRUE(Shown("MessagePanel"));
    EXPECT_EQ(Text("MessagePanel/Box/content"), "通过上一关后解锁");
    ASSERT_TRUE(Tap("MessagePanel"));
    Frames(2);
    EXPECT_FALSE(Shown("MessagePanel"));
    EXPECT_TRUE(Shown("HomePanel"));
}

TEST_F(MenuScreens, MenuScreensAskForNoAdvertButTheHomeScreensPreload) {
    Enter();
    EXPECT_EQ(HostCalls("GameBannerADprestrain").size(), 1u) << "the home screen's first run";
    // Drops the preload counted above. The empty log at the end then covers host calls of every
    // kind, not adverts alone.
    game().host()->Clear();
    OpenModeScreen();
    ASSERT_TRUE(Tap("ModePanel/ButtonBack"));
    ASSERT_TRUE(Tap("ButtonShare"));
    ASSERT_TRUE(Tap("ButtonClose"));
    Frames(2);
    EXPECT_EQ(CallLog(), std::vector<std::string>{});
}

// Each time a screen carrying the hooks opens, the host is asked for its advert by the
// screen's name.
TEST_F(MenuScreens, AdvertHooksAskByScreenNameEachTimeTheScreenOpens) {
    Enter();
    struct Case {
        const char* screen;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> closeAndPreload = {"closeBannerAD()", "GameBannerADprestrain()"};
    const std::vector<std::string> interstitial = {"showInteractionAD(2, 插屏_结算)"};
    const Case cases[] = {
        {"LevelPanel", closeAndPreload},
        {"GuidePanel", closeAndPreload},
        {"DrawLineGamePanel", {"showBannerAD(BOTTOM)"}},
        {"DrawLineLevelEndPanel", interstitial},
        {"DrawLineEndlessEndPanel", interstitial},
        {"SomeOtherPanel", {}},
    };
    engine::Object* ui = game().Find("UIDraw");
    ASSERT_TRUE(ui);
    for (const Case& c : cases) {
        engine::Object* screen = engine::Object::Create(c.screen, ui);
        // Inactive before the component is added, so that the first opening is the SetActive(true)
        // in the loop below.
        screen->SetActive(false);
        screen->AddComponent<drawline::PanelManagerDraw>();
        for (int opening = 1; opening <= 2; ++opening) {
            // Cleared at every opening, so the second must make its calls again to match. No frame
            // is stepped before the log is read: the calls have to be made while SetActive(true)
            // runs.
            game().host()->Clear();
            screen->SetActive(true);
            EXPECT_EQ(CallLog(), c.calls) << c.screen << ", opening " << opening;
            screen->SetActive(false);
        }
        engine::Destroy(screen);
    }
}

}  // namespace
