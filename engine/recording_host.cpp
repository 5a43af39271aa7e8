/*
 * Records calls to the host and replies with results prepared by method name. Instance and static
 * calls both end in Record, which notes the call and picks the reply that Answer or Fail has set.
 * One mutex guards the calls and the replies, so they can be used from several threads. Send goes
 * the other way and hands a message to HostBridge.
 */
#include "engine/recording_host.h"

namespace engine {

namespace {
std::vector<std::string> ArgsAsText(const std::vector<HostArg>& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const HostArg& a : args) out.push_back(ToText(a));
    return out;
}
}  // namespace

HostResult RecordingHost::CallInstance(const std::string& method,
                                       const std::vector<HostArg>& args) {
    return Record({HostCall::Kind::Instance, {}, method, ArgsAsText(args)});
}

HostResult RecordingHost::CallStatic(const std::string& className, const std::string& method,
                                     const std::vector<HostArg>& args) {
    return Record({HostCall::Kind::Static, className, method, ArgsAsText(args)});
}

HostResult RecordingHost::Record(HostCall call) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied because `call` is moved from before the lookups.
    std::string method = call.method;
    calls_.push_back(std::move(call));
    HostResult result;
    // A failure wins over an answer, and with neither the default result is returned. The class
    // name plays no part in the lookup.
    if (auto f = failures_.find(method); f != failures_.end()) {
        result.ok = false;
        result.error = f->second;
    } else if (auto a = answers_.find(method); a != answers_.end()) {
        result.value = a->second;
    }
    return result;
}

void RecordingHost::Answer(const std::string& method, HostValue value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An earlier failure would otherwise hide the new answer.
    failures_.erase(method);
    answers_[method] = std::move(value);
}

void RecordingHost::Fail(const std::string& method, std::string error) {
    std::lock_guard<std::mutex> lock(mutex_);
    failures_[method] = std::move(error);
}

std::vector<HostCall> RecordingHost::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is made under the lock, so the caller can walk it while new calls are recorded.
    return calls_;
}

std::vector<HostCall> RecordingHost::CallsTo(std::string_view method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HostCall> out;
    for (const HostCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void RecordingHost::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Prepared answers and failures stay in force.
    calls_.clear();
}

void RecordingHost::Send(std::string objectName, std::string method, std::string text) {
    HostBridge::Deliver(std::move(objectName), std::move(method), std::move(text));
}

}  // namespace engine
