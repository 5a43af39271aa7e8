#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace shell {

// An endlessly scrolling background: every physics step its children move up by `speed` units
// a second; the topmost one, once above world y 20, goes below the lowest one (1 unit under
// it) and becomes the last of the row.
class Background : public engine::Component {
public:
    static constexpr float kRecycleY = 20;

    float speed = 0.1f;  // units per second
    std::vector<engine::Ref<engine::Object>> children;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace shell
