/*
 * Drives the audio manager's static calls and reads the outcome from a recording output, which
 * logs started sounds and mute changes, so nothing has to be heard. The core fixture gives each
 * test a fresh engine and process state, and Start then creates the service; the first test leaves
 * Start out to cover calls made too early. Stored switches are checked both in memory and through
 * a second store opened on the same file.
 */
#include "core/audio_manager.h"

#include "core_fixture.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/recording_audio_output.h"

using core::AudioManager;

namespace {

class AudioManagerTest : public CoreTest {
protected:
    void SetUp() override {
        // The base comes first: it replaces the engine, and rec is taken from the new one. A
        // failed ASSERT here also keeps the test body from running.
        CoreTest::SetUp();
        rec = eng().audio().recording();
        ASSERT_NE(rec, nullptr);
    }
    AudioManager* Start(int poolSize = 2) {
        AudioManager* service = AudioManager::Create("AudioManager", poolSize);
        service->AddClips({"pressed", "star1", "star2"});
        return service;
    }
    // Sources of the started sounds, in order ("Sound1", "Music", ...).
    std::vector<std::string> StartedOn(std::string_view clip) const {
        std::vector<std::string> out;
        for (const auto& s : rec->started())
            if (s.clip == clip) out.push_back(s.sourceObjectName);
        return out;
    }
    // What a new process would find in the preference file.
    bool StoredOnDisk(const std::string& key) {
        // A second store opened on the same file sees only what has been written out, not the
        // values prefs() holds in memory.
        engine::Prefs disk;
        disk.Open((dir() / "prefs.json").string());
        return disk.HasKey(key);
    }
    engine::RecordingAudioOutput* rec = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, EveryOperationDoesNothingBeforeAServiceWakes) {
    AudioManager::PlaySound("click");
    AudioManager::PlayMusic("bgm");
    AudioManager::SetSoundMute(true);
    AudioManager::SetMusicMute(true);
    AudioManager::StopSound();
    AudioManager::StopMusic();
    EXPECT_TRUE(rec->started().empty());
    EXPECT_EQ(AudioManager::UnusedSoundSource(), nullptr);
    EXPECT_EQ(AudioManager::DefaultMusicSource(), nullptr);
    EXPECT_FALSE(AudioManager::SoundMute());
    // The mute calls above left no key behind either, so a service created later would not find
    // itself muted by them.
    EXPECT_FALSE(prefs().HasKey("SoundMute"));
}

TEST_F(AudioManagerTest, OneShotsOverlapAndLeaveTheAssignedClip) {
    Start();
    AudioManager::PlaySound("click");
    AudioManager::PlaySound("click");
    // A one-shot does not occupy its source, so the second click goes to Sound1 again rather than
    // Sound2, and the clip slot stays null.
    EXPECT_EQ(StartedOn("click"), (std::vector<std::string>{"Sound1", "Sound1"}));
    EXPECT_TRUE(rec->started()[0].oneShot);
    EXPECT_EQ(AudioManager::UnusedSoundSource()->clip, nullptr);
}

TEST_F(AudioManagerTest, AnAssignedSoundNeverStartsTwiceWhileItPlays) {
    Start();
    AudioManager::PlaySound("pressed", true);
    AudioManager::PlaySound("pressed", true);
    // Even a call with other arguments starts nothing while the clip plays.
    AudioManager::PlaySound("pressed", false, false);
    Frames(10);
    EXPECT_EQ(StartedOn("pressed").size(), 1u);
    AudioManager::StopSound("pressed");
    EXPECT_FALSE(eng().audio().IsClipPlaying("pressed"));
    AudioManager::PlaySound("pressed", true);
    // started() is a log that keeps past entries, so 2 means one start before the stop and one
    // after it.
    EXPECT_EQ(StartedOn("pressed").size(), 2u);
    EXPECT_TRUE(rec->started().back().loop);
}

TEST_F(AudioManagerTest, ABusyPoolFallsBackToItsFirstSource) {
    Start(2);
    AudioManager::PlaySound("pressed", true);
    AudioManager::PlaySound("star1", true);
    AudioManager::PlaySound("star2", true);  // replaces "pressed" on the first source
    AudioManager::PlaySound("click");        // overlaps there as a one-shot
    EXPECT_EQ(StartedOn("pressed"), (std::vector<std::string>{"Sound1"}));
    EXPECT_EQ(StartedOn("star1"), (std::vector<std::string>{"Sound2"}));
    EXPECT_EQ(StartedOn("star2"), (std::vector<std::string>{"Sound1"}));
    EXPECT_EQ(StartedOn("click"), (std::vector<std::string>{"Sound1"}));
    EXPECT_FALSE(eng().audio().IsClipPlaying("pressed"));
    // Without a name, the sounds on both sources of the pool are stopped.
    AudioManager::StopSound();
    EXPECT_FALSE(eng().audio().IsClipPlaying("star1"));
    EXPECT_FALSE(eng().audio().IsClipPlaying("star2"));
}

TEST_F(AudioManagerTest, MutingSoundsKeepsWhatPlaysAndIsSavedWithTheFrame) {
    Start();
    AudioManager::PlaySound("pressed", true);
    AudioManager::SetSoundMute(true);
    AudioManager::PlaySound("click");
    EXPECT_TRUE(eng().audio().IsClipPlaying("pressed"));
    EXPECT_TRUE(StartedOn("click").empty());
    EXPECT_EQ(prefs().GetInt("SoundMute"), 1);
    // The switch is in memory at once but reaches the file only when a frame is stepped.
    EXPECT_FALSE(StoredOnDisk("SoundMute"));
    Frames(1);
    EXPECT_TRUE(StoredOnDisk("SoundMute")) << "a killed app keeps the switch";
    AudioManager::SetSoundMute(false);
    AudioManager::PlaySound("click");
    // One start in total: the click asked for while muted was dropped, not held back until now.
    EXPECT_EQ(StartedOn("click").size(), 1u);
    // The default 5 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs().GetInt("SoundMute", 5), 0);
}

TEST_F(AudioManagerTest, MutedMusicKeepsThePreviousClipUntilTheNextPlay) {
    Start();
    AudioManager::PlayMusic("bgm");
    AudioManager::SetMusicMute(true);
    AudioManager::PlayMusic("tovrel");  // a mode chosen while muted
    EXPECT_TRUE(StartedOn("tovrel").empty());
    // While muted, PlayMusic neither starts nor assigns the clip, which is why unmuting below
    // brings back bgm and not tovrel.
    EXPECT_EQ(AudioManager::DefaultMusicSource()->clip->name, "bgm");
    EXPECT_TRUE(rec->muteChanges().back().muted);

    AudioManager::SetMusicMute(false);  // the previous clip is heard again
    EXPECT_EQ(rec->muteChanges().back().clip, "bgm");
    EXPECT_FALSE(rec->muteChanges().back().muted);
    AudioManager::PlayMusic("tovrel");
    AudioManager::PlayMusic("tovrel");  // restarts, also when already playing
    EXPECT_EQ(StartedOn("tovrel"), (std::vector<std::string>{"Music", "Music"}));
    EXPECT_TRUE(rec->started().back().loop);
    EXPECT_EQ(prefs().GetInt("MusicMute", 5), 0);
}

TEST_F(AudioManagerTest, StopMusicWithANameStopsOnlyThatClip) {
    Start();
    AudioManager::PlayMusic("bgm");
    AudioManager::StopMusic("tovrel");
    EXPECT_TRUE(AudioManager::DefaultMusicSource()->isPlaying());
    AudioManager::StopMusic("bgm");
    EXPECT_FALSE(AudioManager::DefaultMusicSource()->isPlaying());
    AudioManager::PlayMusic("bgm");
    AudioManager::StopMusic();
    EXPECT_FALSE(AudioManager::DefaultMusicSource()->isPlaying());
}

TEST_F(AudioManagerTest, FlagsAreReadFromTheStoreWhenTheServiceWakes) {
    prefs().SetInt("SoundMute", 1);
    prefs().SetInt("MusicMute", 7);  // only 1 means muted
    Start();
    EXPECT_TRUE(AudioManager::SoundMute());
    EXPECT_FALSE(AudioManager::MusicMute());
}

TEST_F(AudioManagerTest, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    AudioManager* first = Start();
    eng().scenes().Register("Next",
                            [](engine::Scene&) { AudioManager::Create("AudioManagerCopy", 1); });
    eng().scenes().LoadScene("Next");
    // The load and the copy's removal get a few frames to finish before objects are looked up.
    Frames(3);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(engine::Find("AudioManagerCopy"), nullptr);
    EXPECT_NE(engine::Find("AudioManager"), nullptr);
    AudioManager::PlaySound("pressed", true);
    // Start added pressed to the first service, so this also shows that its clips and sources
    // outlived the load.
    EXPECT_EQ(StartedOn("pressed"), (std::vector<std::string>{"Sound1"}));
}

TEST_F(AudioManagerTest, AnUnknownClipPlaysNothingAndSaysSo) {
    Start();
    AudioManager::PlayMusic("bgm");
    engine::log::Capture capture;
    AudioManager::PlaySound("nope");
    AudioManager::PlayMusic("nope");
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
    // The one start is bgm's own; the failed PlayMusic left it playing instead of stopping it
    // first.
    EXPECT_EQ(rec->started().size(), 1u);
    EXPECT_TRUE(eng().audio().IsClipPlaying("bgm"));
}
