/*
 * Plays stage 38 by tapping board cells and reading back the cells, the slots and the stage's own
 * fields. A tap moves a character from its cell to the next free slot, and the fourth one has the
 * word judged at once. A found idiom leaves its cells empty, while a wrong word puts the whole
 * board back and sets the count to 0. The slots stay full for a while after each verdict and
 * ignore taps meanwhile, so the waits between words are part of the play.
 */
#include <string>
#include <string_view>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/001-050/stage_038.h"

using shell::ChallengeMain;
using stages::Stage38;

namespace {

constexpr int kCells = 40;
constexpr size_t kCharBytes = 3;  // every character here is three bytes of UTF-8

class Stage38Play : public StagePlay {
protected:
    static std::string Cell(int k) { return "Cell" + std::to_string(k); }
    std::string CellText(int k) { return game->TextOf(Cell(k) + "/Text"); }
    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("Slot" + std::to_string(i) + "/Word");
        return word;
    }
    std::string Board() {
        std::string board;
        for (int k = 1; k <= kCells; ++k) board += CellText(k);
        return board;
    }
    // Taps, for each character of `word`, the first cell that still shows it.
    bool Spell(std::string_view word) {
        // Walks bytes, not characters: "木皆兵" is 9 bytes, so i takes 0, 3 and 6.
        for (size_t i = 0; i < word.size(); i += kCharBytes) {
            const std::string_view character = word.substr(i, kCharBytes);
            int k = 1;
            while (k <= kCells && CellText(k) != character) ++k;
            // k ends at 41 when no cell shows the character any more, for instance because an
            // earlier word used it up.
            if (k > kCells || !game->driver().Tap(Cell(k))) return false;
        }
        return true;
    }
    // Finds the first `count` idioms, each cleared from the slots before the next.
    void FindIdioms(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            ASSERT_TRUE(Spell(Stage38::kIdioms[i])) << Stage38::kIdioms[i];
            // Just over the half second for which a found idiom holds the slots; without it the
            // next word's first taps would be ignored.
            game->Seconds(0.55);
        }
    }
};

}  // namespace

TEST_F(Stage38Play, TheTenIdiomsInTurnPassAndTheirCharactersStayTaken) {
    Enter(38);
    ASSERT_EQ(Board(), Stage38::kBoard);
    FindIdioms(9);
    EXPECT_EQ(Slots(), "");
    EXPECT_EQ(Root<Stage38>()->num, 9);
    // Nine idioms of four characters empty 36 of the 40 cells.
    EXPECT_EQ(Board(), "马犬声色") << "only the last idiom's characters are left";

    ASSERT_TRUE(Spell(Stage38::kIdioms[9]));
    EXPECT_EQ(Slots(), Stage38::kIdioms[9]) << "the tenth passes while it still shows";
    EXPECT_TRUE(game->IsActive("yes"));
    // Together with the next 0.2 s this brackets the delay: the dialog opens between 0.9 and 1.1 s
    // after the tenth idiom.
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

TEST_F(Stage38Play, TapsOnAnEmptiedCellOrWhileTheSlotsAreFullDoNothing) {
    Enter(38);
    const int cao = 4;  // "草"
    ASSERT_EQ(CellText(cao), "草");
    ASSERT_TRUE(game->driver().Tap(Cell(cao)));
    ASSERT_TRUE(game->driver().Tap(Cell(cao)));
    EXPECT_EQ(Slots(), "草");
    EXPECT_EQ(Root<Stage38>()->str, "草");

    ASSERT_TRUE(Spell("木皆兵"));
    // The found idiom holds the slots for half a second: a tap now keeps its character.
    ASSERT_TRUE(game->driver().Tap(Cell(1)));
    EXPECT_EQ(CellText(1), "为");
    EXPECT_EQ(Slots(), "草木皆兵");
    game->Seconds(0.55);
    EXPECT_EQ(Slots(), "");
    ASSERT_TRUE(game->driver().Tap(Cell(1)));
    EXPECT_EQ(Slots(), "为");
}

TEST_F(Stage38Play, AWrongWordAfterNineIdiomsRefillsTheBoardAndStartsTheCountAgain) {
    Enter(38, core::PatternNumber::Challenge);
    FindIdioms(9);
    // The last idiom's own four characters in board order, so the board is used up and yet the
    // word is wrong.
    ASSERT_TRUE(Spell("马犬声色"));
    EXPECT_TRUE(game->IsActive("no"));
    EXPECT_EQ(Root<Stage38>()->num, 0);
    EXPECT_EQ(Root<Stage38>()->strs1, "马犬声色");
    ASSERT_TRUE(game->driver().Tap(Cell(1)));  // full slots: nothing
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 0) << "this cross waits a whole second";
    EXPECT_EQ(Slots(), "马犬声色");
    // Brings the wait to 1.05 s, past the whole second after which the try is counted and the
    // board refilled.
    game->Seconds(0.2);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_FALSE(game->IsActive("no"));
    EXPECT_EQ(Slots(), "");
    EXPECT_EQ(Board(), Stage38::kBoard) << "every character is back, the found ones too";

    // All ten are needed again, as the count went back to 0; the pass adds no wrong try.
    FindIdioms(10);
    EXPECT_TRUE(UntilPassDialog(1));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}
