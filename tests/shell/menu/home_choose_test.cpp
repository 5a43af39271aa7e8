/*
 * Drives the home screen, the chooser and the mode screens through taps, Back presses and passing
 * frames. It then checks which panels show, the current mode, the mute keys, the recorded sounds
 * and the calls that reached the host. Launch, called directly or through OpenChooser, has to come
 * before the first tap, and its two flags decide where StartButton leads. Sounds and host calls
 * add up in recorders, so a test clears them just before the action it wants to count.
 */
#include <string>

#include "core/audio_manager.h"
#include "menu_fixture.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_screens.h"

using core::PatternNumber;
using shell::CanvasUI;

namespace {

class HomeChooseTest : public MenuTest {
protected:
    // Counts the starts of the clip that were recorded as not muted, so a start made while muted
    // adds nothing. The toggle tests need this to tell an audible click from a silent one.
    int Heard(const std::string& clip) {
        int n = 0;
        for (const auto& s : sounds().started())
            if (s.clip == clip && !s.muted) ++n;
        return n;
    }
    // Launches with a host that offers the chooser and opens it from the home screen.
    void OpenChooser() {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The macro also
        // requires a function that returns void.
        Launch(/*host=*/true, /*offersChooser=*/true);
        Tap("StartButton");
        ASSERT_TRUE(Shown("ChoosePanel"));
    }
};

TEST_F(HomeChooseTest, StartOpensTheChooserWithAHostThatOffersIt) {
    Launch(/*host=*/true, /*offersChooser=*/true);
    EXPECT_TRUE(Shown("HomePanel"));
    // Drops what the launch itself started, so the single "bgm" below must come from the Start
    // tap.
    sounds().Clear();
    Tap("StartButton");
    EXPECT_TRUE(Shown("ChoosePanel"));
    EXPECT_FALSE(Shown("HomePanel"));
    EXPECT_EQ(sounds().StartedCount("bgm"), 1);
    EXPECT_EQ(user().patternNumber, PatternNumber::Menu);
}

TEST_F(HomeChooseTest, StartGoesStraightToTheStageListWithoutAHost) {
    // Both ways of not getting a chooser are covered: no host at all, and a host that declines to
    // offer it.
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "host says no" : "no host");
        Launch(host, /*offersChooser=*/false);
        sounds().Clear();
        Tap("StartButton");
        EXPECT_TRUE(Shown("LevelPanel"));
        EXPECT_FALSE(Shown("ChoosePanel"));
        EXPECT_EQ(user().patternNumber, PatternNumber::Puzzle);
        EXPECT_EQ(sounds().StartedCount("tovrel"), 1);
    }
}

TEST_F(HomeChooseTest, TogglesShowTheStoredMuteKeysOnBothScreens) {
    // The four pairs cover every combination. {1, 0} and {0, 1} are the ones that would expose a
    // toggle wired to the other key, since equal values look right either way.
    struct Case {
        int musicMute, soundMute;
    } cases[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "MusicMute " << c.musicMute << ", SoundMute " << c.soundMute);
        // Both keys are stored ahead of Launch because the test is about what the app shows from
        // values it finds at start.
        StoreBeforeLaunch("MusicMute", c.musicMute);
        StoreBeforeLaunch("SoundMute", c.soundMute);
        Launch(/*host=*/true, /*offersChooser=*/true);
        shell::HomePanel* home = CanvasUI::homePanel.get();
        // isOn is the inverse of the key: MusicMute 1 means the toggle is off and musicCheckOpen
        // is active, while 0 means on and inactive.
        EXPECT_EQ(home->musictoggle->isOn(), c.musicMute != 1);
        EXPECT_EQ(home->musicCheckOpen->activeSelf(), c.musicMute == 1);
        EXPECT_EQ(home->soundtoggle->isOn(), c.soundMute != 1);
        EXPECT_EQ(home->soundCheckOpen->activeSelf(), c.soundMute == 1);
        Tap("StartButton");
        Frames(1);
        shell::ChoosePanel* chooser = CanvasUI::choosePanel.get();
        EXPECT_EQ(chooser->musictoggle->isOn(), c.musicMute != 1);
        EXPECT_EQ(chooser->musicCheckOpen->activeSelf(), c.musicMute == 1);
        EXPECT_EQ(chooser->soundtoggle->isOn(), c.soundMute != 1);
        EXPECT_EQ(chooser->soundCheckOpen->activeSelf(), c.soundMute == 1);
        // Read last, after both screens have set up their toggles, so this also proves that
        // showing them did not change the mute state.
        EXPECT_EQ(core::AudioManager::MusicMute(), c.musicMute == 1);
        EXPECT_EQ(core::AudioManager::SoundMute(), c.soundMute == 1);
    }
}

TEST_F(HomeChooseTest, SoundToggleClicksOnceWhenTurnedOffAndNotWhenTurnedOn) {
    Launch(/*host=*/false);
    Tap("SetButton");
    sounds().Clear();
    Tap("SoundToggle");
    EXPECT_TRUE(core::AudioManager::SoundMute());
    // The tap that mutes must still give one audible click. The recorder is not cleared before the
    // second tap, so a count still at 1 afterwards means that turning sound on added none.
    EXPECT_EQ(Heard("click"), 1);
    EXPECT_TRUE(Shown("SoundToggleMuted"));
    Tap("SoundToggle");
    EXPECT_FALSE(core::AudioManager::SoundMute());
    EXPECT_EQ(Heard("click"), 1);
    // The fallback of -1 separates a key that was never written from a stored 0.
    EXPECT_EQ(prefs().GetInt("SoundMute", -1), 0);
}

