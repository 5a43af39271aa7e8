/*
 * Keeps one audio service alive across scenes and routes static calls to it. Awake claims the
 * static instance and loads the stored mute flags; the play and stop calls then fetch that
 * instance, look a clip up by name and drive a source from the sound pool or the single music
 * source. The flags are static and are checked before a clip is looked up, so a muted request ends
 * silently, while an unknown name logs a warning. Changing a flag updates the memory copy, then
 * the stored one, then tells the listeners.
 */
#include "core/audio_manager.h"

#include "core/audio_pool.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

engine::Ref<AudioManager> AudioManager::instance_;
bool AudioManager::soundMute_ = false;
bool AudioManager::musicMute_ = false;
engine::Event<> AudioManager::onMuteChanged;

AudioManager* AudioManager::Instance() {
    return instance_.get();
}

// Neither the service's object nor the stored flags are touched, so the next service to wake reads
// the saved mute settings again.
void AudioManager::ResetInstance() {
    instance_ = nullptr;
    soundMute_ = false;
    musicMute_ = false;
    onMuteChanged.RemoveAllListeners();
}

void AudioManager::Awake() {
    // A later copy must leave before the lines below, or it would take over the instance while its
    // own object is being destroyed.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance_ = this;
    soundMute_ = StoredMuteFlag(kSoundMuteKey);
    musicMute_ = StoredMuteFlag(kMusicMuteKey);
}

AudioManager* AudioManager::Create(const std::string& objectName, int poolSize) {
    engine::Object* root = engine::Object::Create(objectName);
    root->SetActive(false);  // wakes once its fields are set, as a scene object would
    auto* service = root->AddComponent<AudioManager>();
    for (int i = 1; i <= poolSize; ++i) {
        engine::Object* child = engine::Object::Create("Sound" + std::to_string(i), root);
        service->SoundSourceList.push_back(child->AddComponent<engine::AudioSource>());
    }
    service->MusicSource =
        engine::Object::Create("Music", root)->AddComponent<engine::AudioSource>();
    service->AddClipsFrom(kCoreClipNames);
    // Awake runs in here, so the sources and clips must be in place by now. If another service
    // already lives, this new object is marked for destruction, and the returned pointer is not
    // the one the static calls use.
    root->SetActive(true);
    return service;
}

void AudioManager::AddClips(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) AddClip(n);
}

void AudioManager::AddClip(std::string_view name) {
    // A name already in the list is skipped, and one the engine's catalogue lacks adds nothing, so
    // the list holds no null from here.
    if (FindClip(name)) return;
    if (auto clip = engine::Engine::Get().audio().Clip(name)) clips.push_back(std::move(clip));
}

std::shared_ptr<engine::AudioClip> AudioManager::FindClip(std::string_view name) const {
    return FindClipNamed(clips, name);
}

engine::AudioSource* AudioManager::UnusedSoundSource() {
    AudioManager* self = Instance();
    return self ? FreeSource(self->SoundSourceList) : nullptr;
}

engine::AudioSource* AudioManager::DefaultMusicSource() {
    AudioManager* self = Instance();
    return self ? self->MusicSource.get() : nullptr;
}

void AudioManager::PlaySound(std::string_view clipName, bool loop, bool oneShot) {
    AudioManager* self = Instance();
    if (!self || soundMute_) return;
    std::shared_ptr<engine::AudioClip> clip = self->FindClip(clipName);
    if (!clip) {
        engine::log::Warn("AudioManager: no clip named \"{}\"", clipName);
        return;
    }
    // A sound started with Play (looped or not one-shot) never starts twice while it plays.
    for (const auto& ref : self->SoundSourceList)
        if (ref && ref->isPlaying() && HasClip(*ref, clip->name)) return;
    engine::AudioSource* source = UnusedSoundSource();
    if (!source) return;
    // `loop` wins over `oneShot`: with both true the sound goes through Play. Only that branch
    // sets the source's clip, which the check above and StopSound compare by name.
    if (!loop && oneShot) {
        source->PlayOneShot(clip);
    } else {
        source->clip = clip;
        source->loop = loop;
        source->Play();
    }
}

void AudioManager::StopSound(std::string_view clipName) {
    AudioManager* self = Instance();
    if (!self) return;
    StopSources(self->SoundSourceList, clipName);
}

void AudioManager::PlayMusic(std::string_view clipName, bool /*loop*/) {
    AudioManager* self = Instance();
    // A request made while muted is dropped, not remembered: unmuting later does not start it, so
    // the caller has to ask again.
    if (!self || musicMute_) return;  // muted: the source keeps what it had
    std::shared_ptr<engine::AudioClip> clip = self->FindClip(clipName);
    if (!clip) {
        engine::log::Warn("AudioManager: no music clip named \"{}\"", clipName);
        return;
    }
    engine::AudioSource* music = self->MusicSource.get();
    if (!music) return;
    music->clip = clip;
    music->loop = true;
    // Unlike PlaySound, there is no check for a clip already playing; asking for the same music
    // again calls Play again.
    music->Play();
}

void AudioManager::StopMusic(std::string_view clipName) {
    engine::AudioSource* music = DefaultMusicSource();
    if (music && (clipName.empty() || HasClip(*music, clipName))) music->Stop();
}

void AudioManager::SetSoundMute(bool b) {
    if (!Instance()) return;
    // Set and stored before the event runs, so a listener that reads SoundMute() sees the new
    // value. The event runs even when the value did not change.
    soundMute_ = b;
    StoreMuteFlag(kSoundMuteKey, b);
    onMuteChanged.Invoke();
}

void AudioManager::SetMusicMute(bool b) {
    if (!Instance()) return;
    musicMute_ = b;
    StoreMuteFlag(kMusicMuteKey, b);
    // The music is muted in place, not stopped, so switching back lets the same music be heard
    // again. The sound switch has no such step and only holds back new sounds.
    if (engine::AudioSource* music = DefaultMusicSource()) music->SetMute(b);
    onMuteChanged.Invoke();
}

}  // namespace core
