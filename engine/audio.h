#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"

namespace engine {

class AudioSource;
class RecordingAudioOutput;

// A sound known by name. Its length comes from the backend's catalogue.
struct AudioClip {
    std::string name;
    double length = 1.0;  // seconds
};

using VoiceId = std::uint32_t;
// What an output returns when it could not start a voice; the sound still counts as playing.
inline constexpr VoiceId kNoVoice = 0;

// Everything an output needs to start a sound, plus who asked for it (for recordings and logs).
struct VoiceStart {
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool muted = false;
    bool oneShot = false;
    std::string sourceObject;
};

// Where sounds go: a mixer backend on the desktop, a recording in tests and headless runs.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId StartVoice(const VoiceStart& start) = 0;
    // Called when a voice is stopped before its end; a voice that ran out ends by itself.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceMuted(VoiceId voice, bool muted) = 0;
    virtual void SetVoiceVolume(VoiceId /*voice*/, float /*volume*/) {}
    // false when the output knows the voice has ended; nullopt when it cannot tell.
    virtual std::optional<bool> IsVoicePlaying(VoiceId /*voice*/) const { return std::nullopt; }
};

// A sound the model counts as playing.
struct PlayingSound {
    std::string clip;
    std::string sourceObject;
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
};

// The engine's sound model. It keeps the clip catalogue and times every sound in unscaled time,
// so the game sees the same sounds start and end whatever output is plugged in.
class Audio {
public:
    static constexpr double kDefaultClipLength = 1.0;

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The clip of that name; one not in the catalogue lasts kDefaultClipLength. nullptr (logged)
    // for an empty name. The same name always gives the same clip.
    std::shared_ptr<AudioClip> Clip(std::string_view name);
    // Enters or corrects a clip's length; clips already handed out see the new length.
    void SetClipLength(std::string_view name, double seconds);

    // Plugs in an output (nullptr: a fresh recording). Sounds playing move over to it.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }
    // The recording output, or nullptr when another output is plugged in.
    RecordingAudioOutput* recording() { return recording_; }

    // Advances every sound by a frame of real time and ends those that have run out.
    void Update(double unscaledDt);

    std::vector<PlayingSound> playing() const;
    bool IsClipPlaying(std::string_view clip) const;

    // Used by AudioSource.
    void Start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool oneShot,
               float volume);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsMainPlaying(const AudioSource& source) const;
    void ApplyMute(const AudioSource& source);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        std::string sourceObject;
        bool oneShot = false;
        bool loop = false;
        bool muted = false;
        float volumeScale = 1.0f;  // one-shots play at a share of the source's volume
        float volume = 1.0f;
        double elapsed = 0;
        bool startedThisFrame = true;
    };
    static VoiceStart StartRequest(const Voice& v);
    template <class Pred>
    void StopWhere(Pred pred);
    // Follows changes made to the source's fields; false when the source is gone.
    bool SyncWithSource(Voice& v);

    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::unique_ptr<AudioOutput> output_;
    RecordingAudioOutput* recording_ = nullptr;
    std::vector<Voice> voices_;
};

}  // namespace engine
