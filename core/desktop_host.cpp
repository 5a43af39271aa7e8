/*
 * Answers host calls on the desktop by logging them and acting on a few known method names. A
 * reward request only stores a due time in pending_; Tick, driven from SDK::Update, later turns
 * due times into messages for the SDK object. The result therefore arrives through the same
 * AndroidSdkResult path as a host's own message, never inside the call that asked for it.
 */
#include "core/desktop_host.h"

#include <algorithm>
#include <variant>

#include "core/sdk.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

namespace {

std::string Describe(const std::vector<engine::HostArg>& args) {
    std::string out;
    for (const engine::HostArg& arg : args) {
        if (!out.empty()) out += ", ";
        // An argument that is not an int is read as a string, so the arguments 3 and x are logged
        // as 3, "x".
        if (const int* i = std::get_if<int>(&arg)) {
            out += std::to_string(*i);
        } else {
            out += "\"" + std::get<std::string>(arg) + "\"";
        }
    }
    return out;
}

engine::HostResult Done(engine::HostValue value = {}) {
    return {true, std::move(value), {}};
}

}  // namespace

engine::HostResult DesktopHost::CallInstance(const std::string& method,
                                             const std::vector<engine::HostArg>& args) {
    engine::log::Info("desktop host: {}({})", method, Describe(args));
    if (method == "isOpenBox") return Done(true);
    if (method == "showRewardVideo") {
        pending_.push_back(engine::GetTime().unscaledTime + kRewardDelay);
    } else if (method == "logout") {
        engine::Engine::Get().RequestQuit();
    }
    // Unknown methods also succeed, with a default value, so callers see no failure.
    return Done();
}

engine::HostResult DesktopHost::CallStatic(const std::string& className, const std::string& method,
                                           const std::vector<engine::HostArg>& args) {
    engine::log::Info("desktop host: {}.{}({})", className, method, Describe(args));
    if (method == "GetBiaoQian") return Done(std::string());
    return Done();
}

void DesktopHost::Tick() {
    double now = engine::GetTime().unscaledTime;
    // Moves times still ahead to the front and due ones to the back. The small tolerance lets a
    // result due at 2.0 go out when the clock reads 1.9999999999.
    auto due = std::partition(pending_.begin(), pending_.end(),
                              [now](double at) { return at > now + 1e-9; });
    size_t count = static_cast<size_t>(pending_.end() - due);
    // Due entries are removed before delivery, so a new request made while a message is handled
    // can extend pending_ without disturbing the loop, which uses only the count.
    pending_.erase(due, pending_.end());
    for (size_t i = 0; i < count; ++i) {
        SDK* target = SDK::sdk.get();
        if (!target || !target->gameObject()) {
            engine::log::Warn("desktop host: no SDK object to send the video result to");
            // The result is dropped, not kept for a later frame.
            continue;
        }
        engine::Engine::Get().host().Deliver(target->gameObject()->name(), "AndroidSdkResult",
                                             kRewardMessage);
    }
}

}  // namespace core
