/*
 * Checks the engine's key-value preference store against real files: loading, saving, damaged
 * input and unreadable input. Each test gets its own empty folder from the fixture. Several reopen
 * the saved file with a second store, because the first one answers from memory and so says
 * nothing about the disk. Log lines are counted with a capture object created just before the
 * calls of interest. Tests that need quitting or frames use the global engine and reset it first,
 * so that no earlier state leaks in.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;
using engine::log::Capture;
using engine::log::Level;

namespace {

// Returns an empty string when the size cannot be read, so a missing file and an empty one look
// the same.
std::string ReadAll(const fs::path& p) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) return "";
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream(p, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller opens it for reading.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's folders.
        dir = fs::temp_directory_path() /
              ("prefs_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path file;
};

TEST_F(PrefsTest, MissingFileIsAFreshInstallation) {
    Capture capture;
    Prefs prefs;
    EXPECT_TRUE(prefs.Open(file.string()));
    EXPECT_EQ(capture.Count(Level::Error), 0);
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_EQ(prefs.GetInt("level", 7), 7);
    EXPECT_EQ(prefs.GetString("name", "无"), "无");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsTest, SavedValuesSurviveAReopen) {
    {
        Prefs prefs;
        prefs.Open(file.string());
        prefs.SetInt("level", 42);
        // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
        // its negation would have a wider type.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetString("title", "第一关：通关！");
        prefs.SetString("关卡", "一二三");
        // A key holds one type at a time: the later string replaces the number, so after the
        // reopen GetInt falls back to -1 for this key.
        prefs.SetInt("switched", 5);
        prefs.SetString("switched", "now a string");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_EQ(prefs.GetInt("level"), 42);  // reads see unsaved writes
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_NE(ReadAll(file).find("第一关：通关！"), std::string::npos) << "stored as UTF-8";
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

    Prefs reopened;
    EXPECT_TRUE(reopened.Open(file.string()));
    EXPECT_EQ(reopened.GetInt("level"), 42);
    EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(reopened.GetString("title"), "第一关：通关！");
    EXPECT_EQ(reopened.GetString("关卡"), "一二三");
    EXPECT_EQ(reopened.GetString("switched"), "now a string");
    EXPECT_EQ(reopened.GetInt("switched", -1), -1);
    EXPECT_FALSE(reopened.HasKey("gone"));

    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Save());
    Prefs emptied;
    emptied.Open(file.string());
    EXPECT_FALSE(emptied.HasKey("level"));
}

TEST_F(PrefsTest, UnsavedWritesAreLostWhenKilledAndKeptByAnOrderlyQuit) {
    engine::Engine::Reset();
    Prefs& running = engine::Engine::Get().prefs();
    running.Open(file.string());
    running.SetInt("coins", 1);
    ASSERT_TRUE(running.Save());
    running.SetInt("coins", 2);
    running.SetString("hint", "已看");

    Prefs afterKill;  // the process died here: only the saved state is on disk
    afterKill.Open(file.string());
    EXPECT_EQ(afterKill.GetInt("coins"), 1);
    EXPECT_FALSE(afterKill.HasKey("hint"));

    // Quit has to write the two pending changes itself, as nothing here calls Save or RequestSave
    // after coins became 2.
    engine::Engine::Get().Quit();
    engine::Engine::Reset();
    Prefs afterQuit;
    afterQuit.Open(file.string());
    EXPECT_EQ(afterQuit.GetInt("coins"), 2);
    EXPECT_EQ(afterQuit.GetString("hint"), "已看");
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The entries break the format's rules: complete JSON, an object at the top, a known version,
    // an object per type, values of the right type and range (99999999999 exceeds 2147483647), a
    // key under one type only, and limits on size and nesting.
    const std::string damaged[] = {
        "{\"version\":1,\"int\":{\"level\":",
        "",
        "[1, 2, 3]",
        "{\"int\":{\"level\":3}}",
        "{\"version\":9,\"int\":{}}",
        "{\"version\":1,\"int\":[]}",
        "{\"version\":1,\"int\":{\"level\":\"three\"}}",
        "{\"version\":1,\"int\":{\"level\":1.5}}",
        "{\"version\":1,\"int\":{\"level\":99999999999}}",
        "{\"version\":1,\"string\":{\"name\":7}}",
        "{\"version\":1,\"int\":{\"k\":1},\"string\":{\"k\":\"1\"}}",
        std::string(size_t{48} << 20, '['),  // built in memory, it would exhaust it
        std::string(Prefs::kMaxFileBytes + 1, ' '),
        std::string(100000, '['),  // small, but too deep to be built
        std::string(Prefs::kMaxNesting + 1, '[') + std::string(Prefs::kMaxNesting + 1, ']'),
    };
    // Counts across all cases, because the copies set aside pile up in the same folder: the third
    // case must find three.
    int n = 0;
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents.substr(0, 80));
        WriteAll(file, contents);
        Capture capture;
        Prefs prefs;
        EXPECT_FALSE(prefs.Open(file.string()));
        EXPECT_EQ(capture.Count(Level::Error), 1);
        EXPECT_FALSE(prefs.HasKey("level"));
        EXPECT_FALSE(fs::exists(file));

        // Every damaged copy is kept, even several within the same second.
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), static_cast<size_t>(++n));
        // Directory iteration has no defined order, so the newest copy is looked for by its
        // contents.
        EXPECT_TRUE(std::any_of(aside.begin(), aside.end(),
                                [&](const fs::path& p) { return ReadAll(p) == contents; }));

        prefs.SetInt("level", 1);
        ASSERT_TRUE(prefs.Save());
        Prefs fresh;
        EXPECT_TRUE(fresh.Open(file.string()));
        EXPECT_EQ(fresh.GetInt("level"), 1);
        fs::remove(file);
    }
}

// The file may read again in a later run, so this run neither moves it nor saves over it.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftUntouchedAndNeverSavedOver) {
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: the case cannot be made here
        std::function<void()> undo;
    };
    const std::string saved = "{\"version\":1,\"int\":{\"level\":9}}";
    const Case cases[] = {
        {"an I/O error while reading",
         [&] {
             // On Linux this file opens normally, but reading from offset 0 fails with an I/O
             // error because address 0 is not mapped, so the failure comes from the read and not
             // from the open.
             fs::create_symlink("/proc/self/mem", file);
             return true;
         },
         [] {}},
        {"no permission to read",
         [&] {
             WriteAll(file, saved);
             fs::permissions(file, fs::perms::none);
             return ::access(file.c_str(), R_OK) != 0;  // root reads it anyway
         },
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
        {"a folder where the file should be", [&] { return fs::create_directory(file); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, be it a link, a file or a folder; a link is removed
        // without following it.
        fs::remove_all(file);
        if (!c.make()) continue;
        // Taken without following links, so replacing the link by a regular file would show up as
        // a changed type.
        fs::file_status before = fs::symlink_status(file);
        Capture capture;
        Prefs prefs;
        EXPECT_FALSE(prefs.Open(file.string()));
        EXPECT_EQ(capture.Count(Level::Error), 1);
        EXPECT_TRUE(capture.Contains("left untouched"));

        prefs.SetInt("level", 1);
        EXPECT_EQ(prefs.GetInt("level"), 1) << "the run goes on in memory";
        EXPECT_FALSE(prefs.Save());
        prefs.RequestSave();
        prefs.SaveIfRequested();
        prefs.SaveOnQuit();
        EXPECT_EQ(capture.Count(Level::Error), 1) << "one line for the whole run";

        EXPECT_EQ(fs::symlink_status(file).type(), before.type());
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "nothing kept aside, no temporary file";
        // Must come before the contents are compared, since ReadAll needs the read permission
        // back.
        c.undo();
        if (fs::is_regular_file(fs::symlink_status(file))) {
            EXPECT_EQ(ReadAll(file), saved);
        }
    }
}

TEST_F(PrefsTest, ARequestedSaveHappensOnceAtTheEndOfTheFrameAndTheHomeKeyAsksForOne) {
    engine::Engine::Reset();
    engine::Engine& eng = engine::Engine::Get();
    Prefs& prefs = eng.prefs();
    prefs.Open(file.string());

    prefs.RequestSave();
    eng.Step(1.0 / 60);
    EXPECT_FALSE(fs::exists(file)) << "nothing unsaved, nothing written";

    prefs.SetInt("music", 1);
    prefs.RequestSave();
    prefs.SetString("day", "2024,3,7");
    prefs.RequestSave();
    EXPECT_FALSE(fs::exists(file)) << "not before the frame ends";
    eng.Step(1.0 / 60);
    EXPECT_FALSE(prefs.dirty());
    EXPECT_FALSE(prefs.saveRequested());
    Prefs afterKill;
    afterKill.Open(file.string());
    EXPECT_EQ(afterKill.GetInt("music"), 1);
    EXPECT_EQ(afterKill.GetString("day"), "2024,3,7");

    prefs.SetInt("sound", 1);
    // No save is requested for this change, so finding it on disk shows that the home key asked
    // for one.
    eng.input().KeyHome();
    eng.Step(1.0 / 60);
    afterKill.Open(file.string());
    EXPECT_EQ(afterKill.GetInt("sound"), 1);
    engine::Engine::Reset();
}

TEST_F(PrefsTest, FailedSaveLogsAndKeepsTheValues) {
    // A regular file in the place of a parent folder makes the path impossible to create, for root
    // as well, unlike a permission change.
    WriteAll(dir / "not-a-folder", "x");
    Prefs prefs;
    prefs.Open((dir / "not-a-folder" / "prefs.json").string());
    prefs.SetString("name", "小明");
    Capture capture;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(capture.Count(Level::Error), 1);
    EXPECT_EQ(prefs.GetString("name"), "小明");

    // A store that was never opened has no file, and Save then counts as a success with the values
    // kept in memory.
    Prefs memoryOnly;
    memoryOnly.SetInt("a", 1);
    EXPECT_TRUE(memoryOnly.Save());
    EXPECT_EQ(memoryOnly.GetInt("a"), 1);
}

}  // namespace
