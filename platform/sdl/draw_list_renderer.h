#pragma once

#include <SDL.h>

#include <set>
#include <string>

#include "engine/draw_list.h"
#include "platform/sdl/screen_mapping.h"
#include "platform/sdl/texture_cache.h"

namespace platform {

class FontSet;

// Draws the engine's draw list on one SDL renderer: sprites (pictures, or placeholders painted
// at the size they are shown), plain quads, texts and lines, turned and tinted as the items
// say and clipped to their rectangles. A placeholder under a text (a button with its caption)
// leaves its own label out. Textures are cached per renderer.
class DrawListRenderer {
public:
    // The game area's colour where nothing is drawn, and the bars around it.
    static constexpr SDL_Color kBackground{236, 230, 218, 255};
    static constexpr SDL_Color kBars{0, 0, 0, 255};

    DrawListRenderer(SDL_Renderer* renderer, FontSet& fonts);

    // Clears the target, draws the list inside the mapping's viewport and ends the frame for
    // the caches. Does not present.
    void RenderFrame(const engine::DrawList& list, const ScreenMapping& mapping);
    // Draws items over what is there (overlays), clipped to the viewport.
    void Draw(const engine::DrawList& list, const ScreenMapping& mapping);

    size_t cachedTextures() const { return textures_.size(); }

private:
    void DrawSprite(const engine::DrawItem& item, const ScreenMapping& mapping, bool withLabel);
    void DrawText(const engine::DrawItem& item, const ScreenMapping& mapping);
    void DrawLine(const engine::DrawItem& item, const ScreenMapping& mapping);
    void DrawQuad(const SDL_FPoint (&corners)[4], SDL_Color color, SDL_Texture* texture);
    void SetClip(const engine::DrawItem& item, const ScreenMapping& mapping);
    SDL_Texture* PictureTexture(const engine::Sprite& sprite);
    SDL_Texture* PlaceholderTexture(const engine::Sprite& sprite, int width, int height,
                                    bool withLabel);
    const TextureCache::Entry* LineTexture(const std::string& line, int pixelSize);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    TextureCache textures_;
    std::set<std::string> reported_;
    SDL_Rect viewport_{};
};

}  // namespace platform
