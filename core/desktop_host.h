#pragma once

#include <string>
#include <vector>

#include "engine/host.h"

namespace core {

// The desktop's stand-in for the phone's host activity. It offers the mode chooser, logs every
// call, and answers a rewarded-video request one second later (unscaled time) with a watched
// video; banners and interstitials are only logged. "logout" asks the app to close.
class DesktopHost : public engine::Host {
public:
    static constexpr double kRewardDelay = 1.0;
    static constexpr const char* kRewardMessage =
        R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})";

    engine::HostResult CallInstance(const std::string& method,
                                    const std::vector<engine::HostArg>& args) override;
    engine::HostResult CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<engine::HostArg>& args) override;

    // Sends the results that are due to the object carrying SDK; SDK calls it every frame.
    void Tick();
    size_t pendingResults() const { return pending_.size(); }

private:
    std::vector<double> pending_;  // unscaled times at which a reward result is due
};

}  // namespace core
