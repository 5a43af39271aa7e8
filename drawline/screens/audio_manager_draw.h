#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/event.h"

namespace drawline {

// The line-drawing scene's own copy of the audio service: it plays the scene's music, "bgm",
// from the moment it wakes unless music is muted, and it ends with the scene. Every sound
// effect and every mute switch of the scene go through the shared core::AudioManager; this copy
// follows the shared switches at once, so muting music in the scene silences the scene's music
// and unmuting brings it back.
class AudioManagerDraw : public engine::Component {
public:
    static constexpr std::string_view kMusic = "bgm";

    // Scene values.
    std::vector<engine::Ref<engine::AudioSource>> SoundSourceList;  // the pool for sounds
    engine::Ref<engine::AudioSource> MusicSource;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;  // looked up by exact name

    static AudioManagerDraw* Instance();
    static bool SoundMute() { return soundMute_; }
    static bool MusicMute() { return musicMute_; }
    // The first pool source not playing, else the first of the pool; nullptr without a copy.
    static engine::AudioSource* UnusedSoundSource();
    static engine::AudioSource* DefaultMusicSource();

    // Music always loops; nothing while music is muted.
    static void PlayMusic(std::string_view clipName, bool loop = true);
    static void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop = true);
    // Without a name, or when the music source holds that clip, stops the music.
    static void StopMusic(std::string_view clipName = {});
    // A looping sound keeps its source; any other plays once on it.
    static void PlaySound(std::string_view clipName, bool loop = false);
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false);
    // Without a name, stops every pool source.
    static void StopSound(std::string_view clipName = {});
    // Set the flag and store it under the shared service's keys (saved with the frame).
    static void SetSoundMute(bool b);
    static void SetMusicMute(bool b);

    void Awake() override;
    void OnDestroy() override;

    // Forgets the copy and the flags, as a new process would.
    static void ResetStatics();

private:
    std::shared_ptr<engine::AudioClip> FindClip(std::string_view name) const;
    // Follows the shared service's switches when one was set.
    void FollowSharedSwitches();

    engine::Event<>::ListenerId switchesListener_ = 0;

    static engine::Ref<AudioManagerDraw> instance_;
    static bool soundMute_;
    static bool musicMute_;
};

}  // namespace drawline
