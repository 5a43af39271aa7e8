/*
 * Tests the generated sounds and the mixer that plays them. The first test looks at samples,
 * lengths and WAV size alone. The others open the audio output on a dummy driver, start voices by
 * clip name and ask whether they still play, while a callback collects the clip lengths the output
 * reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/log.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/tone_synth.h"

TEST(ToneSynthTest, EachNameHasItsOwnSoundAndMusicIsLonger) {
    platform::SynthesizedClip click = platform::Synthesize("click");
    EXPECT_EQ(platform::Synthesize("click").samples, click.samples) << "the same on every run";
    EXPECT_NE(platform::Synthesize("wrong").samples, click.samples);
    EXPECT_GT(click.seconds(), 0.1);
    EXPECT_LT(click.seconds(), 1.0);
    for (const char* music : {"bgm", "tovrel", "quanming", "quimbo", "chengyu"}) {
        EXPECT_TRUE(platform::IsMusicClip(music));
        double seconds = platform::Synthesize(music).seconds();
        EXPECT_GT(seconds, 2.0) << music;
        EXPECT_LT(seconds, 8.0) << music;
    }
    EXPECT_FALSE(platform::IsMusicClip("click"));
    // A WAV file here is a 44-byte header followed by 16-bit samples, two bytes each.
    EXPECT_EQ(platform::ToWav(click).size(), 44 + click.samples.size() * 2);
}

// The mixer on SDL's dummy device: plays nothing audible, but keeps real channels.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is opened, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = platform::SdlAudioOutput::Open(::testing::TempDir() + "no-recordings");
        if (!output) GTEST_SKIP() << "no audio driver at all";
        output->onClipLength = [this](const std::string& clip, double s) { lengths[clip] = s; };
    }
    void TearDown() override {
        // The output goes first: its callback writes into lengths, which would otherwise be
        // destroyed before it, as members die in reverse order.
        output.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    engine::VoiceId Start(const std::string& clip, bool loop = false) {
        engine::VoiceStart s;
        s.clip = clip;
        s.loop = loop;
        return output->StartVoice(s);
    }
    std::unique_ptr<platform::SdlAudioOutput> output;
    std::map<std::string, double> lengths;
};

TEST_F(SdlAudioOutputTest, PlaysGeneratedClipsAndReportsTheirLengths) {
    engine::VoiceId click = Start("click");
    ASSERT_NE(click, engine::kNoVoice);
    // The answer is optional, so comparing with a filled one also fails when the output gives no
    // answer for the voice.
    EXPECT_EQ(output->IsVoicePlaying(click), std::optional<bool>(true));
    EXPECT_NEAR(lengths["click"], platform::Synthesize("click").seconds(), 0.01);
    output->SetVoiceMuted(click, true);
    output->StopVoice(click);
    EXPECT_EQ(output->IsVoicePlaying(click), std::optional<bool>(false));

    // Reports clips that were not started here. If bgm were missing, the map would insert 0 and
    // the check would fail.
    output->ReportKnownLengths();
    EXPECT_GT(lengths["bgm"], 2.0);
}

TEST_F(SdlAudioOutputTest, OneMusicChannelAndAPoolOfEffects) {
    engine::VoiceId first = Start("bgm", true);
    engine::VoiceId second = Start("quimbo", true);
    EXPECT_EQ(output->IsVoicePlaying(first), std::optional<bool>(false))
        << "new music cuts the old";
    EXPECT_EQ(output->IsVoicePlaying(second), std::optional<bool>(true));

    // The effects loop, so none can end by itself: if the oldest stops, it was cut. The loop
    // starts at 1 because e0 already takes one of the channels.
    engine::VoiceId oldest = Start("e0", true);
    for (int i = 1; i < platform::SdlAudioOutput::kEffectChannels; ++i)
        Start("e" + std::to_string(i), true);
    EXPECT_EQ(output->IsVoicePlaying(oldest), std::optional<bool>(true));
    engine::VoiceId extra = Start("one-too-many");
    EXPECT_EQ(output->IsVoicePlaying(oldest), std::optional<bool>(false))
        << "the oldest effect gives way";
    EXPECT_EQ(output->IsVoicePlaying(extra), std::optional<bool>(true));
    EXPECT_EQ(output->IsVoicePlaying(second), std::optional<bool>(true))
        << "effects never take the music's channel";
}
