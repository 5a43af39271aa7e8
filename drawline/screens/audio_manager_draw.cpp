/*
 * Keeps one live copy of the scene's audio player and lets static calls reach it through
 * Instance(). Awake claims that place, reads the stored mute flags, starts listening to the shared
 * service and plays the music; OnDestroy gives the place up again. Calls by name look up the clip
 * and pass it to the overload that takes a clip. Without a live copy, play and stop calls do
 * nothing.
 */
#include "drawline/screens/audio_manager_draw.h"

#include <string>

#include "core/audio_manager.h"
#include "core/audio_pool.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "shell/base/process_reset.h"

namespace drawline {

engine::Ref<AudioManagerDraw> AudioManagerDraw::instance_;
bool AudioManagerDraw::soundMute_ = false;
bool AudioManagerDraw::musicMute_ = false;

AudioManagerDraw* AudioManagerDraw::Instance() {
    return instance_.get();
}

void AudioManagerDraw::ResetStatics() {
    instance_ = nullptr;
    soundMute_ = false;
    musicMute_ = false;
}

void AudioManagerDraw::Awake() {
    // A second copy destroys its whole object and returns before it listens or plays, so the first
    // keeps running undisturbed.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Has to come before PlayMusic, which finds the sources and clips through Instance(). The mute
    // flags are read before it too, since they decide whether music starts.
    instance_ = this;
    soundMute_ = core::StoredMuteFlag(core::AudioManager::kSoundMuteKey);
    musicMute_ = core::StoredMuteFlag(core::AudioManager::kMusicMuteKey);
    switchesListener_ = core::AudioManager::onMuteChanged.AddListener(
        this, &AudioManagerDraw::FollowSharedSwitches);
    PlayMusic(kMusic, true);
}

void AudioManagerDraw::OnDestroy() {
    // A duplicate turned away in Awake ends up here as well. It never registered a listener, and
    // clearing instance_ would cut off the live copy.
    if (instance_.get() != this) return;
    instance_ = nullptr;
    core::AudioManager::onMuteChanged.RemoveListener(switchesListener_);
}

void AudioManagerDraw::FollowSharedSwitches() {
    soundMute_ = core::AudioManager::SoundMute();
    bool music = core::AudioManager::MusicMute();
    // The event also reports changes of the sound switch; with music unchanged there is nothing to
    // do to the source.
    if (music == musicMute_) return;
    // Stored before PlayMusic below, which returns at once while musicMute_ is true.
    musicMute_ = music;
    engine::AudioSource* source = MusicSource.get();
    if (!source) return;
    source->SetMute(music);
    // Entered with music muted, the scene's music never started: unmuting starts it.
    if (!music && !source->isPlaying()) PlayMusic(kMusic, true);
}

std::shared_ptr<engine::AudioClip> AudioManagerDraw::FindClip(std::string_view name) const {
    return core::FindClipNamed(clips, name);
}

engine::AudioSource* AudioManagerDraw::UnusedSoundSource() {
    AudioManagerDraw* self = Instance();
    return self ? core::FreeSource(self->SoundSourceList) : nullptr;
}

engine::AudioSource* AudioManagerDraw::DefaultMusicSource() {
    AudioManagerDraw* self = Instance();
    return self ? self->MusicSource.get() : nullptr;
}

void AudioManagerDraw::PlayMusic(std::string_view clipName, bool loop) {
    AudioManagerDraw* self = Instance();
    if (!self || musicMute_) return;
    std::shared_ptr<engine::AudioClip> clip = self->FindClip(clipName);
    if (!clip) {
        engine::log::Warn("AudioManagerDraw: no music clip named \"{}\"", clipName);
        return;
    }
    PlayMusic(clip, loop);
}

// The loop argument is ignored: music loops whatever the caller passes.
void AudioManagerDraw::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool /*loop*/) {
    engine::AudioSource* music = DefaultMusicSource();
    if (!music || !clip || musicMute_) return;
    music->clip = clip;
    music->loop = true;
    music->Play();
}

void AudioManagerDraw::StopMusic(std::string_view clipName) {
    engine::AudioSource* music = DefaultMusicSource();
    if (music && (clipName.empty() || core::HasClip(*music, clipName))) music->Stop();
}

void AudioManagerDraw::PlaySound(std::string_view clipName, bool loop) {
    AudioManagerDraw* self = Instance();
    if (!self || soundMute_) return;
    std::shared_ptr<engine::AudioClip> clip = self->FindClip(clipName);
    if (!clip) {
        engine::log::Warn("AudioManagerDraw: no clip named \"{}\"", clipName);
        return;
    }
    PlaySound(clip, loop);
}

void AudioManagerDraw::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!clip || soundMute_) return;
    engine::AudioSource* source = UnusedSoundSource();
    if (!source) return;
    // A loop takes over the source's clip and loop flag; a single sound is played without setting
    // either here.
    if (loop) {
        source->clip = clip;
        source->loop = true;
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
}

void AudioManagerDraw::StopSound(std::string_view clipName) {
    AudioManagerDraw* self = Instance();
    if (!self) return;
    core::StopSources(self->SoundSourceList, clipName);
}

// The flag is checked when a sound starts. This method touches no source, so a loop already under
// way goes on until StopSound.
void AudioManagerDraw::SetSoundMute(bool b) {
    soundMute_ = b;
    core::StoreMuteFlag(core::AudioManager::kSoundMuteKey, b);
}

void AudioManagerDraw::SetMusicMute(bool b) {
    musicMute_ = b;
    core::StoreMuteFlag(core::AudioManager::kMusicMuteKey, b);
    // Without a live copy the flag and the stored value are still set, and the next Awake reads
    // them back.
    if (engine::AudioSource* music = DefaultMusicSource()) music->SetMute(b);
}

namespace {
// A new process starts without the scene's music.
const bool kResetHook = (game::AddProcessResetHook(&AudioManagerDraw::ResetStatics), true);
}  // namespace

}  // namespace drawline
