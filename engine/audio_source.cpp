/*
 * Turns a component's play, stop and mute requests into calls on the engine's one Audio model,
 * which keeps the playing sounds; the source holds only settings. Starting a sound needs an active
 * and enabled source, while stopping and muting work in either state. Being disabled or destroyed
 * also ends the one-shots, which Stop leaves running.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    log::Warn("'{}': {} ignored: the audio source is not active and enabled", name(), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    Audio& audio = Engine::Get().audio();
    // Done before the clip check, so Play with no clip still ends the earlier play.
    audio.StopMain(*this);
    if (!clip) {
        log::Warn("'{}': Play with no clip set", name());
        return;
    }
    audio.Start(*this, clip, false, 1.0f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        log::Warn("'{}': PlayOneShot with no clip", name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    Engine::Get().audio().Start(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop() {
    Engine::Get().audio().StopMain(*this);
}

bool AudioSource::isPlaying() const {
    return Engine::Get().audio().IsMainPlaying(*this);
}

void AudioSource::SetMute(bool muted) {
    mute = muted;
    Engine::Get().audio().ApplyMute(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Engine::Get().audio().StopAll(*this);
}

void AudioSource::OnDestroy() {
    Engine::Get().audio().StopAll(*this);
}

}  // namespace engine
