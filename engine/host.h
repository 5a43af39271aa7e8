#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// What a host call gives back: nothing, a flag or a text.
using HostValue = std::variant<std::monostate, bool, std::string>;
using HostArg = std::variant<int, std::string>;

struct HostResult {
    bool ok = true;
    HostValue value;
    std::string error;  // why the call failed, when !ok

    static HostResult Ok(HostValue value = {}) { return {true, std::move(value), {}}; }
    static HostResult Failed(std::string error) { return {false, {}, std::move(error)}; }
};

std::string ToText(const HostArg& arg);
std::string ToText(const HostValue& value);  // "" for nothing, "true"/"false" for a flag

// The native activity the game runs in (adverts, store pages, box switch). Implementations
// report failures through HostResult rather than by throwing.
class Host {
public:
    virtual ~Host() = default;
    // A method of the host activity object.
    virtual HostResult CallInstance(const std::string& method,
                                    const std::vector<HostArg>& args) = 0;
    // A static method of a host class.
    virtual HostResult CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<HostArg>& args) = 0;
};

// The engine's link to the host. Without a host attached the game behaves as on a phone that
// has none. Messages from the host come back through Deliver.
class HostBridge {
public:
    HostBridge();
    ~HostBridge();
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    void Attach(std::unique_ptr<Host> host);
    void Detach();
    Host* host() const { return host_.get(); }

    // Calls the attached host; ok=false (and a log line for a failure of the host itself) when
    // no host is attached, the call fails or the host throws.
    HostResult CallInstance(const std::string& method, const std::vector<HostArg>& args = {});
    HostResult CallStatic(const std::string& className, const std::string& method,
                          const std::vector<HostArg>& args = {});

    // Hands a message from the host to the main loop; safe from any thread. It reaches the
    // receivers registered under `method` on the named active object at the start of the next
    // frame.
    static void Deliver(std::string objectName, std::string method, std::string text);

private:
    std::unique_ptr<Host> host_;
};

}  // namespace engine
