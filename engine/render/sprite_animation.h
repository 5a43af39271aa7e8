#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace engine {

// A frame-by-frame animation: sprites shown one after another at a fixed rate.
struct SpriteAnimation {
    std::string name;
    std::vector<SpriteRef> frames;
    float framesPerSecond = 12;
    bool loop = true;

    // Seconds of one pass through the frames (0 without frames or with a rate of 0).
    float length() const;
    // The frame shown `seconds` into one pass: clamped to the first and last frame; -1 when
    // there are no frames.
    int FrameIndexAt(double seconds) const;
};

}  // namespace engine
