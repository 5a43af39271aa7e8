/*
 * Moves the clouds out and back for ever: PiaoDong and Chongzhi each start the x tweens and then
 * schedule the other by name. Start must record the home positions first, since Chongzhi returns
 * to them.
 */
#include "shell/widgets/cloud_ui.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"

namespace shell {

CloudUI::CloudUI() : CloudVector(kClouds) {
    // Invoke finds the methods by these strings, so they must match the names used in the calls
    // below.
    RegisterMethod("Chongzhi", &CloudUI::Chongzhi);
    RegisterMethod("PiaoDong", &CloudUI::PiaoDong);
}

void CloudUI::Start() {
    // A wrong count only warns; the loops stay within both lists, so surplus clouds stand still.
    if (Cloud.size() != kClouds)
        engine::log::Warn("CloudUI on '{}': {} clouds set, five expected", name(), Cloud.size());
    for (size_t i = 0; i < Cloud.size() && i < CloudVector.size(); ++i)
        if (engine::Object* cloud = Cloud[i].get())
            CloudVector[i] = cloud->transform().localPosition();
    PiaoDong();
}

void CloudUI::PiaoDong() {
    size_t n = std::min<size_t>(Cloud.size(), kClouds);
    for (size_t i = 0; i < n; ++i)
        if (engine::Object* cloud = Cloud[i].get())
            engine::tween::LocalMoveX(cloud, kOutX[i], kDriftSeconds);
    Invoke("Chongzhi", kTurnSeconds);
}

void CloudUI::Chongzhi() {
    size_t n = std::min(Cloud.size(), CloudVector.size());
    for (size_t i = 0; i < n; ++i)
        if (engine::Object* cloud = Cloud[i].get())
            engine::tween::LocalMoveX(cloud, CloudVector[i].x, kDriftSeconds);
    Invoke("PiaoDong", kTurnSeconds);
}

}  // namespace shell
