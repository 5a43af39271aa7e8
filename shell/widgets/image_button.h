#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"

namespace shell {

// Reports its index to `onclick` when its button is clicked. Nothing in the game sets onclick
// yet, so it has no effect of its own.
class ImageButton : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Image> img;
    std::function<void(int)> onclick;

    void Button_Click() {
        if (onclick) onclick(index);
    }
};

}  // namespace shell
