#include <string>
#include <string_view>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/001-050/stage_041.h"

using shell::ChallengeMain;
using stages::Stage41;

namespace {

class Stage41Play : public StagePlay {
protected:
    // Taps, one by one, the board cells that hold the word's characters (three bytes each).
    void Spell(std::string_view word) {
        for (size_t i = 0; i < word.size(); i += 3) {
            const std::string character(word.substr(i, 3));
            const size_t at = std::string_view(Stage41::kTiles).find(character);
            ASSERT_NE(at, std::string_view::npos) << character;
            ASSERT_TRUE(game->driver().Tap("cell" + std::to_string(at / 3 + 1)));
        }
    }

    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("slot" + std::to_string(i) + "/Word");
        return word;
    }

    std::string Board() {
        std::string board;
        for (int i = 1; i <= 24; ++i) board += game->TextOf("cell" + std::to_string(i) + "/Text");
        return board;
    }
};

}  // namespace

TEST_F(Stage41Play, TheSayingsSecondHalfPasses) {
    Enter(41);
    EXPECT_EQ(Board(), Stage41::kTiles);
    Spell("鸡");
    ASSERT_TRUE(game->driver().Tap("cell1"));  // now empty: nothing happens
    EXPECT_EQ(Slots(), "鸡");
    Spell("犬升天");
    EXPECT_EQ(Slots(), "鸡犬升天");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Other words the board can spell, the answer's characters out of order among them, are wrong
// tries; each one refills all 24 cells, also a cell tapped while the four slots were full.
TEST_F(Stage41Play, AnyOtherWordIsAWrongTryThatRefillsTheBoard) {
    Enter(41, core::PatternNumber::Challenge);
    int tries = 0;
    for (std::string_view word : {"天升犬鸡", "鸡飞狗跳", "鸡犬不宁"}) {
        SCOPED_TRACE(std::string(word));
        Spell(word);
        EXPECT_TRUE(game->IsActive("no"));
        EXPECT_FALSE(game->IsActive("yes"));

        ASSERT_TRUE(game->driver().Tap("cell24"));  // "高", lost: no slot is free
        EXPECT_EQ(game->TextOf("cell24/Text"), "");
        EXPECT_EQ(Slots(), std::string(word));

        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("no"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_EQ(Slots(), "");
        EXPECT_EQ(Board(), Stage41::kTiles);
    }
    Spell("鸡犬升天");
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 3);
}
