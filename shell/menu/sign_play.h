#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace engine {
class Object;
}

namespace shell {

// The daily sign-in pop-up: one sign-in per calendar day, a streak of up to seven consecutive
// days, hint keys by the streak day reached, and a short message after each day button.
class SignPlay : public engine::Component {
public:
    static constexpr int kWeek = 7;
    static constexpr std::array<int, kWeek> kRewards = {1, 1, 2, 2, 3, 4, 5};
    static constexpr std::string_view kSignedText = "签到成功！恭喜获得提示小钥匙";
    static constexpr std::string_view kAlreadyText = "今日已签到！";

    std::vector<engine::Ref<engine::Object>> gouzis;   // tick of streak day k + 1
    std::vector<engine::Ref<engine::Object>> gouzis2;  // cover of streak day k + 1
    engine::Ref<engine::Object> tanchuang;             // the message pop-up
    engine::Ref<engine::Text> text;                    // the message
    std::string nowTime;                               // today, taken when it first runs

    void Start() override;

    // Day buttons, with the 0-based streak day they stand for.
    void Onclick(int day);
    // Checks the streak against today and shows the days signed.
    void Panding();
    void tanchuangClose();

    // Whether a sign-in today continues a streak whose last sign-in was `stored`: the next day
    // of the month, the 1st after any day of the month before, or 1 January after any day of
    // the December before. A stored day that does not read as a date breaks the streak.
    static bool StreakGoesOn(std::string_view stored, std::string_view today);

private:
    static void StoreSignDay(int value);
};

}  // namespace shell
