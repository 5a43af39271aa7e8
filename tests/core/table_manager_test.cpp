/*
 * Checks how data tables are loaded by coroutines: loads by several callers, loads cut off midway,
 * missing files and damaged content. Tests write an encoded table under the fixture's temporary
 * root, start a load on a component and step frames until the manager reports it loaded. The
 * manager is shared state for the whole process, so a test that loads the same table repeatedly
 * must reset it in between. A load that goes wrong still finishes, and the tests then compare the
 * rows kept and the single log line that says what was lost. The last test reads the tables of the
 * build instead.
 */
#include "core/table_manager.h"

#include <cstdlib>
#include <fstream>

#include "core/process_state.h"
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
        // An Id of 0 marks the row as unusable, so Ids of word tables must be nonzero.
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
    // EncodeSource also normalizes line ends, so callers may write plain LF. Tests that need exact
    // damaged bytes bypass this helper. The stream closes on return, before a load can start.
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
    // StartCoroutine runs the load up to its first suspension, so the table already exists here
    // but is empty. Callers must wait for IsLoaded and not merely test the pointer.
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
    // The second call finds the table loaded and does not run its callback, and the pointer handed
    // out earlier stays valid.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(tm().LevelTable(), table);
}

TEST_F(TableManagerTest, ASecondLoaderDuringALoadJoinsIt) {
    Ship("HintTable", "Id,A,B,C\nint,s,s,s\nx,x,x,x\n1,a,b,c\n2,d,e,f\n");
    int first = 0, second = 0;
    runner->StartCoroutine(tm().LoadHintDataAsync(runner, [&] { ++first; }));
    auto* other = engine::Object::Create("other")->AddComponent<Runner>();
    // Starts in the same frame, while the first load is still under way. Unlike a call after
    // loading, a caller that joins does get its callback.
    other->StartCoroutine(tm().LoadHintDataAsync(other, [&] { ++second; }));
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Checked on every frame, so that the loaded flag can never be seen with a partly filled
        // table or with rows added twice.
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
    // Deactivating the object stops its coroutine in the middle of the load. The waiting caller
    // has to notice and finish the work, or it would wait forever; the single callback counted
    // below is its own, as the stopped one never gets there.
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
    // Two flags with different meanings: the manager counts the attempt as finished, so waiting
    // code goes on, while the table itself reports that it holds no data. Lookups then return null
    // and log the Id.
    EXPECT_TRUE(tm().IsLoaded());
    EXPECT_TRUE(called);
    EXPECT_FALSE(tm().LevelTable()->IsLoaded());
    EXPECT_EQ(tm().LevelTable()->RowCount(), 0);
    EXPECT_EQ(tm().LevelTable()->GetRow(1), nullptr);
    EXPECT_TRUE(capture.Contains("LevelRow: Id = 1 can not find!"));
}

TEST_F(TableManagerTest, WordTablesTakeTheirRowTypeFromTheCaller) {
    Ship("GuessTable", "Id,Text\nint,string\n编号,谜面\n1,谜语\n");
    // The caller must name the same row type when loading and when fetching the table. A word
    // table that was not loaded comes back as null, as the last check shows.
    runner->StartCoroutine(tm().LoadGuessDataAsync<TestRow>(runner));
    Frames(5);
    ASSERT_TRUE(tm().IsGuessLoaded());
    ASSERT_NE(tm().GuessTable<TestRow>(), nullptr);
    EXPECT_EQ(tm().GuessTable<TestRow>()->GetRow(1)->Text, "谜语");
    EXPECT_FALSE(tm().IsIdionLoaded());
    EXPECT_EQ(tm().IdionTable<TestRow>(), nullptr);
}

namespace {

// The decoded text of a level or hint table: one row per stage from 1 to `last`, but `skipped`.
std::string StageRows(const std::string& head, int last, const std::string& fields,
                      int skipped = 0) {
    // With `last` at 0 only the header remains, and the default `skipped` of 0 matches no stage.
    std::string out = head;
    for (int stage = 1; stage <= last; ++stage)
        if (stage != skipped) out += std::to_string(stage) + fields + "\n";
    // Turns the line ends into CRLF, which the two helpers below rely on when they search for a
    // row.
    return core::table_codec::NormalizeSource(out);
}
const std::string kLevelHead = "Id,Name\nint,string\n编号,名称\n";
const std::string kHintHead = "Id,HintOne,HintTwo,HintThree\nint,s,s,s\n编号,一,二,三\n";

// The text cut in the middle of the row of `stage`, inside its first character after the Id.
std::string CutInRow(const std::string& text, int stage) {
    // The line break in front and the comma behind keep stage 41 from matching inside 141. The
    // stage must be present in the text, as the result of find is not checked.
    std::string row = "\r\n" + std::to_string(stage) + ",";
    // The extra byte is the first of a multi-byte UTF-8 character, so the text ends in a broken
    // character while the Id before it is whole.
    return text.substr(0, text.find(row) + row.size() + 1);
}

// The text with one bit flipped in the first digit of the Id of `stage`.
std::string FlippedInId(std::string text, int stage) {
    // Adding 2 steps over the CRLF to the first digit of the Id.
    size_t at = text.find("\r\n" + std::to_string(stage) + ",") + 2;
    // For stage 50 this turns the digit 5 (0x35) into the letter u (0x75), and the Id reads u0.
    text[at] = static_cast<char>(text[at] ^ 0x40);
    return text;
}

}  // namespace

