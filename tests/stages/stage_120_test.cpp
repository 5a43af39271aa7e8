#include <string>

#include "engine/log.h"
#include "stages/101-147/stage_120.h"
#include "stages_119_122_fixture.h"

using stages::Stage120;

namespace {

// The board's characters by cell: 鸡 5, 不 8, 犬 12, 留 22.
constexpr const char* kBoard[24] = {"鸭", "天", "成", "鸣", "蚀", "鸡", "米", "哭",
                                    "不", "贼", "摸", "升", "犬", "走", "打", "把",
                                    "偷", "空", "嚎", "棒", "狗", "猫", "留", "盗"};

class Stage120Play : public Stages119To122 {
protected:
    static std::string Cell(int i) { return "cell" + std::to_string(i); }
    std::string CellText(int i) { return game->TextOf(Cell(i) + "/Text"); }
    void TapCells(std::initializer_list<int> cells) {
        for (int i : cells) ASSERT_TRUE(game->driver().Tap(Cell(i)));
    }
    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("slot" + std::to_string(i) + "/Text");
        return word;
    }
    void ExpectFullBoard(int cells = 24) {
        for (int i = 0; i < cells; ++i) EXPECT_EQ(CellText(i), kBoard[i]) << i;
    }
};

}  // namespace

// After the right word the slots stay full: a further tap empties its cell and drops the
// character, a tap on an emptied cell does nothing.
TEST_F(Stage120Play, JiQuanBuLiuPasses) {
    Enter(120);
    ExpectFullBoard();
    TapCells({5, 12, 8, 22});
    EXPECT_EQ(Slots(), "鸡犬不留");
    EXPECT_TRUE(game->IsActive("yes"));
    TapCells({0, 5});
    EXPECT_EQ(CellText(0), "");
    EXPECT_EQ(Slots(), "鸡犬不留");
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(CellText(5), "");
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// A wrong word empties the slots and refills all 24 cells 0.8 s after its fourth character.
TEST_F(Stage120Play, AWrongWordRefillsTheBoardAndCountsInTheChallenge) {
    Enter(120, Mode::Challenge);
    TapCells({20, 12, 8, 22});  // 狗犬不留
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.7);
    EXPECT_EQ(Slots(), "狗犬不留");
    EXPECT_EQ(Rongtime(), 0);
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Slots(), "");
    ExpectFullBoard();
    EXPECT_EQ(Rongtime(), 1);
}

// A fixed character fills the next slot without emptying any cell, and judges on the fourth.
TEST_F(Stage120Play, AFixedCharacterTakesTheNextSlot) {
    Enter(120);
    TapCells({5, 12, 8});
    Root<Stage120>()->EnterTu("");
    EXPECT_EQ(Slots(), "鸡犬不");
    Root<Stage120>()->EnterTu("留");
    EXPECT_EQ(Slots(), "鸡犬不留");
    EXPECT_EQ(CellText(22), "留");
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A board short of cells refills what it holds and says so once, however often it is refilled.
TEST_F(Stage120Play, ABoardShortOfCellsRefillsWhatItHoldsAndLogsItOnce) {
    Enter(120);
    for (int i = 20; i < 24; ++i) engine::Destroy(game->Find(Cell(i)));
    game->Frames(1);
    engine::log::Capture log;
    for (int round = 0; round < 2; ++round) {
        TapCells({0, 1, 2, 3});
        game->Seconds(0.85);
    }
    ExpectFullBoard(20);
    int lines = 0;
    for (const engine::log::Entry& e : log.entries())
        if (e.text.find("\"dfg\" holds 20 cells") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}
