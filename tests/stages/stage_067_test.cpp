#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/utf8.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_067.h"

using shell::ChallengeMain;
using stages::Stage67;

namespace {

class Stage67Play : public StagePlay {
protected:
    // Taps each named cell or picture in turn.
    void TapAll(const std::vector<std::string>& names) {
        for (const std::string& name : names) ASSERT_TRUE(game->driver().Tap(name)) << name;
    }

    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("slot" + std::to_string(i) + "/Word");
        return word;
    }

    std::string Grid(int cells = 24) {
        std::string grid;
        for (int i = 1; i <= cells; ++i) grid += game->TextOf("cell" + std::to_string(i) + "/Text");
        return grid;
    }
};

// The tiles' first characters: cells 1 to n.
std::string TilesUpTo(size_t n) {
    return engine::utf8::Prefix(Stage67::kTiles, n);
}

}  // namespace

// 八 is cell 21, 仙 cell 23 or the immortals' picture, 过 cell 10 or 15, 海 cell 1 or the sea.
TEST_F(Stage67Play, EightImmortalsCrossingTheSeaPassesHoweverItIsSpelt) {
    const std::vector<std::vector<std::string>> spellings = {
        {"cell21", "cell23", "cell10", "cell1"},
        {"cell21", "shenxian", "cell15", "dahai"},
    };
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling[1] + " " + spelling[2]);
        Enter(67);
        EXPECT_EQ(Grid(), Stage67::kTiles);
        TapAll({spelling[0], spelling[1], spelling[2]});
        EXPECT_EQ(Slots(), "八仙过");
        TapAll({spelling[0]});  // 八's cell is empty now: nothing happens
        EXPECT_EQ(Slots(), "八仙过");
        TapAll({spelling[3]});
        EXPECT_EQ(Slots(), Stage67::kAnswer);
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// A wrong word shows the cross for a whole second, then the board refills: every cell, also
// those taken, and one tapped while the four slots were full. A picture gives its character
// again and again.
TEST_F(Stage67Play, AWrongWordIsCountedAndRefillsTheBoardASecondLater) {
    Enter(67, core::PatternNumber::Challenge);
    TapAll({"shenxian", "shenxian", "chuan", "cell1"});
    EXPECT_EQ(Slots(), "仙仙船海");
    EXPECT_TRUE(game->IsActive("rong"));
    TapAll({"cell2"});  // 蓝, lost: no slot is free
    EXPECT_EQ(game->TextOf("cell2/Text"), "");
    EXPECT_EQ(Slots(), "仙仙船海");

    game->Seconds(0.9);
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_EQ(Slots(), "");
    EXPECT_EQ(Grid(), Stage67::kTiles);

    TapAll({"cell21", "cell23", "cell15", "cell1"});
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// A grid short of cells is refilled as far as it goes, with one warning for the visit, and the
// pictures still let the word be spelt.
TEST_F(Stage67Play, AGridShortOfCellsRefillsWhatItHoldsAndStillPasses) {
    Enter(67);
    engine::Destroy(game->Find("cell24"));
    engine::Destroy(game->Find("cell23"));
    game->Frames(2);
    engine::log::Capture log;
    for (int round = 0; round < 2; ++round) {
        TapAll({"cell1", "cell2", "cell3", "cell4"});
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(1.05);
        EXPECT_EQ(Grid(22), TilesUpTo(22));
    }
    int warnings = 0;
    for (const auto& entry : log.entries())
        if (entry.text.find("Stage67") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    TapAll({"cell21", "shenxian", "cell10", "cell1"});
    EXPECT_TRUE(UntilPassDialog(1.2));
}
