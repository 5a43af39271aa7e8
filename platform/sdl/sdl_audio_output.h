#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "platform/sdl/mixer_library.h"

namespace platform {

// Sound through SDL_mixer: a clip plays its recording (audio/<name>.ogg or .wav under the
// resource root) or a synthesised stand-in. Music clips share one channel (a new one cuts the
// old); effects share a pool of channels, the oldest giving way when all are busy.
class SdlAudioOutput : public engine::AudioOutput {
public:
    static constexpr int kEffectChannels = 16;

    // Loads the mixer and opens the audio device; nullptr (logged once) when either fails.
    static std::unique_ptr<SdlAudioOutput> Open(std::filesystem::path audioFolder);
    ~SdlAudioOutput() override;

    // Told each clip's length once it is known (recordings at start, the rest when first
    // played); the app points it at the engine's clip catalogue.
    std::function<void(const std::string& clip, double seconds)> onClipLength;
    // Reports the lengths of every recording in the audio folder and of the music clips.
    void ReportKnownLengths();

    engine::VoiceId StartVoice(const engine::VoiceStart& start) override;
    void StopVoice(engine::VoiceId voice) override;
    void SetVoiceMuted(engine::VoiceId voice, bool muted) override;
    void SetVoiceVolume(engine::VoiceId voice, float volume) override;
    std::optional<bool> IsVoicePlaying(engine::VoiceId voice) const override;

    // The clip's length as played here, loading it when needed.
    double ClipLength(const std::string& name);

private:
    struct Voice {
        int channel = -1;
        float volume = 1;
        bool muted = false;
    };
    SdlAudioOutput(const MixerLibrary& mix, std::filesystem::path audioFolder);
    Mix_Chunk* Chunk(const std::string& name);
    double Length(const Mix_Chunk* chunk) const;
    void ApplyVolume(const Voice& v) const;

    const MixerLibrary* mix_;
    std::filesystem::path folder_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<engine::VoiceId, Voice> voices_;
    std::vector<engine::VoiceId> owner_;  // per channel, the voice that has it
    engine::VoiceId next_ = 1;
    int frequency_ = 44100;
    int channels_ = 2;
    int bytesPerSample_ = 2;
};

}  // namespace platform
