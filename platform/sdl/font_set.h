#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace platform {

// The game's text font, opened at every pixel size asked for. It prefers a font that has
// Chinese characters; without one it falls back to any font it can open, and without any font
// texts are not drawn (each case is logged once).
class FontSet {
public:
    // `setting`: a font file chosen by the player, or "" for the search.
    explicit FontSet(const std::string& setting = "");
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool available() const { return !file_.empty(); }
    const std::string& file() const { return file_; }
    // The font at a pixel size (clamped to 4..512); nullptr without a font.
    TTF_Font* At(int pixelSize);

private:
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace platform
