#pragma once

#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

// A picture by resource path. Where no picture file exists the sprite is a placeholder that a
// backend draws as a rounded shape in `color` with `label` on it.
struct Sprite {
    std::string path;  // resource path without extension, e.g. "Stage4/ya"
    std::string name;  // last part of the path
    std::string file;  // full file path of the picture; empty for a placeholder
    int width = 100;   // pixels
    int height = 100;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    bool placeholder = true;
    Color color{0.8f, 0.8f, 0.8f, 1};
    std::string label;              // short Chinese label shown on a placeholder
    std::string shape = "rounded";  // rounded, circle, rect
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
