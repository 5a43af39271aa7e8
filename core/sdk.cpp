/*
 * Carries calls from the game to the host and results back. Outgoing calls funnel through one
 * helper that absorbs failures, so callers need no error handling. Results come in the other way,
 * as a JSON message to the live component, which checks it, adds a key to the user data, saves,
 * and then runs onKeysChanged. The component must have woken before desktop results can reach it,
 * since they are addressed through the static sdk reference.
 */
#include "core/sdk.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "core/desktop_host.h"
#include "core/saturating.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

engine::Ref<SDK> SDK::sdk;
std::function<void()> SDK::onKeysChanged;

namespace {

using Args = std::vector<engine::HostArg>;

// Selects the host entry point; Static calls also carry kActivityClass as the class name.
enum class CallKind { Instance, Static };

// Makes one host call; nothing without a host, and a failure (an error result or an exception
// from the host) is logged and read as nothing.
std::optional<engine::HostValue> Call(CallKind kind, const std::string& method, const Args& args) {
    // The host is looked up for each call, so nothing here holds a pointer to one that has since
    // been replaced.
    engine::Host* host = SDK::currActivity();
    if (!host) return std::nullopt;
    // Keeps host exceptions out of game code. The last handler takes those not derived from
    // std::exception, which offer no text to log.
    try {
        engine::HostResult result =
            kind == CallKind::Instance
                ? host->CallInstance(method, args)
                : host->CallStatic(std::string(SDK::kActivityClass), method, args);
        if (result.ok) return result.value;
        engine::log::Info("host call {} failed: {}", method, result.error);
    } catch (const std::exception& e) {
        engine::log::Info("host call {} failed: {}", method, e.what());
    } catch (...) {
        engine::log::Info("host call {} failed", method);
    }
    return std::nullopt;
}

// Drops the answer; methods whose answer matters use Call directly.
void CallInstance(const std::string& method, const Args& args = {}) {
    Call(CallKind::Instance, method, args);
}
void CallStatic(const std::string& method, const Args& args = {}) {
    Call(CallKind::Static, method, args);
}

// A message as it appears in the log: long ones are cut.
std::string Quoted(const std::string& text) {
    // The limit counts bytes: a text of 201 bytes is logged as its first 200 and "...".
    constexpr size_t kMax = 200;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

// All three values must match; a finished interstitial earns the same as a video.
bool Rewards(const std::string& type, const std::string& codeText, const std::string& outcome) {
    return (type == "REWARD_VIDEO" || type == "INTERSTITIAL") && codeText == "200" &&
           outcome == "1";
}

}  // namespace

SDK::SDK() {
    // Binds the message name to the method. DesktopHost::Tick delivers under this same name, so
    // the two must change together.
    RegisterMessage("AndroidSdkResult", &SDK::AndroidSdkResult);
}

void SDK::Awake() {
    // The object has to outlive scene changes, because host results are addressed to it and may
    // arrive after the scene that asked has gone.
    engine::DontDestroyOnLoad(gameObject());
    sdk = this;
    UserData::Instance().LoadData();
}

// The cast gives null both without a host and for a host of another type, so only the desktop one
// is ticked.
void SDK::Update() {
    // The desktop stand-in sends its delayed results from the game's own frame.
    if (auto* desktop = dynamic_cast<DesktopHost*>(currActivity())) desktop->Tick();
}

engine::Host* SDK::currActivity() {
    return engine::Engine::Get().host().host();
}

void SDK::AndroidSdkResult(const std::string& jsonStr) {
    // The last argument turns parse exceptions off; malformed text yields a discarded value,
    // tested next.
    nlohmann::json message = nlohmann::json::parse(jsonStr, nullptr, false);
    if (message.is_discarded() || !message.is_object()) {
        engine::log::Warn("AndroidSdkResult ignored: not a JSON object: {}", Quoted(jsonStr));
        return;
    }
    auto type = message.find("type");
    auto code = message.find("code");
    auto outcome = message.find("return_str");
    // Each iterator is compared with end() before it is dereferenced, so the order within each
    // pair matters. A code of 200.0 is a floating-point number and is refused, as is the text
    // "200".
    if (type == message.end() || !type->is_string() || code == message.end() ||
        !code->is_number_integer() || outcome == message.end() || !outcome->is_string()) {
        engine::log::Warn(
            "AndroidSdkResult ignored: needs \"type\" (text), \"code\" (integer) and "
            "\"return_str\" (text): {}",
            Quoted(jsonStr));
        return;
    }
    // Signed and unsigned values are read separately so that a code above the int64_t range keeps
    // its digits; 200 becomes "200" and -1 becomes "-1".
    std::string codeText = code->is_number_unsigned() ? std::to_string(code->get<uint64_t>())
                                                      : std::to_string(code->get<int64_t>());
    if (!Rewards(type->get<std::string>(), codeText, outcome->get<std::string>())) {
        engine::log::Info("AndroidSdkResult earns nothing: {}", Quoted(jsonStr));
        return;
    }

    UserData& user = UserData::Instance();
    user.LoadData();  // never save a key count over progress that was not read yet
    user.keyNumber = SaturatingAdd(user.keyNumber, 1);
    // Saved before the hook runs, so a listener that reads the count finds the new key already
    // stored.
    user.SaveData();
    // The hook may be unset, and calling an empty std::function throws.
    if (onKeysChanged) onKeysChanged();
}

void SDK::ShowBannerAD(const std::string& ADtext) {
    CallInstance("showBannerAD", {ADtext});
}
void SDK::CloseBannerAD() {
    CallInstance("closeBannerAD");
}
void SDK::PreloadedBannerAD() {
    CallInstance("preloadedBannerAD");
}
void SDK::ShowInteractionAD(int index, const std::string& str) {
    CallInstance("showInteractionAD", {index, str});
}
void SDK::ShowRewardVideo(int ADindex, const std::string& ADtext) {
    CallInstance("showRewardVideo", {ADindex, ADtext});
}

// The chooser is offered only on an explicit true; no host, a failed call and an answer of another
// type all give false.
bool SDK::IsOpenBox() {
    std::optional<engine::HostValue> answer = Call(CallKind::Instance, "isOpenBox", {});
    if (!answer) return false;
    if (const bool* open = std::get_if<bool>(&*answer)) return *open;
    engine::log::Info("host call isOpenBox answered no true or false; the chooser stays closed");
    return false;
}

void SDK::QuiteGame() {
    // On the desktop host this ends in the engine's quit request.
    CallInstance("logout");
}
void SDK::GameADprestrain(int ADindex) {
    CallStatic("GameADprestrain", {ADindex});
}
void SDK::GameADshow(int ADindex) {
    CallStatic("GameAD", {ADindex});
}
void SDK::GameBannerADprestrain() {
    CallStatic("GameBannerADprestrain");
}
void SDK::MoreGame() {
    CallStatic("MoreGame");
}
void SDK::PauseGame() {
    // Sends the same host call as GameADshow(4).
    CallStatic("GameAD", {4});
}
void SDK::GameADshowAddGold(int ADindex) {
    // Identical on the host side to GameADshow with the same number.
    CallStatic("GameAD", {ADindex});
}

std::string SDK::GetBiaoQian() {
    std::optional<engine::HostValue> answer = Call(CallKind::Static, "GetBiaoQian", {});
    if (!answer) return "";
    // An answer that is not text is treated like no answer, without a log line.
    if (const std::string* label = std::get_if<std::string>(&*answer)) return *label;
    return "";
}

void SDK::FuHuo() {
    CallStatic("FuHuo");
}

void SDK::ResetStatics() {
    sdk = nullptr;
}

}  // namespace core
