/*
 * Checks the rules of the progress record in memory, without a scene or a preference file.
 * UpdateSubject is run over a table of results to see what it unlocks and which stars it keeps.
 * The JSON functions are then checked in both directions, with whole records, with damaged ones
 * that must be repaired and with texts that must be refused. Records are mostly compared as JSON
 * text, so a change in any stored field shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawline/user_data_draw.h"
#include "drawline/user_data_json.h"
#include "new_player.h"

using drawline::FromJsonText;
using drawline::SubjectType;
using drawline::ToJsonText;
using drawline::UserDataDraw;

namespace {

UserDataDraw Read(const std::string& text) {
    std::optional<UserDataDraw> r = FromJsonText(text);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a failure the caller goes on with a default record.
    EXPECT_TRUE(r) << text;
    return r.value_or(UserDataDraw{});
}

// The record must contain the subject, as the result of the lookup is dereferenced directly. The
// reference lives no longer than the record.
const drawline::Subject& Of(const UserDataDraw& r, SubjectType t) {
    return *r.FindSubject(t);
}

}  // namespace

TEST(UnlockRules, OnlyAPassedHighestLevelUnlocksAndBestStarsStay) {
    struct Case {
        const char* what;
        SubjectType type;
        int maxLevel, levId, bestBefore, star;
        // The next subject's highest level is tracked too: 0 means it is locked, 1 that its first
        // level is open.
        int maxLevelAfter, bestAfter, nextMaxLevelBefore, nextMaxLevelAfter;
    };
    using S = SubjectType;
    const Case cases[] = {
        {"1 star on the highest level unlocks the next", S::ANIMAL, 5, 5, 0, 1, 6, 1, 0, 0},
        {"a replay unlocks nothing", S::ANIMAL, 5, 3, 2, 4, 5, 4, 0, 0},
        {"0 stars neither unlock nor lower", S::ANIMAL, 5, 5, 2, 0, 5, 2, 0, 0},
        {"4 stars on level 12 unlock the next subject", S::FRUITS, 12, 12, 3, 4, 12, 4, 0, 1},
        {"a later 4 leaves its progress", S::FRUITS, 12, 12, 4, 4, 12, 4, 7, 7},
        {"3 stars on level 12 unlock no subject", S::DRESS, 12, 12, 1, 3, 12, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDataDraw r;
        // Both references point into the record, so the checks after the update read the values it
        // has written.
        drawline::Subject& s = *r.FindSubject(c.type);
        s.maxLevel = c.maxLevel;
        // Levels count from 1 and the stars from 0: level 5 is kept in stars[4].
        s.stars[c.levId - 1] = c.bestBefore;
        // No case in the table uses FURNITURE, because it is the last subject and has none after
        // it; it is checked separately below.
        drawline::Subject& next = *r.FindSubject(SubjectType(int(c.type) + 1));
        next.maxLevel = c.nextMaxLevelBefore;
        r.UpdateSubject(c.type, c.levId, c.star);
        EXPECT_EQ(s.maxLevel, c.maxLevelAfter);
        EXPECT_EQ(s.stars[c.levId - 1], c.bestAfter);
        EXPECT_EQ(next.maxLevel, c.nextMaxLevelAfter);
    }

    UserDataDraw last;
    last.FindSubject(S::FURNITURE)->maxLevel = 12;
    const std::string before = ToJsonText(last);
    last.UpdateSubject(S::FURNITURE, 12, 4);
    // The 4 stars themselves are rightly recorded, so they are taken out again before comparing.
    // Whatever still differs would be an unwanted unlock.
    last.FindSubject(S::FURNITURE)->stars[11] = 0;
    EXPECT_EQ(ToJsonText(last), before);  // nothing after the last subject
    last.UpdateSubject(S::ANIMAL, 13, 4);
    last.UpdateSubject(S::ANIMAL, 0, 4);
    EXPECT_EQ(ToJsonText(last), before);  // no level outside 1..12
}

TEST(ProgressRecord, TheStoredTextRoundTrips) {
    UserDataDraw r;
    r.mode = drawline::PlayMode::ENDLESS;
    r.subType = SubjectType::FRUITS;
    r.levId = 7;
    r.FindSubject(SubjectType::ANIMAL)->maxLevel = 12;
    r.FindSubject(SubjectType::ANIMAL)->stars = {4, 4, 3, 2, 1, 0, 4, 4, 4, 4, 4, 4};
    r.FindSubject(SubjectType::DRESS)->maxLevel = 3;
    r.FindSubject(SubjectType::DRESS)->stars[1] = 2;
    EXPECT_EQ(ToJsonText(Read(ToJsonText(r))), ToJsonText(r));
    // ANIMAL adds up to 38 and DRESS to 2.
    EXPECT_EQ(r.TotalStars(), 40);

    UserDataDraw fresh;
    fresh.FindSubject(SubjectType::ANIMAL)->maxLevel = 1;
    EXPECT_EQ(ToJsonText(fresh), kNewPlayerRecord);
}

TEST(ProgressRecord, ADamagedOrPartialRecordIsMadeUsable) {
    auto stars = [](const UserDataDraw& r, SubjectType t) { return Of(r, t).stars; };
    using A = std::array<int, 12>;

    UserDataDraw empty = Read("{}");
    EXPECT_EQ(ToJsonText(empty),
              kNewPlayerRecord);  // ANIMAL's first level open, not everything locked

    // Every kind of damage at once. Numbers out of range go to the nearest limit: level 40 becomes
    // 12, subject 9 becomes 3 and a highest level of 20 becomes 12. ANIMAL's fourteen stars are
    // cut to twelve, with 5 lowered to 4 and -1 raised to 0. The second entry of type 2 and the
    // one of type "x" are dropped, and values of the wrong kind count as 0.
    UserDataDraw partial = Read(R"({"levId":40,"subType":9,"mode":3,"subjects":[)"
                                R"({"type":2,"maxLevel":20,"stars":[4,3]},)"
                                R"({"type":0,"maxLevel":0,"stars":[1,2,3,4,5,-1,0,0,0,0,0,0,4,4]},)"
                                R"({"type":2,"maxLevel":1,"stars":[1,1,1,1,1,1,1,1,1,1,1,1]},)"
                                R"({"type":"x"},{"type":3,"maxLevel":"high","stars":"none"}]})");
    ASSERT_EQ(partial.subjects.size(), 4u);  // the list replaces the four new ones
    // The entries were given out of order and without type 1; the repaired list is sorted by type
    // and complete.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(int(partial.subjects[t].type), t);
    EXPECT_EQ(Of(partial, SubjectType::ANIMAL).maxLevel, 1);
    EXPECT_EQ(stars(partial, SubjectType::ANIMAL), (A{1, 2, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Of(partial, SubjectType::DRESS).maxLevel, 0);     // missing: locked
    EXPECT_EQ(Of(partial, SubjectType::FRUITS).maxLevel, 12);   // the first of its type
    EXPECT_EQ(stars(partial, SubjectType::FRUITS), (A{4, 3}));  // padded
    EXPECT_EQ(Of(partial, SubjectType::FURNITURE).maxLevel, 0);
    EXPECT_EQ(stars(partial, SubjectType::FURNITURE), A{});
    EXPECT_EQ(partial.levId, 12);
    EXPECT_EQ(partial.subType, SubjectType::FURNITURE);
    EXPECT_EQ(partial.mode, drawline::PlayMode::ENDLESS);

    std::vector<std::string> notes;
    // The second argument collects a note on what had to be corrected.
    FromJsonText(R"({"subjects":"all"})", &notes);
    EXPECT_FALSE(notes.empty());

    // The text must be a complete JSON object. Even the empty object is repaired, as above, but
    // another JSON value or a text cut short gives no record at all.
    for (const char* unreadable : {"", "[]", "5", "null", "{\"mode\":0", "not json"})
        EXPECT_FALSE(FromJsonText(unreadable)) << unreadable;
}
