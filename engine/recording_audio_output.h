#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace engine {

// The headless output: plays nothing and writes down every request, for tests and for runs
// without a sound card.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Started {
        VoiceId voice = kNoVoice;
        std::string clip;
        bool loop = false;
        bool oneShot = false;
        bool muted = false;
        float volume = 1.0f;
        std::string sourceObjectName;
    };
    struct Stopped {
        VoiceId voice = kNoVoice;
        std::string clip;
    };
    struct MuteChange {
        VoiceId voice = kNoVoice;
        std::string clip;
        bool muted = false;
    };

    VoiceId StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceMuted(VoiceId voice, bool muted) override;

    const std::vector<Started>& started() const { return started_; }
    const std::vector<Stopped>& stopped() const { return stopped_; }
    const std::vector<MuteChange>& muteChanges() const { return muteChanges_; }
    int StartedCount(std::string_view clip) const;
    int StoppedCount(std::string_view clip) const;
    // The voice's mute state as last set; false for an unknown voice.
    bool IsMuted(VoiceId voice) const;
    // Forgets what was recorded; voice numbers go on counting.
    void Clear();

private:
    const Started* Find(VoiceId voice) const;
    std::string ClipOf(VoiceId voice) const;

    VoiceId next_ = 1;
    std::vector<Started> started_;
    std::vector<Stopped> stopped_;
    std::vector<MuteChange> muteChanges_;
};

}  // namespace engine
