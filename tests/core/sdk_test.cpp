/*
 * Drives the SDK component from both sides of the host boundary: messages sent in by a host must
 * change the key count, and calls made by the game must reach the host with the right method and
 * arguments. The fixture attaches a recording host before it creates the component, then counts
 * refreshes through the static onKeysChanged callback. Incoming messages take effect after a frame
 * has run, so tests step frames between sending and checking, while outgoing calls are checked at
 * once. Key counts are read from UserData and, where saving matters, from the preference store as
 * well.
 */
#include "core/sdk.h"

#include <functional>
#include <limits>
#include <memory>

#include "core/desktop_host.h"
#include "core/panel_manager.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "core_fixture.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/recording_host.h"

using core::SDK;
using core::UserData;
using engine::HostCall;

namespace {

class SdkTest : public CoreTest {
protected:
    void SetUp() override {
        // The base must be set up first, since the lines below already use its engine.
        CoreTest::SetUp();
        auto recording = std::make_unique<engine::RecordingHost>();
        // Taken before the move: the engine owns the recorder afterwards, and this pointer only
        // observes it.
        host = recording.get();
        eng().host().Attach(std::move(recording));
        sdk = engine::Object::Create("SDK")->AddComponent<SDK>();
        // The callback is static and captures this fixture, so it would outlive the test. TearDown
        // clears it before the fixture is destroyed.
        SDK::onKeysChanged = [this] { ++refreshes; };
    }
    void TearDown() override {
        SDK::onKeysChanged = nullptr;
        CoreTest::TearDown();
    }
    // Reads the preference store rather than UserData, so a count that changed only in memory does
    // not pass for a saved one.
    int StoredKeys() {
        return prefs().GetInt(core::UserPrefKey::Get(core::UserPrefKey::KeyNumber));
    }

    engine::RecordingHost* host = nullptr;
    SDK* sdk = nullptr;
    int refreshes = 0;
};

}  // namespace

TEST_F(SdkTest, WakingKeepsTheObjectAndLoadsTheUserData) {
    EXPECT_EQ(SDK::sdk.get(), sdk);
    EXPECT_TRUE(UserData::Instance().userdataLoaded);
    // A store with no saved count starts the player at 10 keys, the base for the numbers in the
    // tests below.
    EXPECT_EQ(UserData::Instance().keyNumber, 10);
    EXPECT_TRUE(sdk->gameObject()->scene()->persistent());
}

TEST_F(SdkTest, OnlyASuccessfulVideoOrInterstitialEarnsAKey) {
    struct Case {
        const char* message;
        int keys;
    };
    // A key needs all three fields with the exact JSON type and value: code as the integer 200,
    // not "200" or 200.0, and return_str as the string "1", not the number. Field order and
    // additional fields do not matter. An array around a good message, a missing closing brace,
    // empty input and invalid UTF-8 earn nothing.
    const Case cases[] = {
        {R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})", 1},
        {R"({"type":"INTERSTITIAL","code":200,"return_str":"1"})", 1},
        {R"({"return_str":"1","extra":[1,2],"code":200,"type":"REWARD_VIDEO"})", 1},
        {R"({"type":"REWARD_VIDEO","code":500,"return_str":"1"})", 0},
        {R"({"type":"REWARD_VIDEO","code":200,"return_str":"0"})", 0},
        {R"({"type":"BANNER","code":200,"return_str":"1"})", 0},
        {R"({"type":"REWARD_VIDEO","code":"200","return_str":"1"})", 0},
        {R"({"type":"REWARD_VIDEO","code":200.0,"return_str":"1"})", 0},
        {R"({"type":"REWARD_VIDEO","code":200,"return_str":1})", 0},
        {R"({"type":"REWARD_VIDEO","code":200})", 0},
        {R"({"type":null,"code":200,"return_str":"1"})", 0},
        {R"([{"type":"REWARD_VIDEO","code":200,"return_str":"1"}])", 0},
        {R"({"type":"REWARD_VIDEO","code":200,"return_str":"1")", 0},
        {"", 0},
        {"\xFF\xFE", 0},
    };
    for (const Case& c : cases) {
        // Read anew for each case because the count carries over: the first three cases take it
        // from 10 to 13, and the rest must leave it there.
        int before = UserData::Instance().keyNumber;
        int refreshesBefore = refreshes;
        host->Send("SDK", "AndroidSdkResult", c.message);
        Frames(1);
        EXPECT_EQ(UserData::Instance().keyNumber, before + c.keys) << c.message;
        // The refresh must fire once for an earned key and not at all for a refused message.
        EXPECT_EQ(refreshes, refreshesBefore + c.keys) << c.message;
        if (c.keys) {
            EXPECT_EQ(StoredKeys(), before + c.keys) << c.message;
        }
    }
}

