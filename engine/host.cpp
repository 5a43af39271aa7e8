/*
 * Carries calls from the game to the attached host, and messages from the host back to the engine.
 * Both call methods go through Guarded, which turns a missing host or a thrown exception into a
 * failed HostResult, so callers check ok instead of catching. Deliver uses no bridge state: it
 * hands the message to the Engine singleton.
 */
#include "engine/host.h"

#include <exception>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

std::string ToText(const HostArg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
    return std::get<std::string>(arg);
}

std::string ToText(const HostValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

HostBridge::HostBridge() = default;
HostBridge::~HostBridge() = default;

void HostBridge::Attach(std::unique_ptr<Host> host) {
    // Attaching over an earlier host destroys it, so pointers taken from host() before this must
    // be dropped.
    host_ = std::move(host);
}

void HostBridge::Detach() {
    host_.reset();
}

namespace {
template <class Call>
HostResult Guarded(Host* host, const std::string& what, Call&& call) {
    // Returns before the warning below, so running without a host stays out of the log.
    if (!host) return HostResult::Failed("no host attached");
    HostResult result;
    try {
        result = call(*host);
    } catch (const std::exception& e) {
        result = HostResult::Failed(e.what());
    } catch (...) {
        result = HostResult::Failed("unknown exception");
    }
    if (!result.ok) log::Warn("host call {} failed: {}", what, result.error);
    return result;
}
}  // namespace

HostResult HostBridge::CallInstance(const std::string& method, const std::vector<HostArg>& args) {
    return Guarded(host_.get(), method, [&](Host& h) { return h.CallInstance(method, args); });
}

HostResult HostBridge::CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<HostArg>& args) {
    return Guarded(host_.get(), className + "." + method,
                   [&](Host& h) { return h.CallStatic(className, method, args); });
}

void HostBridge::Deliver(std::string objectName, std::string method, std::string text) {
    Engine::Get().PostMessage(std::move(objectName), std::move(method), std::move(text));
}

}  // namespace engine
