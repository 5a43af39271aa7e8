#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/event.h"

namespace core {

// Plays every sound and the music of the game through static operations, by clip name. One
// service lives from the first scene to the end of the process; a copy that wakes later removes
// its own object. Every operation does nothing before a service has woken.
class AudioManager : public engine::Component {
public:
    static constexpr std::string_view kSoundMuteKey = "SoundMute";
    static constexpr std::string_view kMusicMuteKey = "MusicMute";
    // The clips the shell plays: menu music, the four modes' music, buttons and verdicts.
    static constexpr std::string_view kCoreClipNames[] = {"bgm",     "tovrel", "quanming", "quimbo",
                                                          "chengyu", "click",  "pass",     "fail"};

    // Scene values.
    std::vector<engine::Ref<engine::AudioSource>> SoundSourceList;  // the pool for sounds
    engine::Ref<engine::AudioSource> MusicSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;  // looked up by exact name

    // Appends the engine's catalogue clips of these names to `clips`.
    void AddClips(std::initializer_list<std::string_view> names);
    template <class Names>
    void AddClipsFrom(const Names& names) {
        for (std::string_view n : names) AddClip(n);
    }

    // Builds a service object: `poolSize` sound sources and a music source on children named
    // "Sound1".. and "Music", with the core clips. It wakes at once.
    static AudioManager* Create(const std::string& objectName = "AudioManager", int poolSize = 4);

    static AudioManager* Instance();
    static bool SoundMute() { return soundMute_; }
    static bool MusicMute() { return musicMute_; }
    // The first pool source not playing, else the first of the pool; nullptr without a service.
    static engine::AudioSource* UnusedSoundSource();
    static engine::AudioSource* DefaultMusicSource();

    static void PlaySound(std::string_view clipName, bool loop = false, bool oneShot = true);
    // Without a name, stops every pool source.
    static void StopSound(std::string_view clipName = {});
    // Music always loops.
    static void PlayMusic(std::string_view clipName, bool loop = true);
    // Without a name, or when the music source holds that clip, stops the music.
    static void StopMusic(std::string_view clipName = {});
    // Set the flag and store it (saved with the frame). Sounds already playing go on.
    static void SetSoundMute(bool b);
    static void SetMusicMute(bool b);
    // Runs after either switch was set, for audio that plays beside this service.
    static engine::Event<> onMuteChanged;

    // Forgets the service and the flags, as a new process would.
    static void ResetInstance();

    void Awake() override;

private:
    void AddClip(std::string_view name);
    std::shared_ptr<engine::AudioClip> FindClip(std::string_view name) const;

    static engine::Ref<AudioManager> instance_;
    static bool soundMute_;
    static bool musicMute_;
};

}  // namespace core
