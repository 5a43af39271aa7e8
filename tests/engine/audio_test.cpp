/*
 * Checks sources, clips and outputs of the audio service through a recorder that keeps lists of
 * started and stopped voices and of mute changes. Sources made by MakeSource start sounds, the
 * engine is stepped to let time pass, and the tests compare the recorder's lists with what the
 * source and the service report. The last test swaps the recorder for a hand-written output, to
 * show that running sounds follow the swap and that an output can end them.
 */
#include <functional>
#include <optional>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/recording_audio_output.h"
#include "engine_fixture.h"

using engine::AudioSource;
using engine::Object;

class AudioTest : public EngineTest {
protected:
    engine::Audio& audio() { return eng().audio(); }
    // Dereferences without a check, so call it only while the recorder is the current output:
    // recording() is null once another output is set.
    engine::RecordingAudioOutput& rec() { return *audio().recording(); }
    AudioSource* MakeSource(const std::string& objectName, const std::string& clip,
                            Object* parent = nullptr) {
        auto* s = Object::Create(objectName, parent)->AddComponent<AudioSource>();
        s->clip = audio().Clip(clip);
        return s;
    }
};

TEST_F(AudioTest, OneShotPlaysOverTheMainClipAndOutlivesStop) {
    audio().SetClipLength("bgm", 30);
    AudioSource* s = MakeSource("player", "bgm");
    s->loop = true;
    s->Play();
    s->PlayOneShot(audio().Clip("ding"));

    ASSERT_EQ(rec().started().size(), 2u);
    const auto& main = rec().started()[0];
    const auto& shot = rec().started()[1];
    EXPECT_EQ(main.clip, "bgm");
    EXPECT_TRUE(main.loop);
    EXPECT_FALSE(main.oneShot);
    EXPECT_EQ(main.sourceObjectName, "player");
    EXPECT_EQ(shot.clip, "ding");
    EXPECT_FALSE(shot.loop);
    EXPECT_TRUE(shot.oneShot);
    EXPECT_EQ(s->clip->name, "bgm");  // the one-shot leaves the source's clip alone
    EXPECT_TRUE(rec().stopped().empty());

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(rec().stopped().size(), 1u);
    EXPECT_EQ(rec().stopped()[0].clip, "bgm");
    EXPECT_TRUE(audio().IsClipPlaying("ding"));
    // The clip was given no length, so it runs for the default one, which this wait has to exceed.
    Seconds(1.1);
    EXPECT_FALSE(audio().IsClipPlaying("ding"));
    EXPECT_EQ(rec().stopped().size(), 1u);  // it ran out rather than being cut
}

