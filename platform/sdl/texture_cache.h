#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace platform {

// Textures by key for one renderer. Entries unused for a while are dropped once the cache has
// grown past its soft limit, so animated sizes and changing texts do not pile up.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: remembered as unavailable
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };

    explicit TextureCache(size_t softLimit = 512) : softLimit_(softLimit) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry, marked as used this frame; nullptr when absent.
    const Entry* Find(const std::string& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // Takes ownership of `texture` (which may be null).
    const Entry* Put(const std::string& key, SDL_Texture* texture) {
        Entry e;
        e.texture = texture;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &e.width, &e.height);
        e.lastUsed = frame_;
        auto [it, added] = entries_.try_emplace(key, e);
        if (!added) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it->second = e;
        }
        return &it->second;
    }
    // Ends a frame: past the soft limit, drops what was not used in the last few frames.
    void EndFrame() {
        ++frame_;
        if (entries_.size() <= softLimit_) return;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [key, e] : entries_)
            if (e.texture) SDL_DestroyTexture(e.texture);
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

private:
    static constexpr long kKeepFrames = 30;
    std::unordered_map<std::string, Entry> entries_;
    size_t softLimit_;
    long frame_ = 0;
};

}  // namespace platform
