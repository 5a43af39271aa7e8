#pragma once

namespace engine {
// Pointer, touches, keys, accelerometer and text. (Stand-in until input lands.)
class Input {
public:
    void BeginFrame() {}
    void EndFrame() {}
};
}  // namespace engine
