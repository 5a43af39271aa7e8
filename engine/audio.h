#pragma once
namespace engine {
class Audio {
public:
    void Update(double /*unscaledDt*/) {}
};
}  // namespace engine
