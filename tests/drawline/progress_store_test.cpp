/*
 * Follows the progress record between the preference file and Game::userData. Tests put a text
 * under the key "UserData", let BuildScene or Game::LoadData read it, and then look at the record
 * in memory and at the file through a separate Prefs. They cover a first start, a normal reload, a
 * record that needs correcting and one that cannot be read, whose text must survive under a second
 * key.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw_fixture.h"
#include "drawline/user_data_json.h"
#include "engine/log.h"
#include "new_player.h"

using drawline::FromJsonText;
using drawline::Game;
using drawline::SubjectType;
using drawline::ToJsonText;
using drawline::UserDataDraw;

namespace {

UserDataDraw Read(const std::string& text) {
    std::optional<UserDataDraw> r = FromJsonText(text);
    EXPECT_TRUE(r) << text;
    return r.value_or(UserDataDraw{});
}

// What a new process would find in the preference file.
std::string StoredOnDisk(const std::filesystem::path& file, const std::string& key) {
    engine::Prefs disk;
    disk.Open(file.string());
    // The default tells a key that was never written from one that holds an empty text.
    return disk.GetString(key, "<none>");
}

class ProgressStore : public drawtest::DrawTest {
protected:
    std::filesystem::path file() { return prefs().path(); }
};

}  // namespace

TEST_F(ProgressStore, AFirstStartWritesTheNewPlayersRecordAtOnce) {
    BuildScene();
    EXPECT_EQ(StoredOnDisk(file(), "UserData"), kNewPlayerRecord);
    EXPECT_EQ(ToJsonText(*Game::userData), kNewPlayerRecord);
}

TEST_F(ProgressStore, TheRecordIsReadAgainAtEveryVisitAndRefreshesTheHomeScreen) {
    UserDataDraw r;
    r.FindSubject(SubjectType::ANIMAL)->maxLevel = 4;
    r.FindSubject(SubjectType::ANIMAL)->stars[2] = 3;
    prefs().SetString("UserData", ToJsonText(r));
    prefs().Save();
    BuildScene();
    EXPECT_EQ(ToJsonText(*Game::userData), ToJsonText(r));

    Game::userData->levId = 5;  // in memory only, until a save
    journal.clear();
    Game::LoadData();
    // The stored record still has level 1, so the unsaved 5 is lost on reading.
    EXPECT_EQ(Game::userData->levId, 1);
    EXPECT_EQ(journal, drawtest::Journal{"home.Refresh"});

    Game::TestData();
    // Read back from the file, so TestData must save what it unlocks and not just change the
    // record in memory.
    EXPECT_EQ(Read(StoredOnDisk(file(), "UserData")).FindSubject(SubjectType::FURNITURE)->maxLevel,
              12);
}

TEST_F(ProgressStore, AnUnreadableRecordIsKeptAsideBeforeANewOneIsSavedOverIt) {
    // Cut off inside the name of a field, as after an interrupted write, so it does not parse at
    // all.
    const std::string damaged = R"({"mode":0,"subjects":[{"type":0,"maxLevel":9,"st)";
    prefs().SetString("UserData", damaged);
    prefs().Save();
    engine::log::Capture log;
    BuildScene();
    EXPECT_TRUE(log.Contains("Load UserData Fail."));
    EXPECT_EQ(StoredOnDisk(file(), "UserDataUnreadable"), damaged);
    EXPECT_EQ(StoredOnDisk(file(), "UserData"), kNewPlayerRecord);
}

TEST_F(ProgressStore, AnUnreadableRecordLeavesTheRecordOfAnEarlierVisitInPlay) {
    BuildScene();
    // Changed in memory and not saved. If the load fell back to a new record, or to the file, this
    // 2 would be gone.
    Game::userData->FindSubject(SubjectType::ANIMAL)->stars[0] = 2;
    prefs().SetString("UserData", "garbage");
    Game::LoadData();
    EXPECT_EQ(Game::userData->FindSubject(SubjectType::ANIMAL)->stars[0], 2);
    EXPECT_EQ(prefs().GetString("UserDataUnreadable"), "garbage");
    Game::SaveData();
    // Saving the surviving record replaces the garbage under "UserData" but must leave the copy
    // under the other key as it is.
    EXPECT_EQ(StoredOnDisk(file(), "UserDataUnreadable"), "garbage");
    EXPECT_EQ(Read(StoredOnDisk(file(), "UserData")).FindSubject(SubjectType::ANIMAL)->stars[0], 2);
}

TEST_F(ProgressStore, APartialRecordIsCorrectedWithAWarning) {
    prefs().SetString("UserData", "{}");
    engine::log::Capture log;
    BuildScene();
    // The empty object lacks every field, yet one warning is expected: ANIMAL's highest level,
    // which has to be raised from 0 to 1.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("ANIMAL maxLevel"));
    EXPECT_EQ(Game::userData->FindSubject(SubjectType::ANIMAL)->maxLevel, 1);
}

TEST_F(ProgressStore, QuittingTheApplicationForgetsTheRecord) {
    BuildScene();
    eng().Quit();
    // The pointer is static and would otherwise outlive the scene and carry one player's record
    // into the next start.
    EXPECT_EQ(Game::userData, nullptr);
}
