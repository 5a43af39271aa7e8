#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

namespace shell {

// Five clouds that drift out to fixed x positions and back, turning every 3 s while each drift
// takes 5 s, so after the first turn they never quite reach either end.
class CloudUI : public engine::Component {
public:
    static constexpr int kClouds = 5;
    static constexpr float kDriftSeconds = 5;
    static constexpr float kTurnSeconds = 3;
    static constexpr float kOutX[kClouds] = {230, 500, -350, -515, -330};

    std::vector<engine::Ref<engine::Object>> Cloud;  // scene: exactly five
    std::vector<engine::Vec3> CloudVector;           // their local positions when it starts

    CloudUI();

    void Start() override;

private:
    void PiaoDong();  // drift out
    void Chongzhi();  // drift back
};

}  // namespace shell
