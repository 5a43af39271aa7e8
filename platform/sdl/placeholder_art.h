#pragma once

#include <SDL.h>

#include "engine/sprite.h"

namespace platform {

class FontSet;

// Paints a placeholder sprite at a pixel size: its shape (rounded, circle or rect) filled with
// its colour and edged a shade darker, and unless `withLabel` is false its label centred in a
// colour that reads on the fill. The caller owns the surface; nullptr when it could not be made.
SDL_Surface* PaintPlaceholder(const engine::Sprite& sprite, int width, int height, FontSet& fonts,
                              bool withLabel = true);

}  // namespace platform
