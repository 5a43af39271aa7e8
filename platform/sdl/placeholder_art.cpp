#include "platform/sdl/placeholder_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/font_set.h"

namespace platform {

namespace {

// Signed distance from a pixel centre to the shape's edge (negative inside), in pixels.
float EdgeDistance(const std::string& shape, float x, float y, float w, float h) {
    float cx = w / 2, cy = h / 2;
    if (shape == "circle") {
        // The distance is exact for a true circle and approximate when the radii differ. At the
        // centre it is minus the smaller radius.
        float a = w / 2, b = h / 2;
        float nx = (x - cx) / a, ny = (y - cy) / b;
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(a, b);
    }
    // A box with corners of radius r; shapes other than circle and rect get the rounder corners.
    // For 100 × 50 and r = 10, the centre has qx = -40 and qy = -15, so the result is -15 - 10 =
    // -25, the distance to the nearest side.
    float r = shape == "rect" ? std::min(w, h) * 0.03f : std::min(w, h) * 0.2f;
    float qx = std::fabs(x - cx) - (w / 2 - r);
    float qy = std::fabs(y - cy) - (h / 2 - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

void PaintShape(SDL_Surface* s, const engine::Sprite& sprite) {
    // A pixel of clear margin: rasterisers may leave out the quad's last row and column, and
    // the edge's soft pixels must not be cut.
    const float margin = std::min(s->w, s->h) >= 8 ? 1.0f : 0.0f;
    const float w = static_cast<float>(s->w) - 2 * margin,
                h = static_cast<float>(s->h) - 2 * margin;
    const engine::Color fill = sprite.color;
    const engine::Color edge{fill.r * 0.72f, fill.g * 0.72f, fill.b * 0.72f, fill.a};
    const float border = std::max(1.0f, std::min(w, h) * 0.035f);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch in bytes, as SDL may pad them beyond the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // A light sheen towards the top.
        float lift = 0.08f * (1 - static_cast<float>(y) / h);
        for (int x = 0; x < s->w; ++x) {
            float d = EdgeDistance(sprite.shape, x + 0.5f - margin, y + 0.5f - margin, w, h);
            // The edge fades over one pixel: d = -0.5 is fully covered, 0 is half and 0.5 is
            // clear.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) {
                row[x] = 0;
                continue;
            }
            // The same fade, moved inwards by the border's width: 0 gives the edge colour and 1
            // the fill. The sheen is scaled by it too, so the border stays plain.
            float inner = std::clamp(0.5f - (d + border), 0.0f, 1.0f);
            engine::Color c = engine::Color::Lerp(edge, fill, inner);
            c.r += (1 - c.r) * lift * inner;
            c.g += (1 - c.g) * lift * inner;
            c.b += (1 - c.b) * lift * inner;
            row[x] = SDL_MapRGBA(s->format, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * coverage));
        }
    }
    SDL_UnlockSurface(s);
}

void PaintLabel(SDL_Surface* s, const engine::Sprite& sprite, FontSet& fonts) {
    if (sprite.label.empty() || !fonts.available()) return;
    const engine::Color fill = sprite.color;
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    SDL_Color ink = luminance > 0.55f ? SDL_Color{51, 51, 51, 255} : SDL_Color{255, 255, 255, 255};
    // Room for the label: most of the width, well inside a circle.
    float roomW = s->w * (sprite.shape == "circle" ? 0.68f : 0.84f);
    float roomH = s->h * (sprite.shape == "circle" ? 0.6f : 0.7f);
    // 0.42 of the height is the starting size, so surfaces under 15 pixels tall start below 6 and
    // get no label.
    int size = static_cast<int>(std::min(roomH, s->h * 0.42f));
    TTF_Font* font = nullptr;
    int tw = 0, th = 0;
    while (size >= 6) {
        font = fonts.At(size);
        if (!font) return;
        if (TTF_SizeUTF8(font, sprite.label.c_str(), &tw, &th) == 0 && tw <= roomW &&
            th <= roomH * 1.4f)
            break;
        // Jumps straight to the size the width suggests: at 42 with a text 168 wide and room for
        // 84, the next try is 21. Taking at least one off guarantees the loop ends, even when only
        // the height is too large.
        size = tw > 0 ? std::min(size - 1, static_cast<int>(size * roomW / tw)) : size - 1;
    }
    if (size < 6 || !font) return;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, sprite.label.c_str(), ink);
    if (!text) return;
    SDL_Rect at{(s->w - text->w) / 2, (s->h - text->h) / 2, text->w, text->h};
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, s, &at);
    SDL_FreeSurface(text);
}

}  // namespace

SDL_Surface* PaintPlaceholder(const engine::Sprite& sprite, int width, int height, FontSet& fonts,
                              bool withLabel) {
    // The surface can differ from the size asked for: 0 becomes 1 and 5000 becomes 4096.
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    PaintShape(s, sprite);
    if (withLabel) PaintLabel(s, sprite, fonts);
    return s;
}

}  // namespace platform
