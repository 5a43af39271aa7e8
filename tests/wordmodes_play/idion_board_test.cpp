/*
 * Plays the idiom board through the driver: tiles are tapped to spell idioms, and the tests watch
 * the tiles, the slots, the sounds and the stored level. The fixture enters the idiom mode and
 * waits for a board before a test starts. The ten idioms to find are in the static
 * IdionTool::strAnswer, which the tests use as their script and which changes with a new board.
 * Spelling goes through FindWord, which steps the game until the slots are free for the next word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "engine/engine.h"
#include "shell/base/scene_names.h"
#include "word_play.h"
#include "wordmodes/idion_main.h"
#include "wordmodes/idion_tool.h"
#include "wordmodes/word_checks.h"

using core::PatternNumber;
using wordmodes::IdionTool;

namespace {

class IdionBoard : public WordPlay {
protected:
    void SetUp() override {
        WordPlay::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // board being there.
        ASSERT_TRUE(EnterPlay(PatternNumber::Idiom));
        ASSERT_TRUE(UntilBoard());
    }

    // Spells the idiom and waits until its slots are empty again.
    void FindWord(const std::string& idiom) {
        // An ASSERT leaves only this helper, not the test that called it, which is why the loops
        // around FindWord check HasFatalFailure themselves.
        ASSERT_TRUE(TapWord(idiom)) << idiom;
        EXPECT_EQ(Joined(SlotTexts()), idiom);
        // The finished word stays in the slots for a moment; the wait lets it go, so that the next
        // word starts with empty slots.
        game->Seconds(0.55);
        EXPECT_EQ(Joined(SlotTexts()), "");
    }

    static std::string Joined(const std::vector<std::string>& parts) {
        std::string out;
        for (const std::string& p : parts) out += p;
        return out;
    }
    // The characters of text, sorted, to compare boards whatever the order.
    static std::vector<std::string> Characters(const std::string& text) {
        // The characters come as views into text, so they are copied into strings of their own
        // before sorting.
        std::vector<std::string> out;
        for (std::string_view c : wordmodes::Utf8Characters(text)) out.emplace_back(c);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string BoardIdioms() {
        return Joined({IdionTool::strAnswer.begin(), IdionTool::strAnswer.end()});
    }
};

}  // namespace

TEST_F(IdionBoard, SolvedByScriptItPassesAndTheNextBoardIsNew) {
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第1关");
    EXPECT_EQ(game->TextOf("LevelNumberTextBottom"), "欢乐猜成语");
    EXPECT_FALSE(game->IsActive("TimeDa"));
    // Forty tiles: exactly the characters of the ten idioms, shuffled.
    const std::string first = BoardIdioms();
    EXPECT_EQ(Characters(Joined(TileTexts())), Characters(first));
    // strs holds the characters in tile order, while strAnswer holds them in idiom order.
    EXPECT_EQ(Joined(TileTexts()), Board()->strs);

    for (const std::string& idiom : IdionTool::strAnswer) {
        FindWord(idiom);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(Joined(TileTexts()), "");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 1.5));
    // The level is the number of the board to play next, so passing board 1 makes it 2, both in
    // memory and in the store.
    EXPECT_EQ(core::UserData::Instance().idionLevel, 2);
    EXPECT_EQ(game->StoredUserInt("IdionLevel"), 2);
    EXPECT_EQ(game->TextOf("StyleText"),
              "(2/???"
              ")");

    ASSERT_TRUE(game->driver().Tap("Nextbtn"));
    // Board() can be null during the change, and the old idioms may still be in the static list,
    // so the wait asks for a board, for Lock1 to be clear and for different idioms.
    ASSERT_TRUE(
        game->StepUntil([&] { return Board() && !Board()->Lock1 && BoardIdioms() != first; }, 3));
    EXPECT_EQ(game->TextOf("LevelNumberTextTop"), "第2关");
    EXPECT_EQ(Characters(Joined(TileTexts())), Characters(BoardIdioms()));
    EXPECT_FALSE(game->IsActive("yes"));

    // The entry screen counts the passed board.
    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    ASSERT_TRUE(game->driver().Tap("ReturnMenubtn"));
    ASSERT_TRUE(AtMenu());
    ASSERT_TRUE(game->IsActive("GameIdionLevelPanel"));
    EXPECT_FALSE(game->IsActive("Onepanel"));
    // One less than the level: the player is on board 2 and has passed 1.
    EXPECT_EQ(game->TextOf("guanqia"), "通关数：1");
    EXPECT_EQ(game->TextOf("chaoyue"), "继续加油哦！");
}

TEST_F(IdionBoard, APassAtTheLargestBoardNumberKeepsIt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // Set once the board is up, so only the pass itself works on this value. Adding one to the
    // largest int would overflow, so the pass must leave it as it is, in memory and in the store.
    core::UserData::Instance().idionLevel = kLargest;
    for (const std::string& idiom : IdionTool::strAnswer) {
        FindWord(idiom);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("PassPanel"); }, 1.5));
    EXPECT_EQ(core::UserData::Instance().idionLevel, kLargest);
    EXPECT_EQ(game->StoredUserInt("IdionLevel"), kLargest);
}

TEST_F(IdionBoard, AWrongWordAfterNineRightOnesBringsBackEveryTile) {
    for (int i = 0; i < 9; ++i) {
        FindWord(IdionTool::strAnswer[i]);
        ASSERT_FALSE(HasFatalFailure());
    }
    // num counts the idioms found so far on this board.
    EXPECT_EQ(Board()->num, 9);
    // The last idiom backwards (or turned once more, should that be one of the ten too).
    std::vector<std::string_view> last = wordmodes::Utf8Characters(IdionTool::strAnswer[9]);
    // Only the last idiom's four characters are left on the tiles, so the wrong word has to be
    // made of them. ABCD is tried as DCBA, and as BACD if DCBA is itself on the list.
    std::string wrong;
    for (auto it = last.rbegin(); it != last.rend(); ++it) wrong += *it;
    auto onBoard = [](const std::string& w) {
        return std::find(IdionTool::strAnswer.begin(), IdionTool::strAnswer.end(), w) !=
               IdionTool::strAnswer.end();
    };
    if (onBoard(wrong))
        wrong = std::string(last[1]) + std::string(last[0]) + std::string(last[2]) +
                std::string(last[3]);
    // Without this check a word that happens to be right would make the test fail for the wrong
    // reason further down.
    ASSERT_FALSE(onBoard(wrong));
    ASSERT_TRUE(TapWord(wrong));
    // The count drops to 0 at once, while the tiles come back only after the wait further down.
    EXPECT_EQ(Board()->num, 0);
    EXPECT_TRUE(game->IsActive("no"));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);

    // While the wrong word sits in the slots a tap only clicks.
    const std::vector<std::string> before = TileTexts();
    // Spelling has made clicks already, so the tap is measured as a difference from this count.
    const int clicks = game->SoundsStarted("click");
    ASSERT_TRUE(game->driver().Tap("Tile1"));
    EXPECT_EQ(TileTexts(), before);
    EXPECT_EQ(game->SoundsStarted("click"), clicks + 1);

    game->Seconds(1.05);
    // The tiles of the nine idioms found before are back as well, in their first places.
    EXPECT_EQ(Joined(TileTexts()), Board()->strs);
    EXPECT_EQ(Joined(SlotTexts()), "");
    EXPECT_FALSE(game->IsActive("no"));
    // The board plays on from nothing found.
    FindWord(IdionTool::strAnswer[0]);
    EXPECT_EQ(Board()->num, 1);
}

TEST_F(IdionBoard, AnEmptyTileOnlyClicks) {
    FindWord(IdionTool::strAnswer[0]);
    const std::vector<std::string> tiles = TileTexts();
    // Finding one idiom has emptied four tiles; the first of them is used.
    auto empty = std::find(tiles.begin(), tiles.end(), "");
    ASSERT_NE(empty, tiles.end());
    const int clicks = game->SoundsStarted("click");
    // Tile names count from 1, so index 0 is "Tile1".
    ASSERT_TRUE(game->driver().Tap("Tile" + std::to_string(empty - tiles.begin() + 1)));
    EXPECT_EQ(game->SoundsStarted("click"), clicks + 1);
    EXPECT_EQ(TileTexts(), tiles);
    EXPECT_EQ(Joined(SlotTexts()), "");
}

TEST_F(IdionBoard, HintsShowTheBoardsIdioms) {
    // Three idioms in list order, joined by commas. The starts used below, 0, 3 and 6, cover the
    // first nine of the ten. The list is read anew at each call, so the text follows a change of
    // board.
    auto hint = [](int from) {
        return IdionTool::strAnswer[from] + "," + IdionTool::strAnswer[from + 1] + "," +
               IdionTool::strAnswer[from + 2];
    };
    ASSERT_TRUE(game->driver().Tap("PauseHintButton"));
    ASSERT_TRUE(game->IsActive("HintPanel"));
    EXPECT_EQ(game->TextOf("hintText1"), hint(0));
    ASSERT_TRUE(game->driver().Tap("nextHintBtn2"));
    EXPECT_EQ(game->TextOf("hintText2"), hint(3));
    ASSERT_TRUE(game->driver().Tap("nextHintBtn3"));
    EXPECT_EQ(game->TextOf("hintText3"), hint(6));
    ASSERT_TRUE(game->driver().Tap("closeBtn"));

    // A new board (the pause dialog's restart) brings its own idioms to the hints.
    const std::string first = hint(0);
    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    ASSERT_TRUE(game->driver().Tap("resumebtn"));
    // Waits for the new board's idioms, as hints opened too early could still show the old ones.
    ASSERT_TRUE(game->StepUntil([&] { return Board() && !Board()->Lock1 && hint(0) != first; }, 3));
    ASSERT_TRUE(game->driver().Tap("PauseHintButton"));
    EXPECT_EQ(game->TextOf("hintText1"), hint(0));
}
