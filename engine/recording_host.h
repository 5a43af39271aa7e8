#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"

namespace engine {

// One call the game made on the host.
struct HostCall {
    enum class Kind { Instance, Static };
    Kind kind = Kind::Instance;
    std::string className;  // empty for instance calls
    std::string method;
    std::vector<std::string> args;  // as text
};

// A host for tests: writes down every call and answers from a table the test fills.
class RecordingHost : public Host {
public:
    HostResult CallInstance(const std::string& method, const std::vector<HostArg>& args) override;
    HostResult CallStatic(const std::string& className, const std::string& method,
                          const std::vector<HostArg>& args) override;

    // What calls of `method` (instance or static) return; unknown methods return nothing.
    void Answer(const std::string& method, HostValue value);
    // Makes calls of `method` fail with that error, until the next Answer for it.
    void Fail(const std::string& method, std::string error);

    std::vector<HostCall> Calls() const;
    std::vector<HostCall> CallsTo(std::string_view method) const;
    // Forgets the calls made; the answer table stays.
    void Clear();

    // Sends a message to the game as the host would.
    void Send(std::string objectName, std::string method, std::string text);

private:
    HostResult Record(HostCall call);

    mutable std::mutex mutex_;
    std::vector<HostCall> calls_;
    std::map<std::string, HostValue, std::less<>> answers_;
    std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace engine
