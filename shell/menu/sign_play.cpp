/*
 * Runs the daily sign-in: Start takes today's stamp, Panding corrects the stored streak and shows
 * the day marks, and Onclick records a sign-in, adds keys and opens the message before calling
 * Panding again. The streak lives in UserData's signDay and timeSign, with copies in Prefs.
 * signDay counts the days signed, so it is also the 0-based index of the next button that can
 * sign. nowTime has to be set before Panding, which compares it with timeSign.
 */
#include "shell/menu/sign_play.h"

#include "core/audio_manager.h"
#include "core/saturating.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/tween.h"
#include "shell/base/day_stamp.h"

namespace shell {

namespace {
engine::Prefs& Store() {
    return engine::Engine::Get().prefs();
}
}  // namespace

void SignPlay::Start() {
    nowTime = TodayStamp();
    Panding();
}

// Two equal days give false as well, so Panding rules out a sign-in made today before it asks.
bool SignPlay::StreakGoesOn(std::string_view stored, std::string_view today) {
    std::optional<DayStamp> last = DayStamp::Parse(stored);
    std::optional<DayStamp> now = DayStamp::Parse(today);
    if (!last || !now) {
        engine::log::Warn("sign-in: the stored day '{}' is not a date; the streak starts again",
                          stored);
        return false;
    }
    if (now->year == last->year) {
        if (now->month == last->month) return now->day == last->day + 1;
        return now->month == last->month + 1 && now->day == 1;
    }
    return now->year == last->year + 1 && last->month == 12 && now->month == 1 && now->day == 1;
}

// Changes the value in memory and in the store together, so the two cannot drift apart.
void SignPlay::StoreSignDay(int value) {
    core::UserData::Instance().signDay = value;
    Store().SetInt(core::UserPrefKey::Get(core::UserPrefKey::SignDay), value);
    Store().RequestSave();  // with the day and the keys written in the same frame
}

void SignPlay::Panding() {
    core::UserData& user = core::UserData::Instance();
    // An empty timeSign means no sign-in yet, so there is no streak to check.
    if (!user.timeSign.empty() && user.timeSign != nowTime && !StreakGoesOn(user.timeSign, nowTime))
        StoreSignDay(0);
    // A negative count would match no day button, and no sign-in could follow.
    if (user.signDay < 0) {
        engine::log::Warn("sign-in: stored streak {} is below zero; it starts again", user.signDay);
        StoreSignDay(0);
    }
    // A full week starts again with the next day's sign-in; until then its seven days show signed.
    if (user.signDay > kWeek - 1 && user.timeSign != nowTime) StoreSignDay(0);

    // With signDay 2, ticks 0 and 1 show and covers 0 to 2 are lifted, which leaves the next day
    // to sign uncovered.
    for (size_t k = 0; k < gouzis.size(); ++k) {
        int day = static_cast<int>(k);
        if (day < user.signDay)
            if (engine::Object* tick = gouzis[k].get()) tick->SetActive(true);
        if (day <= user.signDay && k < gouzis2.size())
            if (engine::Object* cover = gouzis2[k].get()) cover->SetActive(false);
    }
}

void SignPlay::Onclick(int day) {
    core::AudioManager::PlaySound("click");
    core::UserData& user = core::UserData::Instance();
    // Other buttons only click and refresh. Signing moves signDay on by one, so the "already
    // signed" message comes from the following day's button, not from the one just pressed.
    if (day == user.signDay) {
        std::string_view message;
        std::string_view sound;
        if (user.timeSign != nowTime) {
            user.timeSign = nowTime;
            user.SaveData();
            Store().SetString(core::UserPrefKey::Get(core::UserPrefKey::TimeSign), user.timeSign);
            StoreSignDay(user.signDay + 1);
            // Read after the increment: pressing day 2 makes signDay 3, which pays kRewards[2], 2
            // keys. The range test below keeps the index inside the table.
            int reached = user.signDay;
            if (reached >= 1 && reached <= kWeek)
                user.keyNumber = core::SaturatingAdd(user.keyNumber, kRewards[reached - 1]);
            Store().SetInt(core::UserPrefKey::Get(core::UserPrefKey::KeyNumber), user.keyNumber);
            message = kSignedText;
            sound = "pass";
        } else {
            message = kAlreadyText;
            sound = "fail";
        }
        core::AudioManager::PlaySound(sound);
        if (engine::Text* t = text.get()) t->text = std::string(message);
        if (engine::Object* popup = tanchuang.get()) {
            // Set before the pop-up shows, so that it grows from half size to full in 0.2 s.
            popup->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
            popup->SetActive(true);
            engine::tween::Scale(popup, 1.0f, 0.2f);
        }
    }
    Panding();
}

void SignPlay::tanchuangClose() {
    core::AudioManager::PlaySound("click");
    if (engine::Object* popup = tanchuang.get()) popup->SetActive(false);
}

}  // namespace shell
