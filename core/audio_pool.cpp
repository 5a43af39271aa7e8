/*
 * Searches lists that the caller owns and keeps no state between calls; mute switches live in the
 * engine's preferences. Null clips and empty source references are passed over, so a list may hold
 * gaps.
 */
#include "core/audio_pool.h"

#include <string>

#include "engine/audio.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace core {

// With two clips of the same name the earlier one wins.
std::shared_ptr<engine::AudioClip> FindClipNamed(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::string_view name) {
    for (const auto& clip : clips)
        if (clip && clip->name == name) return clip;
    return nullptr;
}

// With sources A and B both playing, A is returned although it is busy; a pool whose references
// are all empty gives null.
engine::AudioSource* FreeSource(const std::vector<engine::Ref<engine::AudioSource>>& pool) {
    engine::AudioSource* first = nullptr;
    for (const auto& ref : pool) {
        engine::AudioSource* source = ref.get();
        if (!source) continue;
        if (!source->isPlaying()) return source;
        if (!first) first = source;
    }
    return first;
}

bool HasClip(const engine::AudioSource& source, std::string_view name) {
    return source.clip && source.clip->name == name;
}

void StopSources(const std::vector<engine::Ref<engine::AudioSource>>& pool, std::string_view name) {
    for (const auto& ref : pool)
        if (ref && (name.empty() || HasClip(*ref, name))) ref->Stop();
}

// A key that was never stored reads 0, so sound starts unmuted.
bool StoredMuteFlag(std::string_view key) {
    return engine::Engine::Get().prefs().GetInt(std::string(key), 0) == 1;
}

void StoreMuteFlag(std::string_view key, bool muted) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    prefs.SetInt(std::string(key), muted ? 1 : 0);
    prefs.RequestSave();
}

}  // namespace core
