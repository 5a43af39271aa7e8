/*
 * Clips are loaded or synthesised once by name, cached as mixer chunks, and played on numbered
 * mixer channels. Callers hold voice ids instead of channels: voices_ maps an id to its channel,
 * and owner_ maps a channel back to the id that last took it. When a new sound takes over a
 * channel, the old voice's channel becomes -1, so calls with the old id cannot touch the newcomer.
 * Open must succeed first, since it is what brings up the library and the device that the other
 * methods use.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/log.h"
#include "platform/sdl/tone_synth.h"

namespace platform {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
constexpr const char* kExtensions[] = {".ogg", ".wav"};

// Sound libraries (ALSA above all) print lines of their own while they look for a device; the
// game says in one line of its own what came of it.
class QuietStderr {
public:
    // Points the process's stderr at /dev/null until the destructor restores it, so other threads'
    // output is lost meanwhile as well. The flushes on both sides keep buffered text going to the
    // right place. If the descriptor cannot be duplicated, stderr is left as it is.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::filesystem::path audioFolder) {
    const MixerLibrary* mix = LoadMixerLibrary();
    if (!mix) {
        engine::log::Warn("audio: no SDL_mixer ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    bool opened = false;
    {
        // Kept to a small scope so that stderr is back before the outcome is logged below.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            mix->Init(MIX_INIT_OGG);
            opened = mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        }
    }
    // Tells a failed SDL audio start from a mixer that would not open; only in the second case is
    // there a subsystem to shut down again.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        engine::log::Warn("audio: no audio device ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    if (!opened) {
        engine::log::Warn("audio: cannot open the audio device ({}); the game runs silent",
                          Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(*mix, std::move(audioFolder)));
}

SdlAudioOutput::SdlAudioOutput(const MixerLibrary& mix, std::filesystem::path audioFolder)
    : mix_(&mix), folder_(std::move(audioFolder)) {
    Uint16 format = AUDIO_S16SYS;
    // The device may not have granted what Open asked for, so Length and the synthesiser work from
    // the values read back here.
    mix_->QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    int total = 1 + kEffectChannels;
    mix_->AllocateChannels(total);
    // Channel 0 is kept for music, and channels 1 to 16 form the effect group that StartVoice
    // picks from.
    mix_->ReserveChannels(1);
    mix_->GroupChannels(1, kEffectChannels, kEffectGroup);
    owner_.assign(static_cast<size_t>(total), engine::kNoVoice);
    engine::log::Info("audio: {} Hz, {} channels, {} effect voices", frequency_, channels_,
                      kEffectChannels);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Playback stops before the chunks are freed, and they are freed before the mixer that plays
    // them is closed.
    mix_->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioOutput::Length(const Mix_Chunk* chunk) const {
    if (!chunk) return 0;
    // Chunks are held in the output format, so bytes give time: at 44100 Hz, 2 channels and 2
    // bytes a second takes 176400 bytes, and a chunk of 88200 lasts 0.5 s.
    double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

Mix_Chunk* SdlAudioOutput::Chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // An empty name, one containing ".." or one starting with "/" skips the folder and goes
    // straight to the synthesiser.
    bool safeName = name.find("..") == std::string::npos && !name.empty() && name[0] != '/';
    for (const char* ext : kExtensions) {
        if (!safeName) break;
        std::filesystem::path file = folder_ / (name + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        chunk = mix_->LoadWAV(file.string().c_str());
        if (chunk) break;
        engine::log::Warn("audio: cannot load '{}' ({}); using a generated sound", file.string(),
                          Mix_GetError());
    }
    if (!chunk) {
        std::vector<uint8_t> wav = ToWav(Synthesize(name, frequency_));
        // The 1 has the mixer close the stream. wav only needs to live through this call, as the
        // chunk holds its own converted samples.
        chunk = mix_->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk)
            engine::log::Warn("audio: cannot make a sound for '{}': {}", name, Mix_GetError());
    }
    // A nullptr is cached too, so a clip that failed is not tried again on each play. The length
    // is reported only on this first load, so onClipLength has to be set before a clip is first
    // asked for.
    chunks_[name] = chunk;
    if (chunk && onClipLength) onClipLength(name, Length(chunk));
    return chunk;
}

double SdlAudioOutput::ClipLength(const std::string& name) {
    return Length(Chunk(name));
}

void SdlAudioOutput::ReportKnownLengths() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".ogg" && ext != ".wav") continue;
        std::filesystem::path rel = std::filesystem::relative(entry.path(), folder_, ec);
        // Gives the name that Chunk expects: a/b.ogg under the folder becomes "a/b".
        rel.replace_extension();
        Chunk(rel.generic_string());
    }
    // These get a length even without a recording, because Chunk synthesises what it cannot find.
    // Names already cached return at once and are not reported twice.
    for (const char* music : {"bgm", "tovrel", "quanming", "quimbo", "chengyu"}) Chunk(music);
}

void SdlAudioOutput::ApplyVolume(const Voice& v) const {
    if (v.channel < 0) return;
    int volume = v.muted ? 0 : static_cast<int>(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    mix_->Volume(v.channel, volume);
}

engine::VoiceId SdlAudioOutput::StartVoice(const engine::VoiceStart& start) {
    Mix_Chunk* chunk = Chunk(start.clip);
    if (!chunk) return engine::kNoVoice;
    // Voices that ran out are never stopped by the engine: forget them here.
    std::erase_if(voices_, [this](const auto& entry) {
        return entry.second.channel < 0 || !mix_->Playing(entry.second.channel);
    });
    int channel;
    if (IsMusicClip(start.clip)) {
        channel = kMusicChannel;
    } else {
        // A free effect channel if there is one, else the longest-playing one, else the first of
        // the group.
        channel = mix_->GroupAvailable(kEffectGroup);
        if (channel < 0) channel = mix_->GroupOldest(kEffectGroup);
        if (channel < 0) channel = 1;
    }
    mix_->HaltChannel(channel);
    engine::VoiceId previous = owner_[static_cast<size_t>(channel)];
    // The displaced voice keeps its entry but loses its channel, so later volume or mute calls on
    // it change nothing audible.
    if (auto old = voices_.find(previous); old != voices_.end()) old->second.channel = -1;

    Voice v{channel, start.volume, start.muted};
    // Set before playing, because a channel keeps the volume of its last sound and the clip would
    // start with that.
    ApplyVolume(v);
    if (mix_->PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        engine::log::Warn("audio: cannot play '{}': {}", start.clip, Mix_GetError());
        return engine::kNoVoice;
    }
    engine::VoiceId id = next_++;
    // After a wrap-around the counter skips the value that means "no voice".
    if (next_ == engine::kNoVoice) ++next_;
    owner_[static_cast<size_t>(channel)] = id;
    voices_[id] = v;
    return id;
}

void SdlAudioOutput::StopVoice(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    int channel = it->second.channel;
    // Halts the channel only while this voice still owns it; a displaced voice is just forgotten.
    if (channel >= 0 && owner_[static_cast<size_t>(channel)] == voice) {
        mix_->HaltChannel(channel);
        owner_[static_cast<size_t>(channel)] = engine::kNoVoice;
    }
    voices_.erase(it);
}

void SdlAudioOutput::SetVoiceMuted(engine::VoiceId voice, bool muted) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Volume and mute are stored apart: setting 0.5 on a muted voice leaves the channel at 0, and
    // unmuting brings it to 64 of 128.
    it->second.muted = muted;
    ApplyVolume(it->second);
}

void SdlAudioOutput::SetVoiceVolume(engine::VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    ApplyVolume(it->second);
}

std::optional<bool> SdlAudioOutput::IsVoicePlaying(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    // Unknown, stopped and displaced voices all answer false; the empty optional is not used here.
    if (it == voices_.end() || it->second.channel < 0) return false;
    return mix_->Playing(it->second.channel) != 0;
}

}  // namespace platform
