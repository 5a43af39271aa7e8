/*
 * Checks how the player's progress travels between the preference store and the one shared
 * UserData object. Loading fills the object once per process, saving writes part of it back, and
 * Restart stands for a new process that sees only what had been saved. A test about persistence
 * therefore has to save before it restarts and load again afterwards. The per-user values are
 * stored under keys that begin with the user id, so the id decides which values a load finds.
 */
#include "core/user_data.h"

#include <limits>
#include <string>

#include "core/user_pref_key.h"
#include "core_fixture.h"
#include "engine/log.h"

using core::PatternNumber;
using core::UserData;
using core::UserPrefKey;

namespace {
// Can be called repeatedly: within one process the second call returns the same object without
// reading the store again.
UserData& Loaded() {
    UserData::Instance().LoadData();
    return UserData::Instance();
}
}  // namespace

using UserDataTest = CoreTest;

TEST_F(UserDataTest, FreshInstallationStartsAtTheDefaultsAndWritesNothing) {
    UserData& ud = Loaded();
    EXPECT_GE(ud.userId, 100000);
    EXPECT_LE(ud.userId, 999998);
    EXPECT_EQ(ud.levelIndex, 1);
    EXPECT_EQ(ud.maxLevel, 1);
    EXPECT_EQ(ud.keyNumber, 10);
    EXPECT_EQ(ud.timeSign, "");
    EXPECT_EQ(ud.signDay, 0);
    EXPECT_EQ(ud.idionLevel, 1);
    EXPECT_EQ(ud.patternNumber, PatternNumber::Menu);
    for (int i = 0; i < core::kStageCount; ++i)
        ASSERT_EQ(ud.HintText1[i] + ud.HintText2[i] + ud.HintText3[i], 0) << i;
    // Loading alone stores nothing, not even the id it has just drawn.
    EXPECT_FALSE(prefs().HasKey("UserID"));
}

TEST_F(UserDataTest, SavedValuesSurviveARestartButProcessStateDoesNot) {
    UserData& ud = Loaded();
    // Copied into an int because ud refers to the shared object and is no snapshot of it.
    int id = ud.userId;
    ud.levelIndex = 12;
    ud.maxLevel = 30;
    ud.keyNumber = 4;
    ud.idionLevel = 6;
    ud.patternNumber = PatternNumber::Challenge;
    // The hint arrays count from 0, so index 11 belongs to stage 12, the level set above.
    ud.HintText2.Set(11, 1);
    ud.HintQM = 2;
    ud.SaveData();
    // The sign-in writes its two keys itself.
    prefs().SetString(UserPrefKey::Get(UserPrefKey::TimeSign), "2024,3,7");
    prefs().SetInt(UserPrefKey::Get(UserPrefKey::SignDay), 3);
    // The two sign-in keys were set after SaveData, so they need a save of their own to outlive
    // the restart.
    prefs().Save();

    Restart();
    UserData& again = Loaded();
    EXPECT_EQ(again.userId, id);
    EXPECT_EQ(again.levelIndex, 12);
    EXPECT_EQ(again.maxLevel, 30);
    EXPECT_EQ(again.keyNumber, 4);
    EXPECT_EQ(again.idionLevel, 6);
    EXPECT_EQ(again.timeSign, "2024,3,7");
    EXPECT_EQ(again.signDay, 3);
    EXPECT_EQ(again.patternNumber, PatternNumber::Menu);
    EXPECT_EQ(again.HintText2[11], 0);
    EXPECT_EQ(again.HintQM, 0);
}

TEST_F(UserDataTest, SaveWritesTheFiveKeysButNotTheSignInOnes) {
    UserData& ud = Loaded();
    // Both fields get values other than their defaults, so that the checks below show SaveData
    // leaving them out on purpose and not for want of a change.
    ud.timeSign = "2024,1,1";
    ud.signDay = 5;
    ud.SaveData();
    EXPECT_EQ(prefs().GetInt("UserID"), ud.userId);
    std::string prefix = std::to_string(ud.userId);
    for (const char* name : {"Levelindex", "MaxLevel", "KeyNumber", "IdionLevel"})
        EXPECT_TRUE(prefs().HasKey(prefix + name)) << name;
    EXPECT_FALSE(prefs().HasKey(prefix + "TimeSign"));
    EXPECT_FALSE(prefs().HasKey(prefix + "SignDay"));

    // The explicit save reached the file: a killed process keeps it.
    int id = ud.userId;
    Restart();
    EXPECT_EQ(Loaded().userId, id);
}

TEST_F(UserDataTest, UnsavedChangesAreLostAndEachUnsavedStartDrawsANewId) {
    UserData& ud = Loaded();
    int first = ud.userId;
    ud.keyNumber = 99;
    Restart(7);
    EXPECT_NE(Loaded().userId, first);
    EXPECT_EQ(Loaded().keyNumber, 10);
}

