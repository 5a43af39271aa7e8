/*
 * Boots the game on a temporary copy of its asset folder in which one word table is damaged or
 * missing, and checks how the mode copes. BootWith builds the folder from a Case and points the
 * engine at it; the test then enters the mode under a log capture and counts the matching lines.
 * Too few good rows must lead back to the menu with one error, and enough good rows must start the
 * mode with one warning about the rest.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/table_codec.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "shell/base/scene_names.h"
#include "shell/modes/guess_main.h"
#include "word_play.h"
#include "wordmodes/guess_tool.h"
#include "wordmodes/idion_tool.h"

using core::PatternNumber;

namespace {

constexpr const char* kGuessHead =
    "Id,Timu,ChosseOne,ChosseTwo,ChosseThree,Answer\nint,string,string,string,string,string\n"
    "编号,谜面,选项一,选项二,选项三,答案\n";
constexpr const char* kIdionHead = "Id,Idion\nint,string\n编号,成语\n";

// The rows differ in their id alone; the answer equals the first option, so each one is playable.
std::string Riddles(const std::vector<int>& ids) {
    std::string out = kGuessHead;
    for (int id : ids) out += std::to_string(id) + ",什么瓜不能吃？,傻瓜,西瓜,黄瓜,傻瓜\n";
    return out;
}

// Row oddId gets odd instead of the good idiom; the default 0 matches none, as the ids used here
// start at 1.
std::string Idioms(const std::vector<int>& ids, int oddId = 0, const std::string& odd = "") {
    std::string out = kIdionHead;
    for (int id : ids) out += std::to_string(id) + "," + (id == oddId ? odd : "一心一意") + "\n";
    return out;
}

std::vector<int> Ids(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

struct Case {
    const char* name;
    PatternNumber mode;
    const char* table;   // the file under DataTable/
    std::string source;  // readable; empty: no file at all
    const char* why;     // in the error line
};

// The game on a copy of its asset folder with one table damaged or taken away.
class WordTableFaults : public WordPlay {
protected:
    // Empty so that the base class does not boot a game before the case is known; BootWith does
    // that.
    void SetUp() override {}

    void BootWith(const Case& c) {
        root_ =
            std::filesystem::temp_directory_path() /
            ("qt_word_faults_" + std::to_string(::getpid()) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // The cases of one process share this name, and copy without an overwrite option fails on
        // files that already exist.
        std::filesystem::remove_all(root_);
        std::filesystem::copy(engine::Resources().root(), root_,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path table = root_ / "DataTable" / (std::string(c.table) + ".bytes");
        // With an empty source nothing is written back, and the game is left without the table.
        std::filesystem::remove(table);
        if (!c.source.empty()) {
            std::vector<uint8_t> bytes = core::table_codec::EncodeSource(c.source);
            std::ofstream(table, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        harness::Options options;
        // A local copy lets the hook hold the path by value and not this fixture.
        std::filesystem::path root = root_;
        options.afterBoot = [root] { engine::Engine::Get().resources().SetRoot(root); };
        Boot(options);
    }
    void TearDown() override {
        // The game is closed before the folder it reads is deleted.
        game.reset();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
};

}  // namespace

TEST_F(WordTableFaults, AnUnplayableTableIsLoggedOnceAndTheModeReturnsToTheMenu) {
    // Two cases fall one short of ten good rows: nine riddles, and ten idioms with one unusable.
    const Case cases[] = {
        {"nine riddles", PatternNumber::Riddle, "GuessTable", Riddles(Ids(1, 9)),
         "the table has 9 rows, 9 of them playable; a run needs 10"},
        {"no riddle table", PatternNumber::Riddle, "GuessTable", "", "the table is missing"},
        {"ten idioms, one of five characters", PatternNumber::Idiom, "IdionTable",
         Idioms(Ids(1, 10), 3, "一心一意啊"), "row 3: the idiom \"一心一意啊\" has 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootWith(c);
        if (HasFatalFailure()) return;
        // A mode that could not start must not use up the day's run.
        const std::string dayBefore = shell::GuessMain::TimeDay;
        engine::log::Capture log;
        ASSERT_TRUE(EnterPlay(c.mode));
        ASSERT_TRUE(AtMenu());
        // It stays there: no second attempt, no second line.
        game->Seconds(2);
        EXPECT_TRUE(game->IsSceneLoaded(shell::kMenuScene));
        EXPECT_FALSE(game->IsSceneLoaded(shell::kPlayScene));
        int lines = 0;
        for (const engine::log::Entry& e : log.entries()) {
            if (e.level != engine::log::Level::Error) continue;
            if (e.text.find("cannot be played") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(e.text.find(c.why), std::string::npos) << e.text;
        }
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(engine::GetTime().timeScale, 1);
        EXPECT_EQ(game->Music(), "bgm");
        EXPECT_EQ(shell::GuessMain::TimeDay, dayBefore);
    }
}

TEST_F(WordTableFaults, BadRowsAndGapsAreLeftOutInOneLineAndTheModePlaysFromTheRest) {
    // 冬瓜 is none of the three options, so this answer can never be chosen.
    const std::string badRiddle = "13,什么瓜不能吃？,傻瓜,西瓜,黄瓜,冬瓜\n";
    // Ids skip 10 or 11 to make the gap. Without the bad row 11 riddles and 10 idioms remain,
    // enough for each mode to start.
    const Case cases[] = {
        {"riddles with a gap and a wrong answer", PatternNumber::Riddle, "GuessTable",
         Riddles({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) + badRiddle, "row 13: the answer"},
        {"idioms with a gap and a five-character one", PatternNumber::Idiom, "IdionTable",
         Idioms({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 3, "一心一意啊"), "row 3: the idiom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootWith(c);
        if (HasFatalFailure()) return;
        engine::log::Capture log;
        ASSERT_TRUE(EnterPlay(c.mode));
        if (c.mode == PatternNumber::Riddle) {
            ASSERT_TRUE(UntilQuestion(1));
            auto* tool = engine::Find("Canvas")->GetComponent<wordmodes::GuessTool>();
            for (const wordmodes::GuessRow* row : tool->LevelMessages) EXPECT_NE(row->Id, 13);
        } else {
            ASSERT_TRUE(UntilBoard());
            // The good rows share one text, so a different one could only be the bad row.
            for (const std::string& idiom : wordmodes::IdionTool::strAnswer)
                EXPECT_EQ(idiom, "一心一意");
        }
        EXPECT_TRUE(game->IsSceneLoaded(shell::kPlayScene));
        int lines = 0;
        for (const engine::log::Entry& e : log.entries()) {
            // Not filtered by level, so a line at the wrong level fails the check below instead of
            // going uncounted.
            if (e.text.find("rows left out") == std::string::npos) continue;
            ++lines;
            EXPECT_EQ(e.level, engine::log::Level::Warning);
            EXPECT_NE(e.text.find(c.why), std::string::npos) << e.text;
        }
        EXPECT_EQ(lines, 1);
        EXPECT_FALSE(log.Contains("cannot be played"));
    }
}
