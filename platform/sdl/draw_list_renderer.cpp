/*
 * Turns a draw list into SDL calls in list order, so later items cover earlier ones. RenderFrame
 * clears the target, paints the game area and runs Draw, which sets a clip for each item and
 * passes it on by kind. Sprites and text lines become textures and meet again in DrawQuad, while
 * lines go to SDL as a mesh. One cache holds the textures of all three makers, under keys that
 * start with "file:", "ph:" or "tx:" so they cannot collide. RenderFrame also ends the cache's
 * frame, so an overlay passed to Draw afterwards uses the cache after that point.
 */
#include "platform/sdl/draw_list_renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/line_mesh.h"
#include "platform/sdl/placeholder_art.h"
#include "platform/sdl/text_layout.h"

namespace platform {

namespace {

// Two triangles that share the diagonal from corner 0 (bottom-left) to corner 2 (top-right). The
// corner order is the one kQuadUVs and the items' own corners use, so all of them must change
// together.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// UVs of the picture's own bottom-left, top-left, top-right and bottom-right.
constexpr SDL_FPoint kQuadUVs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

float Distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Placeholder textures are painted at sizes rounded up to a step, so that a sprite scaling
// through a tween reuses a few textures instead of making one per frame.
int SizeStep(float pixels) {
    // 61 px stays in steps of 4 and gives 64; 100.2 px is first raised to 101 and gives 104 in
    // steps of 8; 300 px gives 304 in steps of 16. The lower clamp keeps a size of 0 at one step,
    // and the upper one stops at 2048, above which the texture is stretched.
    int p = static_cast<int>(std::ceil(pixels));
    int step = p <= 64 ? 4 : p <= 256 ? 8 : 16;
    return std::clamp((p + step - 1) / step * step, step, 2048);
}

// Even-odd test: counts the edges that a ray from p towards larger x crosses, an odd count meaning
// inside. It works for turned and mirrored quads, because the corners' winding does not matter.
bool QuadContains(const engine::Vec2 (&c)[4], engine::Vec2 p) {
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
        // The first half holds only when the edge's ends lie on different sides of p.y. The
        // division after it therefore never sees a zero height, and horizontal edges are skipped.
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            inside = !inside;
    }
    return inside;
}

// Whether a text drawn after this placeholder sprite sits on it.
bool CoveredByText(const engine::DrawList& list, size_t index) {
    const engine::DrawItem& item = list.items[index];
    // Only a placeholder with a label has something to hide. A sprite that names a file returns
    // false here, so it keeps its label if the picture fails to load and a placeholder takes its
    // place.
    if (!item.sprite || !item.sprite->file.empty() || item.sprite->label.empty()) return false;
    for (size_t k = index + 1; k < list.items.size(); ++k) {
        const engine::DrawItem& t = list.items[k];
        // Empty or fully transparent texts show nothing, so they must not cost the placeholder its
        // label.
        if (t.kind != engine::DrawItem::Kind::Text || t.text.empty() || t.color.a <= 0) continue;
        // The midpoint of two opposite corners is the centre of the text's box, also when the box
        // is turned. Only this point is tested, so a caption may stick out of its button and still
        // count.
        engine::Vec2 centre = (t.corners[0] + t.corners[2]) * 0.5f;
        if (QuadContains(item.corners, centre)) return true;
    }
    return false;
}

}  // namespace

// The renderer and the fonts are borrowed, not owned, and must stay valid as long as this object
// draws.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

void DrawListRenderer::RenderFrame(const engine::DrawList& list, const ScreenMapping& mapping) {
    // SDL_RenderFillRect obeys the clip, so one left over from earlier drawing would cut the
    // background.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    SDL_Rect vp = mapping.viewport();
    // Alpha 255 keeps the fill opaque under the blend mode that Draw leaves switched on.
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderFillRect(renderer_, &vp);
    Draw(list, mapping);
    textures_.EndFrame();
}

