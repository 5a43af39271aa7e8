/*
 * Checks the bridge that carries calls from the game to its host and messages back. Calls go
 * through the bridge to an attached host and return a result with a success flag, a value and an
 * error text; a missing host or one that throws must become a failed result. Messages are
 * addressed by object and method name, may be sent from another thread, and wait for the next
 * frame before the component hears them.
 */
#include <stdexcept>
#include <thread>

#include "engine/host.h"
#include "engine/recording_host.h"
#include "engine_fixture.h"

using engine::HostCall;
using engine::HostResult;
using engine::HostValue;
using engine::Object;

class HostTest : public EngineTest {
protected:
    engine::HostBridge& bridge() { return eng().host(); }
    engine::RecordingHost& AttachRecording() {
        auto host = std::make_unique<engine::RecordingHost>();
        // Taken before the move, which leaves the pointer empty. The bridge owns the host from
        // then on, so the returned reference holds only while that host stays attached.
        auto& ref = *host;
        bridge().Attach(std::move(host));
        return ref;
    }
};

TEST_F(HostTest, RecordingHostAnswersFromItsTableAndRecordsEveryCall) {
    auto& host = AttachRecording();
    EXPECT_EQ(bridge().host(), &host);
    host.Answer("isOpenBox", true);
    host.Answer("getChannel", std::string("store"));
    host.Fail("showBanner", "no network");

    struct Case {
        const char* method;
        bool ok;
        HostValue value;
    };
    const Case cases[] = {
        {"isOpenBox", true, true},
        {"getChannel", true, std::string("store")},
        {"neverAnswered", true, std::monostate{}},
        {"showBanner", false, std::monostate{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        HostResult r = bridge().CallInstance(c.method);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.value, c.value);
        // The error text is filled exactly when the call failed.
        EXPECT_EQ(r.error.empty(), c.ok);
    }

    engine::log::Capture capture;
    // Failures are looked up by method name alone: the one prepared for showBanner meets a static
    // call on a class as well as the instance call in the loop.
    HostResult failed = bridge().CallStatic("com.game.Ads", "showBanner", {3, std::string("top")});
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "no network");
    EXPECT_TRUE(capture.Contains("no network"));

    ASSERT_EQ(host.CallsTo("showBanner").size(), 2u);
    HostCall last = host.CallsTo("showBanner")[1];
    EXPECT_EQ(last.kind, HostCall::Kind::Static);
    EXPECT_EQ(last.className, "com.game.Ads");
    // Arguments are recorded as text, so the number 3 is compared as "3".
    EXPECT_EQ(last.args, (std::vector<std::string>{"3", "top"}));
    // Four instance calls from the loop and one static call.
    EXPECT_EQ(host.Calls().size(), 5u);

    host.Answer("showBanner", std::monostate{});  // an answer lifts the failure
    EXPECT_TRUE(bridge().CallInstance("showBanner").ok);
    host.Clear();
    EXPECT_TRUE(host.Calls().empty());
    // Clear empties the list of calls but keeps the prepared answers.
    EXPECT_EQ(bridge().CallInstance("isOpenBox").value, HostValue(true));
}

TEST_F(HostTest, CallsWithoutAHostOrToAThrowingHostFailWithoutThrowing) {
    struct ThrowingHost : engine::Host {
        HostResult CallInstance(const std::string&, const std::vector<engine::HostArg>&) override {
            throw std::runtime_error("activity gone");
        }
        HostResult CallStatic(const std::string&, const std::string&,
                              const std::vector<engine::HostArg>&) override {
            // An int has no message to pass on, so the bridge must catch more than std::exception
            // and supply a text itself; the test asks only that it is not empty.
            throw 42;
        }
    };
    EXPECT_EQ(bridge().host(), nullptr);
    EXPECT_FALSE(bridge().CallInstance("isOpenBox").ok);

    bridge().Attach(std::make_unique<ThrowingHost>());
    // Begins after the call without a host, so the two warnings counted are those of the two
    // throws.
    engine::log::Capture capture;
    HostResult a = bridge().CallInstance("isOpenBox");
    HostResult b = bridge().CallStatic("Ads", "show");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.error, "activity gone");
    EXPECT_FALSE(b.ok);
    EXPECT_FALSE(b.error.empty());
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);

    bridge().Detach();
    EXPECT_EQ(bridge().host(), nullptr);
}

namespace {
struct SdkReceiver : engine::Component {
    std::vector<std::string> received;
    // Registering in the constructor makes the message known as soon as the component exists.
    SdkReceiver() { RegisterMessage("AndroidSdkResult", &SdkReceiver::OnResult); }
    void OnResult(const std::string& text) { received.push_back(text); }
};
}  // namespace

TEST_F(HostTest, MessageReachesTheRegisteredReceiverOnTheNextFrame) {
    auto* receiver = Object::Create("SDK")->AddComponent<SdkReceiver>();
    auto& host = AttachRecording();
    host.Send("SDK", "AndroidSdkResult", R"({"type":"REWARD_VIDEO","code":200})");
    std::thread([] {
        engine::HostBridge::Deliver("SDK", "AndroidSdkResult", "from a thread");
    }).join();
    EXPECT_TRUE(receiver->received.empty());
    Frames(1);
    EXPECT_EQ(receiver->received,
              (std::vector<std::string>{R"({"type":"REWARD_VIDEO","code":200})", "from a thread"}));
    Frames(1);
    // A delivered message leaves the queue, so a further frame does not repeat it.
    EXPECT_EQ(receiver->received.size(), 2u);
}