TEST_F(SdkTest, AKeyEarnedIsSavedForTheNextProcess) {
    host->Send("SDK", "AndroidSdkResult", R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})");
    Frames(1);
    // Drops the state held in memory, so the 11 found below (10 at the start plus the one earned)
    // can only come from the store.
    Restart();
    UserData::Instance().LoadData();
    EXPECT_EQ(UserData::Instance().keyNumber, 11);
}

TEST_F(SdkTest, EveryOperationCallsItsHostMethodWithItsArguments) {
    using Kind = HostCall::Kind;
    struct Case {
        std::function<void()> call;
        Kind kind;
        const char* method;
        std::vector<std::string> args;
    };
    // Integers reach the host as decimal text. Several operations share the static method GameAD
    // and differ only in the argument: PauseGame takes none itself but sends 4, while GameADshow
    // and GameADshowAddGold pass on the number they are given.
    const std::vector<Case> cases = {
        {[] { SDK::ShowBannerAD("BOTTOM"); }, Kind::Instance, "showBannerAD", {"BOTTOM"}},
        {[] { SDK::CloseBannerAD(); }, Kind::Instance, "closeBannerAD", {}},
        {[] { SDK::PreloadedBannerAD(); }, Kind::Instance, "preloadedBannerAD", {}},
        {[] { SDK::ShowInteractionAD(2, "插屏_结算"); },
         Kind::Instance,
         "showInteractionAD",
         {"2", "插屏_结算"}},
        {[] { SDK::ShowRewardVideo(1, "激励视频_金币激励"); },
         Kind::Instance,
         "showRewardVideo",
         {"1", "激励视频_金币激励"}},
        {[] { SDK::IsOpenBox(); }, Kind::Instance, "isOpenBox", {}},
        {[] { SDK::QuiteGame(); }, Kind::Instance, "logout", {}},
        {[] { SDK::GameADprestrain(8); }, Kind::Static, "GameADprestrain", {"8"}},
        {[] { SDK::GameADshow(3); }, Kind::Static, "GameAD", {"3"}},
        {[] { SDK::GameBannerADprestrain(); }, Kind::Static, "GameBannerADprestrain", {}},
        {[] { SDK::MoreGame(); }, Kind::Static, "MoreGame", {}},
        {[] { SDK::PauseGame(); }, Kind::Static, "GameAD", {"4"}},
        {[] { SDK::GameADshowAddGold(6); }, Kind::Static, "GameAD", {"6"}},
        {[] { SDK::GetBiaoQian(); }, Kind::Static, "GetBiaoQian", {}},
        {[] { SDK::FuHuo(); }, Kind::Static, "FuHuo", {}},
    };
    for (const Case& c : cases) {
        // Emptied before each operation, so the size check proves that it made one call and no
        // others.
        host->Clear();
        c.call();
        auto calls = host->Calls();
        // Must be an ASSERT: the lines below index the first call, which does not exist if the
        // operation reached no host.
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].kind, c.kind) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
        // The class name is compared for static calls only, where it selects the Java class to
        // call.
        if (c.kind == Kind::Static) {
            EXPECT_EQ(calls[0].className, SDK::kActivityClass);
        }
    }
}

TEST_F(SdkTest, AnswersAreReadAndFailuresGiveTheSafeResult) {
    EXPECT_FALSE(SDK::IsOpenBox());  // no answer set
    host->Answer("isOpenBox", true);
    host->Answer("GetBiaoQian", std::string("标签"));
    EXPECT_TRUE(SDK::IsOpenBox());
    EXPECT_EQ(SDK::GetBiaoQian(), "标签");

    engine::log::Capture capture;
    // Replaces the answer set above for the same method, so a failure must not fall back to the
    // earlier true or label.
    host->Fail("isOpenBox", "no such method");
    host->Fail("GetBiaoQian", "crashed");
    EXPECT_FALSE(SDK::IsOpenBox());
    EXPECT_EQ(SDK::GetBiaoQian(), "");
    EXPECT_TRUE(capture.Contains("no such method"));
    // A failing host call is logged, but at a level below Error.
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);

    // With no host attached the queries give the same false and empty string as a failed call. The
    // final ShowRewardVideo has no result to check; it only has to return.
    eng().host().Detach();
    EXPECT_FALSE(SDK::IsOpenBox());
    EXPECT_EQ(SDK::GetBiaoQian(), "");
    SDK::ShowRewardVideo(1, "激励视频_金币激励");
}

