#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

// What every audio service of the game does with its clips and its pool of sound sources.
namespace core {

// The clip of exactly that name; null when the list has none.
std::shared_ptr<engine::AudioClip> FindClipNamed(
    const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::string_view name);
// The first source of the pool that is not playing, else the first source; null for an empty
// pool.
engine::AudioSource* FreeSource(const std::vector<engine::Ref<engine::AudioSource>>& pool);
bool HasClip(const engine::AudioSource& source, std::string_view name);
// Stops every source of the pool that holds the clip of that name; every source for "".
void StopSources(const std::vector<engine::Ref<engine::AudioSource>>& pool, std::string_view name);

// A mute switch as stored under its key: 1 is muted. A switch the player flipped is saved with
// the frame, so a killed app keeps it.
bool StoredMuteFlag(std::string_view key);
void StoreMuteFlag(std::string_view key, bool muted);

}  // namespace core
