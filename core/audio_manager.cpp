#include "core/audio_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"

namespace core {

engine::Ref<AudioManager> AudioManager::instance_;
bool AudioManager::soundMute_ = false;
bool AudioManager::musicMute_ = false;

namespace {
bool HasClip(const engine::AudioSource& source, std::string_view name) {
    return source.clip && source.clip->name == name;
}

// A switch the player flipped is saved with the frame, so a killed app keeps it.
void StoreFlag(std::string_view key, bool on) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    prefs.SetInt(std::string(key), on ? 1 : 0);
    prefs.RequestSave();
}
}  // namespace

AudioManager* AudioManager::Instance() {
    return instance_.get();
}

void AudioManager::ResetInstance() {
    instance_ = nullptr;
    soundMute_ = false;
    musicMute_ = false;
}

void AudioManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance_ = this;
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    soundMute_ = prefs.GetInt(std::string(kSoundMuteKey), 0) == 1;
    musicMute_ = prefs.GetInt(std::string(kMusicMuteKey), 0) == 1;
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
    root->SetActive(true);
    return service;
}

void AudioManager::AddClips(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) AddClip(n);
}

void AudioManager::AddClip(std::string_view name) {
    if (FindClip(name)) return;
    if (auto clip = engine::Engine::Get().audio().Clip(name)) clips.push_back(std::move(clip));
}

std::shared_ptr<engine::AudioClip> AudioManager::FindClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip && clip->name == name) return clip;
    return nullptr;
}

engine::AudioSource* AudioManager::UnusedSoundSource() {
    AudioManager* self = Instance();
    if (!self) return nullptr;
    engine::AudioSource* first = nullptr;
    for (const auto& ref : self->SoundSourceList) {
        engine::AudioSource* source = ref.get();
        if (!source) continue;
        if (!source->isPlaying()) return source;
        if (!first) first = source;
    }
    return first;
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
    for (const auto& ref : self->SoundSourceList)
        if (ref && (clipName.empty() || HasClip(*ref, clipName))) ref->Stop();
}

void AudioManager::PlayMusic(std::string_view clipName, bool /*loop*/) {
    AudioManager* self = Instance();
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
    music->Play();
}

void AudioManager::StopMusic(std::string_view clipName) {
    engine::AudioSource* music = DefaultMusicSource();
    if (music && (clipName.empty() || HasClip(*music, clipName))) music->Stop();
}

void AudioManager::SetSoundMute(bool b) {
    if (!Instance()) return;
    soundMute_ = b;
    StoreFlag(kSoundMuteKey, b);
}

void AudioManager::SetMusicMute(bool b) {
    if (!Instance()) return;
    musicMute_ = b;
    StoreFlag(kMusicMuteKey, b);
    if (engine::AudioSource* music = DefaultMusicSource()) music->SetMute(b);
}

}  // namespace core
