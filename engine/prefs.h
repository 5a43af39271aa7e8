#pragma once
namespace engine {
class Prefs {
public:
    void SaveOnQuit() {}
};
}  // namespace engine