TEST_F(SdkTest, PanelManagerCallsByTheNameOfItsObject) {
    struct Case {
        const char* panel;
        std::vector<std::string> calls;  // method(args)
    };
    const std::vector<Case> cases = {
        {"MenuPanel", {"GameADprestrain(8)", "GameADprestrain(9)", "closeBannerAD()"}},
        {"StorePanel", {"GameADprestrain(2)"}},
        {"RankPanel", {"GameAD(1)"}},
        {"HeroPanel", {"GameBannerADprestrain()"}},
        {"GamePanel", {"GameADprestrain(3)", "GameADprestrain(4)", "GameADprestrain(7)"}},
        {"LevelEndPanel", {"GameAD(3)", "GameADprestrain(11)", "GameADprestrain(12)"}},
        {"EndlessEndPanel", {"GameAD(3)"}},
        {"AppleEndPanel", {"GameAD(3)"}},
        {"HunterEndPanel", {"GameAD(3)"}},
        {"PVPEndPanel", {"GameAD(3)"}},
        {"PausePanel", {}},
    };
    // Writes a call as method(first argument). A second argument would be dropped, which loses
    // nothing while the calls listed here take at most one.
    auto made = [&] {
        std::vector<std::string> out;
        for (const HostCall& c : host->Calls())
            out.push_back(c.method + "(" + (c.args.empty() ? "" : c.args[0]) + ")");
        return out;
    };
    for (const Case& c : cases) {
        host->Clear();
        engine::Object* panel = engine::Object::Create(c.panel);
        panel->AddComponent<core::PanelManager>();
        // No frame runs between AddComponent and this check, so the calls must be made as the
        // component is enabled.
        EXPECT_EQ(made(), c.calls) << c.panel;
        // Without this, the calls from AddComponent would still be in the list and the second
        // comparison would see them twice.
        host->Clear();
        panel->SetActive(false);
        panel->SetActive(true);  // every enable calls again
        EXPECT_EQ(made(), c.calls) << c.panel;
    }
}

TEST_F(SdkTest, DesktopHostOffersTheChooserAndRewardsAVideoOneSecondLater) {
    // Takes the place of the recording host, so from here on the log shows what was called and
    // `host` is not used again.
    eng().host().Attach(std::make_unique<core::DesktopHost>());
    engine::log::Capture capture;
    EXPECT_TRUE(SDK::IsOpenBox());
    SDK::ShowBannerAD("BOTTOM");
    SDK::ShowInteractionAD(2, "插屏_结算");
    EXPECT_TRUE(capture.Contains("showBannerAD"));
    EXPECT_TRUE(capture.Contains("showInteractionAD"));

    // The reward below still arrives with the time scale at 0, so its delay has to run on unscaled
    // time.
    eng().time().timeScale = 0;  // the hint dialog holds the game while the video plays
    SDK::ShowRewardVideo(1, "激励视频_金币激励");
    // Nothing may arrive by 0.9 s; the next step reaches 1.1 s, past the one-second mark. The
    // later two seconds show that the reward comes only once.
    Seconds(0.9);
    EXPECT_EQ(UserData::Instance().keyNumber, 10);
    Seconds(0.2);
    EXPECT_EQ(UserData::Instance().keyNumber, 11);
    EXPECT_EQ(refreshes, 1);
    Seconds(2);
    EXPECT_EQ(UserData::Instance().keyNumber, 11);
}

TEST_F(SdkTest, AKeyEarnedAtTheLargestCountKeepsItAndSavesNoNegativeCount) {
    // One more key would overflow the int. The count must stay at its maximum, and that value must
    // be what is stored, although it was set here without saving.
    UserData::Instance().keyNumber = std::numeric_limits<int>::max();
    host->Send("SDK", "AndroidSdkResult", R"({"type":"REWARD_VIDEO","code":200,"return_str":"1"})");
    Frames(1);
    EXPECT_EQ(UserData::Instance().keyNumber, std::numeric_limits<int>::max());
    EXPECT_EQ(StoredKeys(), std::numeric_limits<int>::max());
}
