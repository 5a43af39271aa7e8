#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_056.h"

using shell::ChallengeMain;
using stages::Stage56;

namespace {

class Stage56Play : public StagePlay {
protected:
    // Taps, one by one, the grid cells that first held the word's characters (three bytes
    // each), or the picture named in place of a character.
    void Spell(std::string_view word) {
        for (size_t i = 0; i < word.size(); i += 3) {
            const std::string character(word.substr(i, 3));
            const size_t at = std::string_view(Stage56::kTiles).find(character);
            ASSERT_NE(at, std::string_view::npos) << character;
            ASSERT_TRUE(game->driver().Tap(Cell(static_cast<int>(at / 3))));
        }
    }

    // Taps a picture by name, or the cell that first held a character.
    void Play(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) {
            if (tap.size() == 3) {
                Spell(tap);
            } else {
                ASSERT_TRUE(game->driver().Tap(tap));
            }
        }
    }

    static std::string Cell(int index) { return "cell" + std::to_string(index + 1); }

    std::string Slots() {
        std::string word;
        for (int i = 1; i <= 4; ++i) word += game->TextOf("slot" + std::to_string(i) + "/Word");
        return word;
    }

    std::string Grid(int cells = 24) {
        std::string grid;
        for (int i = 0; i < cells; ++i) grid += game->TextOf(Cell(i) + "/Text");
        return grid;
    }
};

}  // namespace

// The pictures give 胆, 包 and 天 as often as they are tapped; the grid holds all four.
TEST_F(Stage56Play, TheIdiomPassesFromPicturesAndCellsAlike) {
    struct Way {
        const char* name;
        std::vector<std::string> taps;  // a picture's name, or a character from the grid
    };
    const Way ways[] = {
        {"pictures and 大", {"kudan", "大", "bubao", "tiankong"}},
        {"grid only", {"胆", "大", "包", "天"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Enter(56);
        EXPECT_EQ(Grid(), Stage56::kTiles);
        Play(way.taps);
        EXPECT_EQ(Slots(), Stage56::kAnswer);
        EXPECT_TRUE(game->IsActive("yes"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// Words out of order or made with a picture twice are wrong tries; a cell tapped while the
// four slots are full loses its character, and the refill writes every cell back.
TEST_F(Stage56Play, AnyOtherWordIsAWrongTryThatRefillsTheGrid) {
    struct Word {
        std::vector<std::string> taps;
        const char* slots;
    };
    const Word words[] = {
        {{"天", "包", "大", "胆"}, "天包大胆"},
        {{"一", "手", "遮", "tiankong"}, "一手遮天"},
        {{"kudan", "kudan", "bubao", "tiankong"}, "胆胆包天"},
    };
    Enter(56, core::PatternNumber::Challenge);
    int tries = 0;
    for (const Word& word : words) {
        SCOPED_TRACE(word.slots);
        Play(word.taps);
        EXPECT_EQ(Slots(), word.slots);
        EXPECT_TRUE(game->IsActive("no"));
        EXPECT_FALSE(game->IsActive("yes"));

        ASSERT_TRUE(game->driver().Tap(Cell(23)));  // 亮, lost: no slot is free
        EXPECT_EQ(game->TextOf(Cell(23) + "/Text"), "");
        ASSERT_TRUE(game->driver().Tap("bubao"));  // nothing: no slot is free
        EXPECT_EQ(Slots(), word.slots);

        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("no"));
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_EQ(Slots(), "");
        EXPECT_EQ(Grid(), Stage56::kTiles);
    }
    EXPECT_FALSE(PassDialogOpen());
}

// A grid with fewer cells than tiles is refilled as far as it goes, logged once.
TEST_F(Stage56Play, AGridShortOfCellsIsRefilledAsFarAsItGoes) {
    Enter(56);
    for (int i = 20; i < 24; ++i) engine::Destroy(game->Find(Cell(i)));
    game->Frames(2);
    engine::log::Capture log;
    for (int round = 0; round < 2; ++round) {
        Spell("一手遮");
        ASSERT_TRUE(game->driver().Tap("tiankong"));
        EXPECT_TRUE(game->IsActive("no"));
        game->Seconds(0.85);
        EXPECT_EQ(Grid(20), std::string(Stage56::kTiles).substr(0, 20 * 3));
        EXPECT_EQ(Slots(), "");
    }
    int warnings = 0;
    for (const auto& e : log.entries())
        if (e.text.find("Stage56: the grid") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}
