#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Host;
}

namespace core {

// The game's only door to the host activity: advert calls and the one question whether the
// mode chooser is offered, plus the host's result message. Without a host (a phone build
// without one, or the desktop's --no-host) every call returns at once: IsOpenBox false,
// GetBiaoQian empty. A failing host call is logged and ignored.
class SDK : public engine::Component {
public:
    // The live component, set when it wakes; the host addresses its messages to its object.
    static engine::Ref<SDK> sdk;
    // Class name used for the host's static calls.
    static constexpr std::string_view kActivityClass = "HostActivity";
    // Called after every key earned from a host result; the shell points it at the head-up
    // display's key count refresh (UIPlay.gamePanel->UpdataKeyNumber() while the play scene
    // is loaded). It is wiring, not state: process resets leave it.
    static std::function<void()> onKeysChanged;

    SDK();

    void Awake() override;
    void Update() override;

    // The host's result of a rewarded video or an interstitial, a JSON object of "type" (text),
    // "code" (integer) and "return_str" (text). Code 200 with "1" earns one key.
    void AndroidSdkResult(const std::string& jsonStr);

    // The running host activity, or nullptr without one.
    static engine::Host* currActivity();

    static void ShowBannerAD(const std::string& ADtext);
    static void CloseBannerAD();
    static void PreloadedBannerAD();
    static void ShowInteractionAD(int index, const std::string& str);
    static void ShowRewardVideo(int ADindex, const std::string& ADtext);
    static bool IsOpenBox();
    static void QuiteGame();
    static void GameADprestrain(int ADindex);
    static void GameADshow(int ADindex);
    static void GameBannerADprestrain();
    static void MoreGame();
    static void PauseGame();
    static void GameADshowAddGold(int ADindex);
    static std::string GetBiaoQian();
    static void FuHuo();

    // Forgets the live component, as a new process would.
    static void ResetStatics();
};

}  // namespace core
