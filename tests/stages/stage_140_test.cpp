/*
 * Rubs dust away with a cloth to uncover a map in three steps, then sets a code on four dials and
 * confirms it. Contacts with the dust add up over several presses, while the cloth goes back to
 * its place after each. A wrong code resets both the map and the dials.
 */
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage140Play : public StagePlay {
protected:
    // One press on the cloth that sweeps it `passes` times across the row of dust (six specks).
    void Rub(int passes) {
        std::vector<engine::Vec2> path{*game->driver().PointOf("mabu")};
        // The point for i = 0 only brings the cloth to the left end, so `passes` full sweeps
        // follow; 10 sweeps over six specks make 60 contacts.
        for (int i = 0; i <= passes; ++i) path.push_back({i % 2 ? 620.0f : 100.0f, 390});
        game->driver().DragPath(path);
        game->Frames(2);
    }
    void Tap(const std::string& button, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap(button));
    }
};

}  // namespace

TEST_F(Stage140Play, RubbingUncoversTheMapAndTheCodeOpensTheLock) {
    Enter(140);
    const engine::Vec2 clothAt = *game->driver().PointOf("mabu");
    Rub(10);  // 60 contacts
    EXPECT_TRUE(game->IsActive("ditu0"));
    EXPECT_FALSE(game->IsActive("ditu1"));
    Rub(8);  // 108
    EXPECT_TRUE(game->IsActive("ditu1"));
    EXPECT_TRUE(game->IsActive("ziji"));
    EXPECT_FALSE(game->IsActive("ditu0"));
    Rub(8);  // 156
    EXPECT_TRUE(game->IsActive("ditu2"));
    EXPECT_FALSE(game->IsActive("ditu1"));
    EXPECT_EQ(*game->driver().PointOf("mabu"), clothAt);  // back after every release

    // The dials start at 0 and the first is left there, so these taps set 0, 4, 2, 8.
    Tap("up1", 4);
    Tap("up2", 2);
    Tap("down3", 2);  // 0 turned down shows 9, then 8
    EXPECT_EQ(game->TextOf("Text3"), "8");
    ASSERT_TRUE(game->driver().Tap("Enter"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage140Play, AWrongCodeSetsEverythingBackAndNeverCounts) {
    Enter(140, core::PatternNumber::Challenge);
    Rub(10);
    ASSERT_TRUE(game->IsActive("ditu0"));
    // One step down from 0 wraps to 9, which makes the code 9000; nothing is judged until "Enter"
    // is tapped.
    Tap("down0", 1);
    EXPECT_EQ(game->TextOf("Text0"), "9");
    ASSERT_TRUE(game->driver().Tap("Enter"));
    EXPECT_TRUE(game->IsActive("no"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("no"));
    EXPECT_FALSE(game->IsActive("ditu0"));
    EXPECT_EQ(game->TextOf("Text0"), "0");
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}
