#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"

namespace core {
class LevelRow;
}
namespace engine {
class Object;
}

namespace shell {

// One stage of the stage list: its number as one, two or three digit pictures (grey ones and
// a lock mark while the stage is locked), and a button reporting taps to `onClick`.
class LevelItem : public engine::Component {
public:
    static constexpr const char* kLevelPath = "Texture2D/LevelPanel/Level_";

    engine::Ref<engine::Object> lockObject;
    engine::Ref<engine::Image> levelSingle;
    engine::Ref<engine::Image> levelDualLeft;
    engine::Ref<engine::Image> levelDualRight;
    engine::Ref<engine::Image> levelFloatLeft;
    engine::Ref<engine::Image> levelFloatCenter;
    engine::Ref<engine::Image> levelFloatRight;
    std::string levelPath = kLevelPath;
    bool IsLocked = false;
    std::function<void(LevelItem*)> onClick;

    void Awake() override;

    const core::LevelRow* Data() const { return data_; }
    // Sets the row and shows its number in digit pictures.
    void SetData(const core::LevelRow* row);
    // Shows the lock mark while the stage is locked.
    void Refresh();

    // The picture path of a digit, grey for a locked stage.
    static std::string DigitPath(const std::string& levelPath, int digit, bool locked);

private:
    void Clicked();
    void ShowDigit(engine::Image* image, int digit) const;
    const core::LevelRow* data_ = nullptr;
    bool clickBound_ = false;
};

}  // namespace shell
