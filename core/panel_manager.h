#pragma once

#include "engine/component.h"

namespace core {

// Preloads or shows adverts each time its object is enabled, by the object's name.
class PanelManager : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace core
