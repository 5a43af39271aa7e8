#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/utf8.h"
#include "stages/051-100/stage_053.h"
#include "stages_051_055_fixture.h"

using stages::Stage53;

namespace {

// The tile string, one entry a cell, as the cells show it.
std::vector<std::string> CellTexts() {
    const std::string_view tiles = Stage53::kTileString;
    std::vector<std::string> cells;
    for (size_t i = 0, at = 0; i < engine::utf8::Length(tiles); ++i) {
        const size_t next = engine::utf8::Prefix(tiles, i + 1).size();
        const std::string character(tiles.substr(at, next - at));
        cells.push_back(character == Stage53::kLetter ? Stage53::kLetterShown : character);
        at = next;
    }
    return cells;
}

class Stage53Play : public Stage51To55Play {
protected:
    static std::string Cell(size_t i) { return "cell" + std::to_string(i) + "/Text"; }

    // Taps the cell showing `shown`.
    void TapCell(const std::string& shown) {
        const std::vector<std::string> cells = CellTexts();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == shown) {
                ASSERT_TRUE(game->driver().Tap("cell" + std::to_string(i)));
                return;
            }
        FAIL() << shown << " is in no cell";
    }

    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("slot" + std::to_string(i) + "/Text");
        return word;
    }

    // Every cell shows its character, the map its 图, and the slots are empty.
    void ExpectFreshBoard() {
        const std::vector<std::string> cells = CellTexts();
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(game->TextOf(Cell(i)), cells[i]) << i;
        EXPECT_EQ(game->TextOf("tu"), "图");
        EXPECT_EQ(Slots(), "");
    }
};

}  // namespace

TEST_F(Stage53Play, TheGridHoldsTheStoryAndTheMapItsFirstCharacter) {
    Enter(53);
    const std::vector<std::string> cells = CellTexts();
    ASSERT_EQ(cells.size(), 32u);
    EXPECT_EQ(cells[4], "见");
    EXPECT_EQ(cells[8], "匕");
    EXPECT_EQ(cells[16], "TM");
    EXPECT_EQ(cells[22], "穷");
    EXPECT_EQ(cells[10] + cells[11] + cells[12] + cells[13] + cells[14], "荆轲刺秦王");
    ExpectFreshBoard();
}

TEST_F(Stage53Play, TheMapFirstThenQiongBiJianPasses) {
    Enter(53);
    ASSERT_TRUE(game->driver().Tap("map"));
    EXPECT_EQ(game->TextOf("tu"), "");
    for (const char* c : {"穷", "匕", "见"}) TapCell(c);
    EXPECT_EQ(Slots(), "图穷匕见");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// 穷匕见 and the map last make 穷匕见图: a wrong try, counted in the challenge, after which the
// slots empty and every cell shows its character again.
TEST_F(Stage53Play, AWrongWordCountsAndRefillsTheWholeBoard) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Enter(53, mode);
        for (const char* c : {"穷", "匕", "见"}) TapCell(c);
        ASSERT_TRUE(game->driver().Tap("map"));
        EXPECT_EQ(Slots(), "穷匕见图");
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        ExpectFreshBoard();

        ASSERT_TRUE(game->driver().Tap("map"));
        for (const char* c : {"穷", "匕", "见"}) TapCell(c);
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// The T cell fills a slot with "TM", so its word is never right. While the wrong word waits,
// a tapped cell loses its character and the map keeps its own; the refill brings both back.
TEST_F(Stage53Play, WhileTheSlotsAreFullACellLosesItsCharacterAndTheMapKeepsIt) {
    Enter(53);
    for (const char* c : {"TM", "燕", "太", "子"}) TapCell(c);
    EXPECT_EQ(game->TextOf("slot1/Text"), "TM");
    EXPECT_TRUE(game->IsActive("rong"));
    TapCell("丹");
    EXPECT_EQ(game->TextOf(Cell(3)), "");
    ASSERT_TRUE(game->driver().Tap("map"));
    EXPECT_EQ(game->TextOf("tu"), "图");
    EXPECT_EQ(Slots(), "TM燕太子");
    game->Seconds(0.85);
    ExpectFreshBoard();
}

// A grid with fewer cells than the story shows what fits and says so once, however often it is
// refilled.
TEST_F(Stage53Play, AGridShortOfCellsRefillsWhatItHoldsAndLogsItOnce) {
    Enter(53);
    for (size_t i = 28; i < 32; ++i) engine::Destroy(game->Find("cell" + std::to_string(i)));
    game->Frames(1);
    engine::log::Capture log;
    for (int round = 0; round < 2; ++round) {
        for (const char* c : {"燕", "太", "子", "丹"}) TapCell(c);
        game->Seconds(0.85);
    }
    const std::vector<std::string> cells = CellTexts();
    for (size_t i = 0; i < 28; ++i) EXPECT_EQ(game->TextOf(Cell(i)), cells[i]) << i;
    int lines = 0;
    for (const engine::log::Entry& e : log.entries())
        if (e.text.find("\"dfg\" holds 28 cells") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}
