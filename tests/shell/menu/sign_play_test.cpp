/*
 * Tests the SignPlay component on a pop-up built by hand, without the menu around it. Open sets
 * the clock to a date and replaces the pop-up, and SignOn then presses the button that is due. The
 * pop-up is new on each visit while UserData carries over, and that is how a list of dates becomes
 * a streak. Results are read from UserData, the stored preferences, the recorded sounds and the
 * pop-up's own objects.
 */
#include <limits>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/core_fixture.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/recording_audio_output.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "shell/base/day_stamp.h"
#include "shell/menu/sign_play.h"

using core::UserData;
using core::UserPrefKey;
using engine::Object;
using shell::SignPlay;

namespace {

struct Day {
    int year, month, day;
};

// The sign-in pop-up on its own, opened afresh for every visit on a set clock.
class SignPlayTest : public CoreTest {
protected:
    // The audio manager and the loaded user data must exist before a pop-up is used, because a
    // press plays clips and changes the streak and the keys.
    void SetUp() override {
        CoreTest::SetUp();
        core::AudioManager::Create();
        UserData::Instance().LoadData();
        Frames(1);
    }

    // The clock is set first, so the component sees the right day from the start, and all its
    // references are filled before Frames(1) lets it run. The returned pointer is good only until
    // the next Open, which destroys this pop-up.
    SignPlay* Open(Day d) {
        eng().services().clock().SetFixedTime(d.year, d.month, d.day, 9);
        if (popup) engine::Destroy(popup);
        popup = Object::Create("SignPanel");
        auto* sign = popup->AddComponent<SignPlay>();
        for (int k = 0; k < SignPlay::kWeek; ++k) {
            Object* tick = Object::Create("Gou" + std::to_string(k), popup);
            // Ticks start hidden and covers start shown, so a later difference is the work of
            // SignPlay.
            tick->SetActive(false);
            sign->gouzis.emplace_back(tick);
            sign->gouzis2.emplace_back(Object::Create("Cover" + std::to_string(k), popup));
        }
        Object* message = Object::Create("Tanchuang", popup);
        message->SetActive(false);
        sign->tanchuang = message;
        sign->text = Object::CreateUI("Text", message)->AddComponent<engine::Text>();
        Frames(1);
        return sign;
    }
    // Opens the pop-up that day and presses the button of the next day to sign.
    SignPlay* SignOn(Day d) {
        SignPlay* sign = Open(d);
        // signDay is the number of days signed and also the zero-based index of the button due:
        // after two days it is 2, the third button. It is read after Open, so a change made while
        // opening counts.
        sign->Onclick(UserData::Instance().signDay);
        return sign;
    }
    // The fallback of -99 cannot be mistaken for a streak or key count these tests expect, so a
    // key that was never stored fails the check.
    int StoredInt(std::string_view name) { return prefs().GetInt(UserPrefKey::Get(name), -99); }
    engine::RecordingAudioOutput& rec() { return *eng().audio().recording(); }

