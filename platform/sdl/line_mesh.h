#pragma once

#include <SDL.h>

#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/screen_mapping.h"

namespace platform {

// Triangles for a line item on a target: a strip along its points whose width goes from
// `width` to `endWidth` and colour from `color` to `endColor` over the line's length, with
// mitred joins (limited at sharp turns). Empty for fewer than two distinct points.
struct LineMesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

LineMesh BuildLineMesh(const engine::DrawItem& line, const ScreenMapping& mapping);

SDL_Color ToSdlColor(const engine::Color& c);

}  // namespace platform
