#include "engine/render/sprite_animation.h"

#include <cmath>

namespace engine {

float SpriteAnimation::length() const {
    if (frames.empty() || !(framesPerSecond > 0)) return 0;
    return static_cast<float>(frames.size()) / framesPerSecond;
}

int SpriteAnimation::FrameIndexAt(double seconds) const {
    if (frames.empty()) return -1;
    if (!(framesPerSecond > 0)) return 0;
    // The small bias keeps a frame boundary reached by summed frame times on the later frame.
    double index = std::floor(seconds * framesPerSecond + 1e-4);
    int last = static_cast<int>(frames.size()) - 1;
    if (!(index > 0)) return 0;
    return index >= last ? last : static_cast<int>(index);
}

}  // namespace engine
