/*
 * Settles on one font file when constructed, then opens it on demand at each pixel size and keeps
 * those handles until destruction. An empty file_ is the mark for "no font": At then returns null
 * and callers draw no text.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/sdl/font_finder.h"

namespace platform {

namespace {
constexpr Uint32 kChineseProbe = 0x4E2D;  // 中
}

FontSet::FontSet(const std::string& setting) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::log::Error("text: SDL_ttf could not start ({}); texts are not drawn",
                           TTF_GetError());
        return;
    }
    std::string fallback;
    for (const std::string& path : FontCandidates(setting)) {
        TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 32, 0);
        if (!probe) continue;
        bool chinese = TTF_GlyphIsProvided32(probe, kChineseProbe) != 0;
        TTF_CloseFont(probe);
        if (chinese) {
            file_ = path;
            break;
        }
        // Remembers the first file that opens at all, while the search goes on for one with the
        // Chinese glyph.
        if (fallback.empty()) fallback = path;
    }
    // This also fires when the chosen file opens but lacks the probe glyph, even if it is then
    // used as the fallback.
    if (!setting.empty() && file_ != setting)
        engine::log::Warn("text: the font '{}' could not be used for Chinese text", setting);
    if (file_.empty() && !fallback.empty()) {
        file_ = fallback;
        engine::log::Warn(
            "text: no font with Chinese characters found (install fonts-wqy-microhei); "
            "using '{}', Chinese shows as boxes",
            file_);
    } else if (file_.empty()) {
        engine::log::Error(
            "text: no usable font found (install fonts-wqy-microhei or pass --font FILE); "
            "texts are not drawn");
    } else {
        engine::log::Info("text: font '{}'", file_);
    }
}

FontSet::~FontSet() {
    // TTF_Quit must not come before TTF_CloseFont, so once SDL_ttf has shut down the handles are
    // left alone.
    if (!TTF_WasInit()) return;
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// The returned font belongs to this set; callers must not close it.
TTF_Font* FontSet::At(int pixelSize) {
    if (file_.empty()) return nullptr;
    // Clamping before the lookup lets sizes 2, 3 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), pixelSize, 0);
    if (!font) {
        engine::log::Error("text: cannot open '{}' at {} px: {}", file_, pixelSize, TTF_GetError());
        // From here on each call returns null at its first check, also for sizes already open, so
        // the error is logged once.
        file_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = font;
    return font;
}

}  // namespace platform