TEST_F(AudioTest, MainClipPlaysForItsLengthInUnscaledTimeAndLoopsForever) {
    eng().time().timeScale = 0;  // a paused game does not pause sound
    audio().SetClipLength("short", 0.5);
    AudioSource* once = MakeSource("once", "short");
    AudioSource* looped = MakeSource("looped", "short");
    looped->loop = true;
    once->Play();
    looped->Play();
    // 0.4 s falls short of the 0.5 s length; the next 0.2 s bring it to 0.6 s and past the end.
    Seconds(0.4);
    EXPECT_TRUE(once->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(once->isPlaying());
    Seconds(10);
    EXPECT_TRUE(looped->isPlaying());

    // Play again restarts from the start: the old play is cut and the length counts anew.
    once->Play();
    Seconds(0.3);
    once->Play();
    // 0.3 + 0.3 s is more than the clip's 0.5 s, so a source still playing here proves that the
    // second Play set the count back to zero.
    Seconds(0.3);
    EXPECT_TRUE(once->isPlaying());
    // Four starts: one for the looped source and three for the other. Going round the loop adds no
    // start, and running out adds no stop, so the single stop is the play that was cut by the last
    // Play.
    EXPECT_EQ(rec().StartedCount("short"), 4);
    EXPECT_EQ(rec().StoppedCount("short"), 1);
}

TEST_F(AudioTest, MuteReachesEveryPlayingSoundOfTheSource) {
    AudioSource* s = MakeSource("player", "bgm");
    AudioSource* other = MakeSource("other", "bgm");
    s->loop = true;
    s->Play();
    s->PlayOneShot(audio().Clip("ding"));
    other->Play();
    // Voices are looked up by order of starting: 0 is the main clip of s, 1 its one-shot, 2 the
    // clip of the other source, and 3 the one-shot started while muted.
    auto voiceOf = [&](size_t i) { return rec().started()[i].voice; };

    s->SetMute(true);
    EXPECT_TRUE(rec().IsMuted(voiceOf(0)));
    EXPECT_TRUE(rec().IsMuted(voiceOf(1)));
    EXPECT_FALSE(rec().IsMuted(voiceOf(2)));
    EXPECT_EQ(rec().muteChanges().size(), 2u);

    s->PlayOneShot(audio().Clip("ding"));
    // A sound begun on a muted source has to carry the mute in its start record; a mute sent
    // afterwards would let its beginning be heard.
    EXPECT_TRUE(rec().started().back().muted);

    // Writing the field directly takes effect on the next frame.
    s->mute = false;
    Frames(1);
    EXPECT_FALSE(rec().IsMuted(voiceOf(0)));
    EXPECT_FALSE(rec().IsMuted(voiceOf(3)));
}

TEST_F(AudioTest, SourceGoingAwayStopsAllItsSounds) {
    struct Case {
        const char* what;
        // Takes the parent as well as the source, so a case can silence the source from above
        // without touching its own object.
        std::function<void(Object* parent, AudioSource*)> act;
    };
    const Case cases[] = {
        {"object deactivated", [](Object*, AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"parent deactivated", [](Object* p, AudioSource*) { p->SetActive(false); }},
        {"source disabled", [](Object*, AudioSource* s) { s->SetEnabled(false); }},
        {"object destroyed", [](Object*, AudioSource* s) { engine::Destroy(s->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stop counts below are per case, so each case needs an empty recorder; the reset also
        // drops objects that the case before it disabled or destroyed.
        engine::Engine::Reset();
        Object* parent = Object::Create("parent");
        AudioSource* s = MakeSource("player", "bgm", parent);
        s->loop = true;
        s->Play();
        s->PlayOneShot(audio().Clip("ding"));
        c.act(parent, s);
        // Destruction waits for the end of the frame, so the destroy case has stopped nothing
        // until this step.
        Frames(1);
        EXPECT_EQ(rec().StoppedCount("bgm"), 1);
        EXPECT_EQ(rec().StoppedCount("ding"), 1);
        EXPECT_TRUE(audio().playing().empty());
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysOnEveryActivationAndInactiveSourceRefusesToPlay) {
    Object* o = Object::Create("player");
    // Deactivated before the component is added, so nothing can play until the clip and the flag
    // are in place.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = audio().Clip("bgm");
    s->playOnAwake = true;
    {
        // The inner scope limits the capture to this one refused Play.
        engine::log::Capture capture;
        s->Play();
        EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1);
    }
    EXPECT_EQ(rec().StartedCount("bgm"), 0);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    o->SetActive(true);
    // One start for each of the two activations: playing on awake is tied to becoming active, not
    // to the single Awake of a component.
    EXPECT_EQ(rec().StartedCount("bgm"), 2);
}

TEST_F(AudioTest, ClipsComeFromTheCatalogueWithADefaultLength) {
    auto unknown = audio().Clip("nowhere");
    ASSERT_NE(unknown, nullptr);
    EXPECT_DOUBLE_EQ(unknown->length, engine::Audio::kDefaultClipLength);
    // Asking again gives the same clip object, which is why a length set later by name shows
    // through a pointer obtained earlier.
    EXPECT_EQ(audio().Clip("nowhere"), unknown);
    audio().SetClipLength("nowhere", 42);
    EXPECT_DOUBLE_EQ(unknown->length, 42);

    engine::log::Capture capture;
    audio().SetClipLength("nowhere", -1);
    audio().SetClipLength("nowhere", std::nan(""));
    EXPECT_DOUBLE_EQ(unknown->length, 42);
    EXPECT_EQ(audio().Clip(""), nullptr);
    // One warning each for the negative length, the length that is not a number and the empty clip
    // name.
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 3);
}

namespace {
// An output that can say a voice has ended before the model's length has passed.
struct FakeOutput : engine::AudioOutput {
    // Borrowed, so the list must outlive this output. The test passes the fixture's log, which
    // also survives an engine reset.
    std::vector<std::string>* journal;
    // Empty means the output cannot tell, and false that the voice has ended. The test changes it
    // between frames.
    std::optional<bool> answer;
    explicit FakeOutput(std::vector<std::string>* j) : journal(j) {}
    engine::VoiceId StartVoice(const engine::VoiceStart& s) override {
        journal->push_back("start " + s.clip);
        return 7;
    }
    void StopVoice(engine::VoiceId) override { journal->push_back("stop"); }
    void SetVoiceMuted(engine::VoiceId, bool) override {}
    std::optional<bool> IsVoicePlaying(engine::VoiceId) const override { return answer; }
};
}  // namespace

TEST_F(AudioTest, PlayingSoundsMoveToANewOutputWhichMayEndThem) {
    audio().SetClipLength("bgm", 30);
    AudioSource* s = MakeSource("player", "bgm");
    s->Play();
    auto fake = std::make_unique<FakeOutput>(&log);
    // Ownership moves into the service on the next line, so this plain pointer is the only way to
    // change the answer later. It must not be used after the output is replaced again.
    FakeOutput* out = fake.get();
    audio().SetOutput(std::move(fake));
    EXPECT_EQ(audio().recording(), nullptr);
    // The clip already playing is started anew on the new output without a second Play.
    EXPECT_EQ(log, (std::vector<std::string>{"start bgm"}));

    Frames(2);
    EXPECT_TRUE(s->isPlaying());  // the output cannot tell: the model's length holds
    out->answer = false;
    Frames(1);
    EXPECT_FALSE(s->isPlaying());

    // Null does not leave the service without an output: a recorder is back in place afterwards.
    audio().SetOutput(nullptr);
    ASSERT_NE(audio().recording(), nullptr);
}