TEST_F(HomeChooseTest, ChooserMusicToggleRestartsTheCurrentModesMusic) {
    OpenChooser();
    // The mode is set by hand while the chooser stays open, so the music expected on unmuting is
    // Challenge's "quanming" and not the menu's "bgm".
    user().patternNumber = PatternNumber::Challenge;
    Tap("SetButton");
    Frames(15);  // the pop-in
    Tap("MusicToggle");
    EXPECT_TRUE(core::AudioManager::MusicMute());
    EXPECT_TRUE(Shown("MusicToggleMuted"));
    sounds().Clear();
    Tap("MusicToggle");
    EXPECT_FALSE(core::AudioManager::MusicMute());
    EXPECT_EQ(Heard("quanming"), 1);
    Tap("SetClose");
    EXPECT_FALSE(Shown("SetPanel"));
}

TEST_F(HomeChooseTest, ModeButtonsSetTheModeStartItsMusicAndOpenItsScreen) {
    struct Case {
        const char* button;
        PatternNumber mode;
        const char* music;
        const char* screen;
    } cases[] = {
        {"TovrelButton", PatternNumber::Puzzle, "tovrel", "LevelPanel"},
        {"ChallengeButton", PatternNumber::Challenge, "quanming", "ChallengeLevelPanel"},
        {"GuessButton", PatternNumber::Riddle, "quimbo", "GuessLevelPanel"},
        {"IdionButton", PatternNumber::Idiom, "chengyu", "GameIdionLevelPanel"},
    };
    // Opened once for all rows: each pass relies on the BackButton tap of the pass before to bring
    // the chooser back.
    OpenChooser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sounds().Clear();
        Tap(c.button);
        EXPECT_EQ(user().patternNumber, c.mode);
        EXPECT_EQ(sounds().StartedCount(c.music), 1);
        EXPECT_TRUE(Shown(c.screen));
        EXPECT_FALSE(Shown("ChoosePanel"));
        Tap(std::string(c.screen) + "/BackButton");
        EXPECT_TRUE(Shown("ChoosePanel"));
        EXPECT_FALSE(Shown(c.screen));
        // The recorder was last cleared before the mode button, so this count spans the way in and
        // the way back: entering the mode must not start "bgm", and returning starts it once.
        EXPECT_EQ(sounds().StartedCount("bgm"), 1);
    }
}

TEST_F(HomeChooseTest, LineDrawingLeavesInSilenceAndComesBackToTheChooserWithBgm) {
    OpenChooser();
    sounds().Clear();
    Tap("DrawLineButton");
    EXPECT_EQ(user().patternNumber, PatternNumber::DrawLine);
    // The menu's music stops; the scene plays its own.
    engine::AudioSource* menuMusic = core::AudioManager::DefaultMusicSource();
    // The same pointer is read again after GameStart has been left and loaded anew, so the test
    // needs this source to outlive the scene.
    ASSERT_TRUE(menuMusic);
    EXPECT_FALSE(menuMusic->isPlaying());
    Frames(3);
    ASSERT_TRUE(eng().scenes().GetSceneByName("DrawLineGame"));
    EXPECT_FALSE(eng().scenes().GetSceneByName("GameStart"));
    // Forgets the calls made on the way in, so the one ad expected below belongs to the return.
    host()->Clear();
    Tap("HomePanel/ButtonBack");
    Frames(3);
    ASSERT_TRUE(eng().scenes().GetSceneByName("GameStart"));
    EXPECT_TRUE(menuMusic->isPlaying());
    EXPECT_EQ(menuMusic->clip->name, "bgm");
    EXPECT_TRUE(Shown("ChoosePanel"));
    auto ads = host()->CallsTo("showInteractionAD");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].args, (std::vector<std::string>{"3", "插屏_返回"}));
}

TEST_F(HomeChooseTest, BackKeyOnHomeOrChooserAsksTheHostToEndTheApp) {
    Launch(/*host=*/true, /*offersChooser=*/true);
    Back();
    EXPECT_EQ(HostCalls("logout"), 1);
    Tap("StartButton");
    Back();
    // The logout count is never cleared here: home makes it 1, the chooser 2, and the press over
    // the pop-up must leave it at 2.
    EXPECT_EQ(HostCalls("logout"), 2);
    // With a pop-up open over the chooser, the chooser is not what Back reaches.
    Tap("SetButton");
    Back();
    EXPECT_EQ(HostCalls("logout"), 2);
}

TEST_F(HomeChooseTest, SignInPopsUpOnceADayUntilTheDayIsSigned) {
    eng().services().clock().SetFixedTime(2024, 7, 1, 10);
    OpenChooser();
    // The two waits bracket the delay: still hidden after 0.7 s, shown by 0.9 s.
    Seconds(0.7);
    EXPECT_FALSE(Shown("SignPanel"));
    Seconds(0.2);
    EXPECT_TRUE(Shown("SignPanel"));
    int keys = user().keyNumber;
    Frames(15);  // the pop-in
    Tap("Day1");
    EXPECT_EQ(user().keyNumber, keys + 1);
    EXPECT_TRUE(Shown("Tanchuang"));
    Frames(15);
    Tap("MessageClose");
    Tap("SignClose");
    EXPECT_FALSE(Shown("SignPanel"));

    eng().scenes().LoadScene("GameStart");  // the chooser again, the same day
    // Well past the 0.9 s by which the pop-up showed the first time, so its absence is not just a
    // matter of looking too early.
    Seconds(1.5);
    ASSERT_TRUE(Shown("ChoosePanel"));
    EXPECT_FALSE(Shown("SignPanel"));
}

}  // namespace