    Object* popup = nullptr;
};

TEST_F(SignPlayTest, StreakAndKeysFollowTheCalendar) {
    // The rows fix the calendar rule. A 1st continues the streak from any day of the month before,
    // so 20 January then 1 February gives 2, while 31 January then 1 March gives 1. Days one and
    // two earn one key each and day three earns two, hence 4 for three days. A full week earns 18,
    // and the day after it starts again at one key, hence 19.
    struct Case {
        const char* what;
        std::vector<Day> days;
        int streak;
        int keys;  // earned over the days
    } cases[] = {
        {"first sign-in ever", {{2024, 3, 7}}, 1, 1},
        {"three days in a row", {{2024, 3, 7}, {2024, 3, 8}, {2024, 3, 9}}, 3, 1 + 1 + 2},
        {"a day skipped", {{2024, 3, 7}, {2024, 3, 8}, {2024, 3, 10}}, 1, 1 + 1 + 1},
        {"31st then 1st", {{2024, 1, 31}, {2024, 2, 1}}, 2, 2},
        {"20th then 1st", {{2024, 1, 20}, {2024, 2, 1}}, 2, 2},
        {"31st then 2nd", {{2024, 1, 31}, {2024, 2, 2}}, 1, 2},
        {"leap day", {{2024, 2, 28}, {2024, 2, 29}, {2024, 3, 1}}, 3, 4},
        {"1st of the month after next", {{2024, 1, 31}, {2024, 3, 1}}, 1, 2},
        {"New Year's Eve then New Year", {{2023, 12, 31}, {2024, 1, 1}}, 2, 2},
        {"any December day then New Year", {{2023, 12, 5}, {2024, 1, 1}}, 2, 2},
        {"New Year's Eve then 2 January", {{2023, 12, 31}, {2024, 1, 2}}, 1, 2},
        {"December a year earlier", {{2022, 12, 31}, {2024, 1, 1}}, 1, 2},
        {"a full week shows signed until the next day",
         {{2024, 3, 1},
          {2024, 3, 2},
          {2024, 3, 3},
          {2024, 3, 4},
          {2024, 3, 5},
          {2024, 3, 6},
          {2024, 3, 7}},
         7,
         18},
        {"the day after a full week",
         {{2024, 3, 1},
          {2024, 3, 2},
          {2024, 3, 3},
          {2024, 3, 4},
          {2024, 3, 5},
          {2024, 3, 6},
          {2024, 3, 7},
          {2024, 3, 8}},
         1,
         19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData& user = UserData::Instance();
        // An empty date and a zero streak restore the state before any sign-in. The key count is
        // not reset between rows, so the keys earned are taken as a difference from this starting
        // value.
        user.timeSign.clear();
        user.signDay = 0;
        int before = user.keyNumber;
        for (const Day& d : c.days) SignOn(d);
        EXPECT_EQ(user.signDay, c.streak);
        EXPECT_EQ(StoredInt(UserPrefKey::SignDay), c.streak);
        EXPECT_EQ(user.keyNumber - before, c.keys);
        EXPECT_EQ(StoredInt(UserPrefKey::KeyNumber), user.keyNumber);
        const Day& last = c.days.back();
        // The expected text comes from DayStamp itself, so this compares dates and not the format,
        // which the test with the killed app spells out.
        std::string stamp = shell::DayStamp{last.year, last.month, last.day}.ToString();
        EXPECT_EQ(prefs().GetString(UserPrefKey::Get(UserPrefKey::TimeSign)), stamp);
    }
}

TEST_F(SignPlayTest, SigningTwiceADayOrAnotherDaysButtonChangesNothing) {
    SignPlay* sign = SignOn({2024, 5, 1});
    UserData& user = UserData::Instance();
    ASSERT_EQ(user.signDay, 1);
    int keys = user.keyNumber;
    // Closes the message of the successful sign-in, so that the checks below can tell whether a
    // later press opens it again.
    sign->tanchuangClose();
    rec().Clear();

    sign->Onclick(3);  // not the next day: only a click
    EXPECT_EQ(rec().StartedCount("click"), 1);
    EXPECT_EQ(rec().StartedCount("fail"), 0);
    EXPECT_FALSE(sign->tanchuang->activeSelf());

    sign->Onclick(1);  // the next day's button, but today is signed already
    EXPECT_EQ(rec().StartedCount("fail"), 1);
    EXPECT_EQ(sign->text->text, "今日已签到！");
    EXPECT_TRUE(sign->tanchuang->activeSelf());
    EXPECT_EQ(user.signDay, 1);
    EXPECT_EQ(user.keyNumber, keys);

    // This builds a new pop-up, so the refusal must rest on the stored date and not on anything
    // the old pop-up remembered. The sign pointer is stale from here on.
    SignOn({2024, 5, 1});  // reopened the same day
    EXPECT_EQ(user.signDay, 1);
    EXPECT_EQ(user.keyNumber, keys);
}

TEST_F(SignPlayTest, ASignInShowsItsMessageWithPassAndMarksTheDays) {
    SignOn({2024, 5, 1});
    SignOn({2024, 5, 2});
    // Leaves only the third day's sounds to count, since the first two sign-ins are there to build
    // the streak.
    rec().Clear();
    SignPlay* sign = SignOn({2024, 5, 3});
    EXPECT_EQ(sign->text->text, "签到成功！恭喜获得提示小钥匙");
    EXPECT_EQ(rec().StartedCount("pass"), 1);
    // Read right after the press with no frame in between, so this is the scale the pop-in starts
    // from. Twenty frames later it has reached 1.
    EXPECT_EQ(sign->tanchuang->transform().localScale().x, 0.5f);
    Frames(20);
    EXPECT_FLOAT_EQ(sign->tanchuang->transform().localScale().x, 1.0f);
    for (int k = 0; k < SignPlay::kWeek; ++k) {
        SCOPED_TRACE(k);
        // Indexes are zero-based. After three sign-ins, 0 to 2 are ticked, 3 is due and so has
        // neither tick nor cover, and 4 to 6 stay covered.
        EXPECT_EQ(sign->gouzis[k]->activeSelf(), k < 3) << "ticks on the days signed";
        EXPECT_EQ(sign->gouzis2[k]->activeSelf(), k > 3) << "covers off up to the next day";
    }
    sign->tanchuangClose();
    EXPECT_FALSE(sign->tanchuang->activeSelf());
}

TEST_F(SignPlayTest, ADamagedStoredDayOrStreakStartsAFreshStreak) {
    // The texts have words, too few fields, a non-number, empty fields and a trailing comma. The
    // last is the sharpest: read as 1 May, it would be the day before the sign-in and carry the
    // streak from 4 to 5 instead of starting at 1.
    for (const char* stored : {"garbage", "2024,5", "2024,x,1", ",,", "2024,5,1,"}) {
        SCOPED_TRACE(stored);
        UserData& user = UserData::Instance();
        user.timeSign = stored;
        user.signDay = 4;
        // Created before SignOn, so it catches the message whether it is logged on opening or on
        // the press.
        engine::log::Capture capture;
        int keys = user.keyNumber;
        SignOn({2024, 5, 2});
        EXPECT_TRUE(capture.Contains("sign-in"));
        EXPECT_EQ(user.signDay, 1);
        EXPECT_EQ(user.keyNumber, keys + 1);
    }
    // The loop has left 2 May as a valid stored date, so 3 May follows on from it and only the
    // negative streak can cause the restart.
    UserData::Instance().signDay = -3;
    SignOn({2024, 5, 3});
    EXPECT_EQ(UserData::Instance().signDay, 1) << "a streak below zero starts again";
}

TEST_F(SignPlayTest, TheDayStreakAndKeysOfASignInSurviveAKilledApp) {
    SignOn({2024, 6, 10});
    SignOn({2024, 6, 11});
    Frames(1);
    Restart();  // killed: nothing is saved on the way out
    // The restart ends what SetUp prepared, so the audio manager and the user data have to be set
    // up again. The values checked next can then come only from storage.
    core::AudioManager::Create();
    UserData::Instance().LoadData();
    EXPECT_EQ(UserData::Instance().timeSign, "2024,6,11");
    EXPECT_EQ(UserData::Instance().signDay, 2);
    // Two sign-ins at one key each on top of a starting count of 10.
    EXPECT_EQ(UserData::Instance().keyNumber, 12);
    // The old pop-up went with the killed run. Clearing the pointer keeps Open from destroying an
    // object that no longer exists.
    popup = nullptr;
    SignOn({2024, 6, 12});
    EXPECT_EQ(UserData::Instance().signDay, 3);
}

TEST_F(SignPlayTest, ARewardAtTheLargestKeyCountKeepsIt) {
    // One more key would overflow a signed int, which is undefined in C++, so the count must stay
    // at the maximum both in memory and in storage.
    UserData::Instance().keyNumber = std::numeric_limits<int>::max();
    SignOn({2024, 6, 10});
    EXPECT_EQ(UserData::Instance().keyNumber, std::numeric_limits<int>::max());
    EXPECT_EQ(StoredInt(UserPrefKey::KeyNumber), std::numeric_limits<int>::max());
}

}  // namespace
