#include "core/table_manager.h"

#include <cstdlib>
#include <fstream>

#include "core/table_codec.h"
#include "core_fixture.h"
#include "engine/log.h"
#include "engine/resources.h"

using core::TableManager;

namespace {

class Runner : public engine::Component {};

// A row type of the kind the word modes register later.
class TestRow : public core::BaseRow {
public:
    static constexpr std::string_view kTypeName = "TestRow";
    std::string Text;
    bool Convert(std::string_view line) override {
        auto f = Fields(line, 2);
        Id = ToInt(f[0]);
        Text = ToString(f[1]);
        return Id != 0;
    }
};

class TableManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        std::filesystem::create_directories(dir() / "DataTable");
        eng().resources().SetRoot(dir());
        runner = engine::Object::Create("runner")->AddComponent<Runner>();
    }
    void Ship(const std::string& name, const std::string& source) {
        std::vector<uint8_t> bytes = core::table_codec::EncodeSource(source);
        std::ofstream out(dir() / "DataTable" / (name + ".bytes"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    TableManager& tm() { return TableManager::Instance(); }
    Runner* runner = nullptr;
};

constexpr const char* kLevels = "Id,Name\nint,string\n编号,名称\n1,一\n2,二\n3,三\n";

}  // namespace

TEST_F(TableManagerTest, LoadsOverFramesOnceAndASecondCallEndsAtOnce) {
    Ship("LevelTable", kLevels);
    int called = 0;
    EXPECT_EQ(tm().LevelTable(), nullptr);
    runner->StartCoroutine(tm().LoadDataAsync(runner, [&] { ++called; }));
    ASSERT_NE(tm().LevelTable(), nullptr);
    EXPECT_FALSE(tm().IsLoaded());
    EXPECT_EQ(tm().LevelTable()->RowCount(), 0);

    Frames(5);
    ASSERT_TRUE(tm().IsLoaded());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(tm().LevelTable()->RowCount(), 3);
    EXPECT_EQ(tm().LevelTable()->GetRow(2)->Name, "二");

    const auto* table = tm().LevelTable();
    runner->StartCoroutine(tm().LoadDataAsync(runner, [&] { ++called; }));
    Frames(5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(tm().LevelTable(), table);
}

TEST_F(TableManagerTest, ASecondLoaderDuringALoadJoinsIt) {
    Ship("HintTable", "Id,A,B,C\nint,s,s,s\nx,x,x,x\n1,a,b,c\n2,d,e,f\n");
    int first = 0, second = 0;
    runner->StartCoroutine(tm().LoadHintDataAsync(runner, [&] { ++first; }));
    auto* other = engine::Object::Create("other")->AddComponent<Runner>();
    other->StartCoroutine(tm().LoadHintDataAsync(other, [&] { ++second; }));
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        if (tm().IsHintLoaded()) {
            ASSERT_EQ(tm().HintTable()->RowCount(), 2) << "frame " << i;
        }
    }
    EXPECT_TRUE(tm().IsHintLoaded());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TableManagerTest, ALoadStoppedWithItsComponentIsFinishedByTheNextCaller) {
    Ship("LevelTable", kLevels);
    int called = 0;
    runner->StartCoroutine(tm().LoadDataAsync(runner, [&] { ++called; }));
    auto* other = engine::Object::Create("other")->AddComponent<Runner>();
    other->StartCoroutine(tm().LoadDataAsync(other, [&] { ++called; }));
    runner->gameObject()->SetActive(false);
    Frames(5);
    EXPECT_TRUE(tm().IsLoaded());
    EXPECT_EQ(tm().LevelTable()->RowCount(), 3);
    EXPECT_EQ(called, 1);
}

TEST_F(TableManagerTest, AMissingFileCountsAsLoadedWithAnEmptyTable) {
    engine::log::Capture capture;
    bool called = false;
    runner->StartCoroutine(tm().LoadDataAsync(runner, [&] { called = true; }));
    Frames(5);
    EXPECT_TRUE(tm().IsLoaded());
    EXPECT_TRUE(called);
    EXPECT_FALSE(tm().LevelTable()->IsLoaded());
    EXPECT_EQ(tm().LevelTable()->RowCount(), 0);
    EXPECT_EQ(tm().LevelTable()->GetRow(1), nullptr);
    EXPECT_TRUE(capture.Contains("LevelRow: Id = 1 can not find!"));
}

TEST_F(TableManagerTest, WordTablesTakeTheirRowTypeFromTheCaller) {
    Ship("GuessTable", "Id,Text\nint,string\n编号,谜面\n1,谜语\n");
    runner->StartCoroutine(tm().LoadGuessDataAsync<TestRow>(runner));
    Frames(5);
    ASSERT_TRUE(tm().IsGuessLoaded());
    ASSERT_NE(tm().GuessTable<TestRow>(), nullptr);
    EXPECT_EQ(tm().GuessTable<TestRow>()->GetRow(1)->Text, "谜语");
    EXPECT_FALSE(tm().IsIdionLoaded());
    EXPECT_EQ(tm().IdionTable<TestRow>(), nullptr);
}

using ShippedTablesTest = CoreTest;

TEST_F(ShippedTablesTest, TheBuildsLevelAndHintTablesLoadWithOneRowPerStage) {
    // ctest sets QT_ASSET_DIR; run by hand, the tables are in <build>/assets beside tests/.
    if (!std::getenv("QT_ASSET_DIR"))
        eng().resources().SetRoot(
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
    auto* runner = engine::Object::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(TableManager::Instance().LoadDataAsync(runner));
    runner->StartCoroutine(TableManager::Instance().LoadHintDataAsync(runner));
    Frames(3);
    TableManager& tm = TableManager::Instance();
    ASSERT_TRUE(tm.IsLoaded() && tm.IsHintLoaded());
    EXPECT_EQ(tm.LevelTable()->RowCount(), 147);
    EXPECT_EQ(tm.HintTable()->RowCount(), 147);
    EXPECT_EQ(tm.LevelTable()->GetRows().back()->Id, 147);
    for (const auto* row : tm.HintTable()->GetRows()) {
        EXPECT_FALSE(row->HintOne.empty() || row->HintTwo.empty() || row->HintThree.empty())
            << "stage " << row->Id;
    }
}
