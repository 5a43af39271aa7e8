#pragma once

#include <memory>

#include "engine/audio.h"
#include "engine/component.h"

namespace engine {

// Plays clips for its object. Sound runs in real time, so a time scale of 0 does not pause it.
// Deactivating the object, disabling the source or destroying it stops all of its sounds.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;  // read when the clip starts
    bool mute = false;
    float volume = 1.0f;  // 0..1
    // Plays `clip` each time the source becomes active and enabled.
    bool playOnAwake = false;

    // Plays `clip` from the start, cutting the play already going.
    void Play();
    // Plays a clip over whatever this source plays, without touching `clip`. Stop() leaves it
    // alone: a one-shot runs to its end.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Stops the play of `clip`.
    void Stop();
    // True while `clip` plays: until its length has passed, for ever when looping.
    bool isPlaying() const;
    // Mutes or unmutes every sound of the source at once.
    void SetMute(bool muted);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay(const char* what) const;
};

}  // namespace engine
