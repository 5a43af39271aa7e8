/*
 * Checks the riddle and idiom tables the way the game reads them and the way they are written. The
 * fixture points the asset root at a folder, starts both table loads as coroutines and steps a few
 * frames, so a test body finds the tables in the TableManager singleton. The tests then ask for a
 * minimum of rows and for a usable table, and finally run the source rules on the CSV text from
 * the source tree.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/core_fixture.h"
#include "core/table_manager.h"
#include "engine/resources.h"
#include "wordmodes/word_table_rules.h"
#include "wordmodes/word_table_usable.h"

using core::TableManager;
using wordmodes::GuessRow;
using wordmodes::IdionRow;

namespace {

// An empty component, needed only because a coroutine must be started on one.
class Runner : public engine::Component {};

class ShippedWordTablesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // ctest sets QT_ASSET_DIR; run by hand, the tables are in <build>/assets beside tests/.
        if (!std::getenv("QT_ASSET_DIR"))
            eng().resources().SetRoot(
                std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                "assets");
        auto* runner = engine::Object::Create("runner")->AddComponent<Runner>();
        runner->StartCoroutine(TableManager::Instance().LoadGuessDataAsync<GuessRow>(runner));
        runner->StartCoroutine(TableManager::Instance().LoadIdionDataAsync<IdionRow>(runner));
        // The loads advance as frames are stepped, so nothing may read the tables before this
        // call; the tests assert that three frames are enough.
        Frames(3);
    }
};

std::string ReadSource(const std::string& name) {
    auto path =
        std::filesystem::path(QT_SOURCE_DIR) / "assets/DataTable" / (name + ".csv");
    std::ifstream in(path, std::ios::binary);
    // An ASSERT cannot be used in a function that returns a value. After a failed open the test is
    // marked failed and the text returned is empty.
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(ShippedWordTablesTest, TheRiddleTableLoadsWithSixtyPlayableRiddles) {
    TableManager& tm = TableManager::Instance();
    ASSERT_TRUE(tm.IsGuessLoaded());
    const core::Table<GuessRow>* table = tm.GuessTable<GuessRow>();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->RowCount(), 60);
    std::string why;
    EXPECT_TRUE(wordmodes::GuessTableUsable(table, &why)) << why;
    const GuessRow* first = table->GetRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Timu, "一口咬掉牛尾巴（打一字）");
    EXPECT_EQ(first->Answer, "告");
    EXPECT_TRUE(wordmodes::CheckTableSource("GuessTable", ReadSource("GuessTable")).empty());
}

TEST_F(ShippedWordTablesTest, TheIdiomTableLoadsWithTwoHundredDistinctIdioms) {
    TableManager& tm = TableManager::Instance();
    ASSERT_TRUE(tm.IsIdionLoaded());
    const core::Table<IdionRow>* table = tm.IdionTable<IdionRow>();
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->RowCount(), 200);
    std::string why;
    EXPECT_TRUE(wordmodes::IdionTableUsable(table, &why)) << why;
    std::set<std::string> idioms;
    for (const IdionRow* row : table->GetRows()) idioms.insert(row->Idion);
    // The set drops duplicates, so the sizes agree only if no idiom occurs twice.
    EXPECT_EQ(idioms.size(), static_cast<size_t>(table->RowCount()));
    EXPECT_TRUE(wordmodes::CheckTableSource("IdionTable", ReadSource("IdionTable")).empty());
}
