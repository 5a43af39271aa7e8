#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace shell {

// Counts the stage list's built pages: the active children of its content.
class ScrollView : public engine::Component {
public:
    static int activeCount;
    engine::Ref<engine::Object> contentTFM;

    void ScrollViewInit();
    // The index-th active child of the content (`parent` is not used), or nullptr.
    engine::Object* GetActiveChild(engine::Object* parent, int index) const;
};

}  // namespace shell