TEST_F(UserDataTest, SecondLoadInAProcessChangesNothing) {
    UserData& ud = Loaded();
    ud.keyNumber = 3;
    // The store is changed behind the running process. A second load that read it would take over
    // id 123456 and 50 keys.
    prefs().SetInt("UserID", 123456);
    prefs().SetInt("123456KeyNumber", 50);
    ud.LoadData();
    EXPECT_NE(ud.userId, 123456);
    EXPECT_EQ(ud.keyNumber, 3);
}

TEST_F(UserDataTest, AnotherUserIdSeesOnlyDefaults) {
    UserData& ud = Loaded();
    ud.levelIndex = 40;
    ud.maxLevel = 40;
    ud.keyNumber = 1;
    ud.idionLevel = 9;
    ud.SaveData();
    prefs().SetString(UserPrefKey::Get(UserPrefKey::TimeSign), "2024,3,7");
    // The drawn id could itself be 555555, so the new one is chosen to differ from it. The first
    // user's values stay in the store under the old prefix, where the new id does not look.
    prefs().SetInt("UserID", ud.userId == 555555 ? 555556 : 555555);
    prefs().Save();

    Restart();
    UserData& other = Loaded();
    EXPECT_EQ(other.levelIndex, 1);
    EXPECT_EQ(other.maxLevel, 1);
    EXPECT_EQ(other.keyNumber, 10);
    EXPECT_EQ(other.idionLevel, 1);
    EXPECT_EQ(other.timeSign, "");
}

TEST_F(UserDataTest, PerUserKeyIsTheIdFollowedByTheName) {
    EXPECT_EQ(UserPrefKey::Of(123456, UserPrefKey::Levelindex), "123456Levelindex");
    // Get builds the key from the id the object holds now, so an assignment takes effect at once,
    // without a save.
    Loaded().userId = 700001;
    EXPECT_EQ(UserPrefKey::Get(UserPrefKey::IdionLevel), "700001IdionLevel");
}

TEST_F(UserDataTest, AStoredStageOutOfRangeNeverReachesPastTheHintArrays) {
    UserData& ud = Loaded();
    ud.HintText3.Set(146, 1);
    // Less one, these stages give the indices -6, -1, 147 and 99999. Reading there gives 0 and Set
    // returns false, while 146, the last valid index, keeps its 1.
    for (int stage : {-5, 0, 148, 100000}) {
        ud.levelIndex = stage;
        EXPECT_EQ(ud.HintText1[ud.levelIndex - 1], 0) << stage;
        EXPECT_FALSE(ud.HintText1.Set(ud.levelIndex - 1, 1)) << stage;
    }
    EXPECT_EQ(ud.HintText3[146], 1);
}

// A stored 0 or negative highest stage would lock stage 1 for good; a negative key count would
// never buy a hint again.
TEST_F(UserDataTest, StoredValuesOutOfRangeAreBroughtIntoRangeWithAWarning) {
    // The smallest int has no positive counterpart, so a correction that merely flipped the sign
    // would fail on it.
    constexpr int kLowest = std::numeric_limits<int>::min();
    struct Case {
        std::string_view name;
        int stored;
        // A pointer to member lets one loop check a different field in each case.
        int UserData::*field;
        int expected;
    };
    const Case cases[] = {
        {UserPrefKey::MaxLevel, 0, &UserData::maxLevel, 1},
        {UserPrefKey::MaxLevel, -7, &UserData::maxLevel, 1},
        {UserPrefKey::MaxLevel, 500, &UserData::maxLevel, core::kStageCount},
        {UserPrefKey::MaxLevel, core::kStageCount, &UserData::maxLevel, core::kStageCount},
        {UserPrefKey::Levelindex, 0, &UserData::levelIndex, 1},
        {UserPrefKey::Levelindex, 148, &UserData::levelIndex, core::kStageCount},
        {UserPrefKey::Levelindex, 1, &UserData::levelIndex, 1},
        {UserPrefKey::KeyNumber, -3, &UserData::keyNumber, 0},
        {UserPrefKey::KeyNumber, kLowest, &UserData::keyNumber, 0},
        {UserPrefKey::KeyNumber, 0, &UserData::keyNumber, 0},
        {UserPrefKey::IdionLevel, 0, &UserData::idionLevel, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
        // The id is stored first so that the load adopts 123456 and looks under the key written on
        // the next line; otherwise it would draw an id and find nothing.
        prefs().SetInt("UserID", 123456);
        prefs().SetInt(UserPrefKey::Of(123456, c.name), c.stored);
        engine::log::Capture capture;
        UserData& ud = Loaded();
        EXPECT_EQ(ud.*c.field, c.expected);
        // A value that comes back unchanged was in range. The bounds themselves, such as 1 and
        // kStageCount for a level, must therefore pass without a warning.
        const bool outside = c.stored != c.expected;
        EXPECT_EQ(capture.Count(engine::log::Level::Warning), outside ? 1 : 0);
        EXPECT_EQ(capture.Contains(UserPrefKey::Of(123456, c.name)), outside);
        // Emptying the store keeps one case's value out of the next, and the restart is needed
        // because a second load in the same process is ignored.
        prefs().DeleteAll();
        Restart();
    }
}