TEST_F(TableManagerTest, ADamagedLevelOrHintTableLoadsWhatItCanAndSaysWhatIsWrongInOneLine) {
    const std::string levels = StageRows(kLevelHead, 147, ",关");
    struct Case {
        const char* name;
        const char* table;
        std::string text;  // decoded
        int rows;
        const char* why;  // nullptr: nothing to say
    };
    // A damaged field and a damaged Id differ in effect. The cut row 41 keeps its Id and counts,
    // giving 41 rows; the broken Id at row 50 ends the reading, so 49 rows remain and the intact
    // ones after it are lost. The row without its third hint is kept too: 99 + 1 = 100 rows, with
    // both complaints joined in one line.
    const Case cases[] = {
        {"a sound level table", "LevelTable", levels, 147, nullptr},
        {"cut short in a row", "LevelTable", CutInRow(levels, 41), 41,
         "no row for stages 42 to 147"},
        {"a flipped bit in an Id", "LevelTable", FlippedInId(levels, 50), 49,
         "reading stopped at row 50 of 147, whose Id is not a number above 0; no row for "
         "stages 50 to 147"},
        {"headers only", "LevelTable", StageRows(kLevelHead, 0, ""), 0, "it holds no rows"},
        {"a gap", "HintTable", StageRows(kHintHead, 147, ",一,二,三", 7), 146,
         "no row for stage 7"},
        {"a row without its third hint", "HintTable",
         StageRows(kHintHead, 99, ",一,二,三") + "100,一,二\r\n", 100,
         "no row for stages 101 to 147; rows without all three hints: 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the table of the previous case would still count as loaded and the new file
        // would not be read.
        core::ResetProcessState();
        // Inverts the text as it stands. EncodeSource would normalize it first and so alter the
        // damage under test.
        std::vector<uint8_t> bytes = core::table_codec::InvertedBytes(c.text);
        std::ofstream(dir() / "DataTable" / (std::string(c.table) + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        engine::log::Capture capture;
        bool level = std::string(c.table) == "LevelTable";
        runner->StartCoroutine(level ? tm().LoadDataAsync(runner) : tm().LoadHintDataAsync(runner));
        Frames(3);
        ASSERT_TRUE(level ? tm().IsLoaded() : tm().IsHintLoaded());
        // The two tables have different types, so one arm is cast to the common base and the other
        // then converts to it.
        const core::TableBase* table =
            level ? static_cast<const core::TableBase*>(tm().LevelTable()) : tm().HintTable();
        EXPECT_EQ(table->RowCount(), c.rows);
        // Several defects in one table must still give one error, and a sound table none.
        EXPECT_EQ(capture.Count(engine::log::Level::Error), c.why ? 1 : 0);
        if (c.why) {
            EXPECT_TRUE(capture.Contains(std::string("data table \"") + c.table + "\": " + c.why))
                << (capture.entries().empty() ? "" : capture.entries().back().text);
        }
    }
}

TEST_F(TableManagerTest, AWordTableThatStopsEarlySaysSoAndKeepsItsRows) {
    // The third row has a character where its number should be. Row 4 is sound but comes after the
    // stop, so two rows remain; the message counts data rows, without the three header lines.
    Ship("GuessTable", "Id,Text\nint,string\n编号,谜面\n1,甲\n2,乙\n三,丙\n4,丁\n");
    engine::log::Capture capture;
    runner->StartCoroutine(tm().LoadGuessDataAsync<TestRow>(runner));
    Frames(3);
    EXPECT_EQ(tm().GuessTable<TestRow>()->RowCount(), 2);
    EXPECT_TRUE(capture.Contains(
        "data table \"GuessTable\": reading stopped at row 3 of 4, whose Id is not a number"));
}

using ShippedTablesTest = CoreTest;

TEST_F(ShippedTablesTest, TheBuildsLevelAndHintTablesLoadWithOneRowPerStage) {
    // ctest sets QT_ASSET_DIR; run by hand, the tables are in <build>/assets beside tests/.
    if (!std::getenv("QT_ASSET_DIR"))
        eng().resources().SetRoot(
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets");
    auto* runner = engine::Object::Create("runner")->AddComponent<Runner>();
    // Both loads start on one component in the same frame and must not disturb each other.
    runner->StartCoroutine(TableManager::Instance().LoadDataAsync(runner));
    runner->StartCoroutine(TableManager::Instance().LoadHintDataAsync(runner));
    Frames(3);
    TableManager& tm = TableManager::Instance();
    ASSERT_TRUE(tm.IsLoaded() && tm.IsHintLoaded());
    EXPECT_EQ(tm.LevelTable()->RowCount(), 147);
    EXPECT_EQ(tm.HintTable()->RowCount(), 147);
    // Together with the count of 147, this shows that the list ends at the last stage.
    EXPECT_EQ(tm.LevelTable()->GetRows().back()->Id, 147);
    for (const auto* row : tm.HintTable()->GetRows()) {
        EXPECT_FALSE(row->HintOne.empty() || row->HintTwo.empty() || row->HintThree.empty())
            << "stage " << row->Id;
    }
}