void DrawListRenderer::Draw(const engine::DrawList& list, const ScreenMapping& mapping) {
    // SetClip reads viewport_, so it has to be set before the loop.
    viewport_ = mapping.viewport();
    // This mode governs fills and meshes without a texture; each texture carries a blend mode of
    // its own, set where it is made.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < list.items.size(); ++i) {
        const engine::DrawItem& item = list.items[i];
        SetClip(item, mapping);
        switch (item.kind) {
            case engine::DrawItem::Kind::Sprite:
                DrawSprite(item, mapping, !CoveredByText(list, i));
                break;
            case engine::DrawItem::Kind::Text:
                DrawText(item, mapping);
                break;
            case engine::DrawItem::Kind::Line:
                DrawLine(item, mapping);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Limits drawing to the viewport and, for a clipped item, to the part of its own rectangle inside
// it. It runs for every item, so no clip carries over to the next one.
void DrawListRenderer::SetClip(const engine::DrawItem& item, const ScreenMapping& mapping) {
    SDL_Rect clip = viewport_;
    if (item.clipped) {
        SDL_Rect own = mapping.ToTargetRect(item.clip);
        // With no overlap the clip becomes a zero-size rectangle, which hides the item. A null
        // clip would do the opposite and let it draw over the bars.
        if (!SDL_IntersectRect(&own, &viewport_, &clip)) clip = {viewport_.x, viewport_.y, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

// An upright quad (mirrored or not) goes through the renderer's rectangle copy: the software
// renderer's geometry path tears large textured triangles.
static bool UprightRect(const SDL_FPoint (&c)[4], SDL_FRect& rect, int& flip) {
    constexpr float kEps = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
    // The left and right edges must be vertical and the other two horizontal, within a hundredth
    // of a pixel. A quarter turn fails this and takes the triangle path; a half turn passes and
    // comes out as both flips.
    if (!same(c[0].x, c[1].x) || !same(c[2].x, c[3].x) || !same(c[0].y, c[3].y) ||
        !same(c[1].y, c[2].y))
        return false;
    // Corners (50,80), (50,20), (10,20), (10,80) give the rectangle {10, 20, 40, 60} with a
    // horizontal flip, since the bottom-left corner lies right of the bottom-right one.
    float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
    float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
    rect = {x0, y0, x1 - x0, y1 - y0};
    flip = SDL_FLIP_NONE;
    if (c[0].x > c[3].x) flip |= SDL_FLIP_HORIZONTAL;  // bottom-left drawn right of bottom-right
    if (c[1].y > c[0].y) flip |= SDL_FLIP_VERTICAL;    // top drawn below bottom
    return true;
}

// Corners come in the order bottom-left, top-left, top-right, bottom-right. A null texture means a
// plain fill with the colour; otherwise the colour tints the texture.
void DrawListRenderer::DrawQuad(const SDL_FPoint (&corners)[4], SDL_Color color,
                                SDL_Texture* texture) {
    SDL_FRect rect;
    int flip = SDL_FLIP_NONE;
    if (UprightRect(corners, rect, flip)) {
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer_, &rect);
            return;
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        // The tint belongs to the shared cached texture, not to this one copy, so it is put back
        // to neutral for the next user.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    SDL_Vertex v[4];
    // Here the tint travels in the vertices, so the texture's own state stays untouched.
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, kQuadUVs[i]};
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

void DrawListRenderer::DrawSprite(const engine::DrawItem& item, const ScreenMapping& mapping,
                                  bool withLabel) {
    SDL_FPoint c[4];
    for (int i = 0; i < 4; ++i) c[i] = mapping.ToTarget(item.corners[i]);
    SDL_Color color = ToSdlColor(item.color);
    // Leaving before any lookup means an invisible sprite neither loads a picture nor paints a
    // placeholder.
    if (color.a == 0) return;
    if (!item.sprite) {
        DrawQuad(c, color, nullptr);
        return;
    }
    const engine::Sprite& sprite = *item.sprite;
    SDL_Texture* texture = nullptr;
    if (!sprite.file.empty()) texture = PictureTexture(sprite);
    if (!texture) {
        // Edge lengths, not the bounding box, so a turned sprite asks for the same texture size as
        // an upright one.
        float w = Distance(c[0], c[3]), h = Distance(c[0], c[1]);
        if (w < 0.5f || h < 0.5f) return;
        texture = PlaceholderTexture(sprite, SizeStep(w), SizeStep(h), withLabel);
    }
    // If the texture is still null here, the quad is filled with the item's colour alone.
    DrawQuad(c, color, texture);
}

SDL_Texture* DrawListRenderer::PictureTexture(const engine::Sprite& sprite) {
    const std::string key = "file:" + sprite.file;
    if (const TextureCache::Entry* e = textures_.Find(key)) return e->texture;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, sprite.file.c_str());
    if (!texture) {
        engine::log::Warn("sprite '{}': cannot load '{}' ({}); drawing its placeholder",
                          sprite.path, sprite.file, IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A failed load is put in the cache too; a hit on that entry returns null at once, with no
    // second load or warning.
    return textures_.Put(key, texture)->texture;
}

SDL_Texture* DrawListRenderer::PlaceholderTexture(const engine::Sprite& sprite, int width,
                                                  int height, bool withLabel) {
    const engine::Color& k = sprite.color;
    // The key has to hold whatever changes the painted result, or two looks would share one
    // texture. Leaving the label out gives another key than showing it, and colours that agree to
    // three decimals, such as 0.5001 and 0.5004, count as equal.
    const std::string key = fmt::format("ph:{}|{}|{}|{:.3f},{:.3f},{:.3f},{:.3f}|{}x{}",
                                        sprite.path, withLabel ? sprite.label : std::string(),
                                        sprite.shape, k.r, k.g, k.b, k.a, width, height);
    if (const TextureCache::Entry* e = textures_.Find(key)) return e->texture;
    SDL_Surface* surface = PaintPlaceholder(sprite, width, height, fonts_, withLabel);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // texture could be made.
    if (surface) SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return textures_.Put(key, texture)->texture;
}

const TextureCache::Entry* DrawListRenderer::LineTexture(const std::string& line, int pixelSize) {
    // The size stands before the text, so a '|' inside the line cannot make two different lines
    // share a key.
    const std::string key = fmt::format("tx:{}|{}", pixelSize, line);
    if (const TextureCache::Entry* e = textures_.Find(key)) return e;
    TTF_Font* font = fonts_.At(pixelSize);
    SDL_Texture* texture = nullptr;
    if (font) {
        // Drawn white and tinted per item, so one texture serves every colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        } else if (reported_.insert(line).second) {
            engine::log::Warn("text: cannot draw '{}': {}", line, TTF_GetError());
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // turned texts
        }
    }
    return textures_.Put(key, texture);
}

void DrawListRenderer::DrawText(const engine::DrawItem& item, const ScreenMapping& mapping) {
    if (item.text.empty()) return;
    SDL_Color color = ToSdlColor(item.color);
    if (color.a == 0) return;
    // The font size is in reference-screen units: 28 at a scale of 0.5 opens a 14 px font. Results
    // below 2 are skipped, and FontSet raises 2 and 3 to 4.
    int pixelSize = static_cast<int>(std::lround(item.fontSize * mapping.scale));
    if (pixelSize < 2) return;
    TTF_Font* font = fonts_.At(pixelSize);
    if (!font) return;

    SDL_FPoint bl = mapping.ToTarget(item.corners[0]);
    SDL_FPoint tl = mapping.ToTarget(item.corners[1]);
    SDL_FPoint br = mapping.ToTarget(item.corners[3]);
    float w = Distance(bl, br), h = Distance(bl, tl);
    // Axes of the quad on the target: across, and down from its top-left corner.
    SDL_FPoint ex = w > 1e-3f ? SDL_FPoint{(br.x - bl.x) / w, (br.y - bl.y) / w} : SDL_FPoint{1, 0};
    // An edge too short to give a direction falls back to the upright axis instead of a division
    // by almost zero. Target y grows downwards, hence {0, 1}.
    SDL_FPoint ey = h > 1e-3f ? SDL_FPoint{(bl.x - tl.x) / h, (bl.y - tl.y) / h} : SDL_FPoint{0, 1};

    auto measure = [font](std::string_view s) {
        int tw = 0, th = 0;
        // A string_view need not end in a zero byte, which SDL_ttf relies on, so the piece is
        // copied first.
        std::string str(s);
        TTF_SizeUTF8(font, str.c_str(), &tw, &th);
        return static_cast<float>(tw);
    };
    // A little slack: world texts come with an estimated box that a real line may just exceed.
    float wrapWidth = w > 1 ? w * 1.08f + 2 : 0;
    // A box 200 px wide wraps at 200 * 1.08 + 2 = 218 px; a box of at most 1 px passes 0 as its
    // width.
    std::vector<std::string> lines = BreakLines(item.text, wrapWidth, measure);
    float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    float blockHeight = lineSkip * static_cast<float>(lines.size());
    int alignment = std::clamp(item.alignment, 0, 8);
    // Alignment counts along rows of three: 0 is top left, 4 the centre, and 5 gives row 1, column
    // 2, the middle right.
    int row = alignment / 3, col = alignment % 3;
    // Two 30 px lines centred in a 100 px box start at 20. A block taller than the box gets a
    // negative start and sticks out evenly above and below.
    float y = row == 0 ? 0 : row == 1 ? (h - blockHeight) / 2 : h - blockHeight;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            const TextureCache::Entry* e = LineTexture(line, pixelSize);
            if (e && e->texture) {
                float lw = static_cast<float>(e->width), lh = static_cast<float>(e->height);
                // Each line is placed by its own width, so lines of different length align one by
                // one.
                float x = col == 0 ? 0 : col == 1 ? (w - lw) / 2 : w - lw;
                // The line's top-left corner on a whole pixel: glyphs drawn one texel to one
                // pixel stay sharp, and the quad's two triangles sample the same texels.
                SDL_FPoint origin{std::round(tl.x + ex.x * x + ey.x * y),
                                  std::round(tl.y + ex.y * x + ey.y * y)};
                auto at = [&](float lx, float ly) {
                    return SDL_FPoint{origin.x + ex.x * lx + ey.x * ly,
                                      origin.y + ex.y * lx + ey.y * ly};
                };
                // Same corner order as kQuadUVs, in the line's own coordinates, where y runs down
                // from its top.
                SDL_FPoint q[4] = {at(0, lh), at(0, 0), at(lw, 0), at(lw, lh)};
                DrawQuad(q, color, e->texture);
            }
        }
        // Empty lines and lines without a texture still take their height, so the ones below keep
        // their place.
        y += lineSkip;
    }
}

void DrawListRenderer::DrawLine(const engine::DrawItem& item, const ScreenMapping& mapping) {
    LineMesh mesh = BuildLineMesh(item, mapping);
    // An empty mesh means there is nothing to draw. Otherwise the vertices go to SDL as they are,
    // with no texture.
    if (mesh.vertices.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

}  // namespace platform
