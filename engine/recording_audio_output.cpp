/*
 * Turns each audio request into a record in one of three lists, which the counting and mute
 * queries then read. Stop and mute records look up their clip name among the started voices, so a
 * voice that is unknown, or was forgotten by Clear, is recorded with an empty name.
 */
#include "engine/recording_audio_output.h"

#include <algorithm>

namespace engine {

VoiceId RecordingAudioOutput::StartVoice(const VoiceStart& start) {
    VoiceId id = next_++;
    started_.push_back(
        {id, start.clip, start.loop, start.oneShot, start.muted, start.volume, start.sourceObject});
    return id;
}

void RecordingAudioOutput::StopVoice(VoiceId voice) {
    // Nothing checks that the voice is still playing: stopping it twice leaves two records.
    stopped_.push_back({voice, ClipOf(voice)});
}

void RecordingAudioOutput::SetVoiceMuted(VoiceId voice, bool muted) {
    muteChanges_.push_back({voice, ClipOf(voice), muted});
}

int RecordingAudioOutput::StartedCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(started_.begin(), started_.end(),
                                          [&](const Started& s) { return s.clip == clip; }));
}

int RecordingAudioOutput::StoppedCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(stopped_.begin(), stopped_.end(),
                                          [&](const Stopped& s) { return s.clip == clip; }));
}

bool RecordingAudioOutput::IsMuted(VoiceId voice) const {
    // Searches from the newest change back, so the last one wins. A voice without changes keeps
    // the state it started with.
    for (auto it = muteChanges_.rbegin(); it != muteChanges_.rend(); ++it)
        if (it->voice == voice) return it->muted;
    const Started* s = Find(voice);
    return s && s->muted;
}

void RecordingAudioOutput::Clear() {
    started_.clear();
    stopped_.clear();
    muteChanges_.clear();
}

const RecordingAudioOutput::Started* RecordingAudioOutput::Find(VoiceId voice) const {
    // Stopped voices stay in this list and are still found.
    for (const Started& s : started_)
        if (s.voice == voice) return &s;
    return nullptr;
}

std::string RecordingAudioOutput::ClipOf(VoiceId voice) const {
    const Started* s = Find(voice);
    return s ? s->clip : std::string();
}

}  // namespace engine
