/*
 * Keeps a list of the sounds in progress and mirrors it on a replaceable output. Start adds a
 * voice and the stop calls remove voices; Update carries each source's mute and volume over to its
 * voices, advances their clocks and drops those that have ended. A voice whose id is kNoVoice gets
 * no further calls to the output but is still listed and timed, so the engine's view of what plays
 * does not depend on the output alone.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_source.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/recording_audio_output.h"

namespace engine {

namespace {
float ClampVolume(float v) {
    // A NaN would pass through clamp unchanged, so any value that is not finite becomes silence.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

Audio::Audio() {
    // Installs the recording output, so output_ is set before a sound can start.
    SetOutput(nullptr);
}

Audio::~Audio() = default;

std::shared_ptr<AudioClip> Audio::Clip(std::string_view name) {
    if (name.empty()) {
        log::Warn("audio: a clip was asked for with an empty name");
        return nullptr;
    }
    // One clip object per name is shared by all who ask for it. A length set later therefore also
    // applies to voices already playing, because Update reads it through the same pointer.
    auto [it, added] = clips_.try_emplace(std::string(name));
    if (added) it->second = std::make_shared<AudioClip>(AudioClip{it->first, kDefaultClipLength});
    return it->second;
}

void Audio::SetClipLength(std::string_view name, double seconds) {
    if (name.empty() || !std::isfinite(seconds) || seconds <= 0) {
        log::Warn("audio: clip length {} for '{}' ignored", seconds, name);
        return;
    }
    Clip(name)->length = seconds;
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<RecordingAudioOutput>();
    // Running voices move to the new output before the old one is released. Their elapsed time is
    // kept: a 3 second clip moved after 2 seconds still ends 1 second later by the engine's clock.
    // In the constructor's call the list is empty, so the unset output_ is not touched.
    for (Voice& v : voices_) {
        if (v.id != kNoVoice) output_->StopVoice(v.id);
        v.id = output->StartVoice(StartRequest(v));
    }
    output_ = std::move(output);
    // Null when the output is of another kind.
    recording_ = dynamic_cast<RecordingAudioOutput*>(output_.get());
}

VoiceStart Audio::StartRequest(const Voice& v) {
    return {v.clip->name, v.loop, v.volume, v.muted, v.oneShot, v.sourceObject};
}

void Audio::Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot,
                  float volumeScale) {
    Voice v;
    v.source = &source;
    v.clip = clip;
    // Copied, so that playing() can still name the object if the source goes before the next
    // Update.
    v.sourceObject = source.name();
    v.oneShot = oneShot;
    v.loop = !oneShot && source.loop;
    v.muted = source.mute;
    // The scale is kept apart from the result because Update recomputes the volume from it: a
    // source at 0.8 with scale 0.5 plays at 0.4, and at 0.2 once the source drops to 0.4.
    v.volumeScale = ClampVolume(volumeScale);
    v.volume = ClampVolume(source.volume * v.volumeScale);
    v.id = output_->StartVoice(StartRequest(v));
    voices_.push_back(std::move(v));
}

template <class Pred>
void Audio::StopWhere(Pred pred) {
    std::erase_if(voices_, [&](Voice& v) {
        if (!pred(v)) return false;
        if (v.id != kNoVoice) output_->StopVoice(v.id);
        return true;
    });
}

void Audio::StopMain(const AudioSource& source) {
    // One-shots of the source play on; StopAll ends them too.
    StopWhere([&](const Voice& v) { return !v.oneShot && v.source.get() == &source; });
}

void Audio::StopAll(const AudioSource& source) {
    StopWhere([&](const Voice& v) { return v.source.get() == &source; });
}

bool Audio::IsMainPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return !v.oneShot && v.source.get() == &source; });
}

void Audio::ApplyMute(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source.get() != &source || v.muted == source.mute) continue;
        v.muted = source.mute;
        if (v.id != kNoVoice) output_->SetVoiceMuted(v.id, v.muted);
    }
}

// Returns false when the source is gone, which makes Update stop the voice. The output is called
// only on a change, and volumes are compared after clamping, so a source going from 1.5 to 2 at
// scale 1 sends nothing.
bool Audio::SyncWithSource(Voice& v) {
    AudioSource* source = v.source.get();
    if (!source) return false;
    if (v.muted != source->mute) {
        v.muted = source->mute;
        if (v.id != kNoVoice) output_->SetVoiceMuted(v.id, v.muted);
    }
    float volume = ClampVolume(source->volume * v.volumeScale);
    if (volume != v.volume) {
        v.volume = volume;
        if (v.id != kNoVoice) output_->SetVoiceVolume(v.id, volume);
    }
    return true;
}

void Audio::Update(double unscaledDt) {
    // An unusable time step counts as 0, so elapsed cannot run backwards or become NaN, while the
    // checks below still run.
    if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
    // A source that went without its callbacks (its object deleted outright) is silenced here.
    StopWhere([this](Voice& v) { return !SyncWithSource(v); });
    std::erase_if(voices_, [&](Voice& v) {
        // The frame a sound starts in had passed before it started.
        if (v.startedThisFrame) {
            v.startedThisFrame = false;
        } else {
            v.elapsed += unscaledDt;
        }
        // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1,
        // yet must end a 1 second clip. A looping voice does not end by the clock.
        if (!v.loop && v.elapsed >= v.clip->length - 1e-9) return true;
        if (v.id == kNoVoice) return false;
        // An empty answer leaves the decision to the clock above; a definite false ends the voice
        // early, even a looping one.
        std::optional<bool> live = output_->IsVoicePlaying(v.id);
        return live.has_value() && !*live;
    });
}

std::vector<PlayingSound> Audio::playing() const {
    std::vector<PlayingSound> out;
    for (const Voice& v : voices_)
        out.push_back({v.clip->name, v.sourceObject, v.oneShot, v.loop, v.muted});
    return out;
}

bool Audio::IsClipPlaying(std::string_view clip) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.clip->name == clip; });
}

}  // namespace engine
