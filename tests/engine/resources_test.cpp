/*
 * Checks how resources are found, refused, logged and replaced by placeholders, against a
 * throwaway folder tree built anew for each test. SetUp writes the tree and points the shared
 * loader at its root, leaving one file beside the root for the escape checks. Pictures are made of
 * header bytes that carry a size and no image data. Log captures opened inside a test count the
 * lines its loads cause, so where a capture starts matters. Async requests complete as the fixture
 * steps frames.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine_fixture.h"

namespace fs = std::filesystem;
using engine::Resources;
using engine::log::Capture;
using engine::log::Level;

namespace {

void Write(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Builds the PNG signature and an IHDR chunk, which is where a PNG keeps its size. No pixel data
// follows, so this suits code that reads the header and nothing more.
std::string Png(int w, int h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed because a plain C string would end at the first zero byte.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores width, then height, as four bytes each with the highest first: 320 is 0x140 and
    // becomes 00 00 01 40.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return b;
}

// Builds a JPEG start, a JFIF segment and a frame header holding the size. A reader has to step
// over the JFIF segment by its length (0x0010, 16 bytes including the length itself) to reach the
// frame header.
std::string Jpeg(int w, int h) {
    std::string b("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // JPEG puts height before width, the reverse of PNG, in two bytes each: 480 gives 01 E0 and
    // 640 gives 02 80. Values above 65535 would lose their top bits.
    for (int v : {h, w}) b += {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
    b += std::string(12, '\x01');
    return b;
}

// The process id and test name keep parallel runs apart. It must be called while a test is
// running, because current_test_info() is null otherwise.
fs::path FreshDir(const char* what) {
    fs::path dir = fs::temp_directory_path() /
                   (std::string(what) + "_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise leak its files into
    // this test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class ResourcesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        base = FreshDir("resources_test");
        root = base / "root";
        Write(root / "DataTable/LevelTable.bytes", "levels");
        // Two files share one stem so that a load without an extension has to choose between them.
        Write(root / "both.bytes", "from bytes");
        Write(root / "both.txt", "from txt");
        // The file starts with a UTF-8 byte order mark, while the test expects the text without
        // it.
        Write(root / "Text/hello.txt", "\xEF\xBB\xBF你好");
        Write(root / "Config/stage.json", "{\"count\": 147}");
        Write(root / "Config/broken.json", "{\"count\": ");
        Write(root / "raw.dat", std::string("\0\x01\x02", 3));
        // This file really exists, so an escaping path that loads nothing was refused rather than
        // merely not found.
        Write(base / "secret.txt", "outside the root");
        res.SetRoot(root);
    }
    void TearDown() override {
        fs::remove_all(base);
        EngineTest::TearDown();
    }

    fs::path base, root;
    Resources res;
};

TEST_F(ResourcesTest, FindsPathsWithAndWithoutExtension) {
    EXPECT_EQ(res.LoadText("DataTable/LevelTable"), "levels");
    EXPECT_EQ(res.LoadText("DataTable/LevelTable.bytes"), "levels");
    // With no extension given, .bytes wins over .txt; naming the extension picks the other file.
    EXPECT_EQ(res.LoadText("both"), "from bytes");
    EXPECT_EQ(res.LoadText("both.txt"), "from txt");
    EXPECT_EQ(res.LoadText("Text/hello"), "你好");
    EXPECT_EQ(res.LoadBytes("raw.dat"), (std::vector<uint8_t>{0, 1, 2}));
    auto json = res.LoadJson("Config/stage");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["count"], 147);
}

TEST_F(ResourcesTest, MissingOrBrokenResourcesGiveNothingAndLog) {
    Capture capture;
    EXPECT_FALSE(res.LoadText("DataTable/Nothing"));
    EXPECT_FALSE(res.LoadBytes("DataTable/Nothing"));
    EXPECT_FALSE(res.LoadJson("DataTable/Nothing"));
    // Three loads of one missing path add up to a single warning, whichever kind of load asks.
    EXPECT_EQ(capture.Count(Level::Warning), 1) << "one warning per missing path";
    EXPECT_TRUE(capture.Contains("DataTable/Nothing"));

    EXPECT_FALSE(res.LoadJson("Config/broken"));
    // Broken JSON counts as an error, not a warning. The capture spans the whole test, so this
    // also shows that the missing paths logged no errors.
    EXPECT_EQ(capture.Count(Level::Error), 1);
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefused) {
    // The third path climbs out through a real folder: root/Text/../../secret is base/secret. The
    // absolute path, the bare parent and the empty path are refused too.
    const std::string escapes[] = {
        "../secret", "../secret.txt", "Text/../../secret", (base / "secret.txt").string(), "..",
        ""};
    for (const std::string& path : escapes) {
        SCOPED_TRACE(path);
        Capture capture;
        EXPECT_FALSE(res.LoadText(path));
        // No frame is stepped here, so the error counted below for this load must be logged by the
        // LoadAsync call itself.
        EXPECT_FALSE(res.LoadAsync(path)->text());
        // A refused path gives no sprite at all, unlike a missing picture, which gets a
        // placeholder.
        EXPECT_EQ(res.LoadSprite(path), nullptr);
        EXPECT_EQ(capture.Count(Level::Error), 3) << "one line per refused load";
        EXPECT_EQ(capture.Count(Level::Warning), 0);
    }
    // Collapsed as plain text this path would be Text/hello, which exists, yet the load must give
    // nothing.
    EXPECT_EQ(res.LoadText("Text/..hidden/../hello"), std::nullopt);
    EXPECT_TRUE(res.LoadText("DataTable/./LevelTable")) << "a '.' stays inside";
}

TEST_F(ResourcesTest, PicturesGiveTheirSizeAndOthersGetPlaceholders) {
    Write(root / "Stage4/ya.png", Png(320, 200));
    Write(root / "Stage4/photo.jpg", Jpeg(640, 480));
    Write(root / "Stage4/torn.png", "\x89PNG broken");
    // Fields are separated by tabs: path, colour, label, size, shape. The button line ends in
    // CRLF, so its shape must come out as "circle" without the carriage return. SetRoot ran before
    // this file existed, so the list has to be read later than that.
    Write(root / "sprites.list",
          "# comment line\n"
          "Stage4/torn\t#00FF00\t破图\t50x60\trect\n"
          "UI/button\t#FF0000\t按钮\t240x96\tcircle\r\n"
          "UI/bad\tred\t坏\t10x10\trounded\n"
          "\n");

    Capture capture;
    auto ya = res.LoadSprite("Stage4/ya");
    ASSERT_TRUE(ya);
    EXPECT_FALSE(ya->placeholder);
    EXPECT_EQ(ya->file, (root / "Stage4/ya.png").string());
    EXPECT_EQ(ya->width, 320);
    EXPECT_EQ(ya->height, 200);
    EXPECT_EQ(ya->name, "ya");
    // The path with its extension must lead to the same sprite as the path without it.
    EXPECT_EQ(res.LoadSprite("Stage4/ya.png"), ya) << "cached by path";

    auto photo = res.LoadSprite("Stage4/photo");
    EXPECT_FALSE(photo->placeholder);
    EXPECT_EQ(photo->width, 640);
    EXPECT_EQ(photo->height, 480);

    // The file exists but is too short to hold a size, so the label and size come from its list
    // entry.
    auto torn = res.LoadSprite("Stage4/torn");
    EXPECT_TRUE(torn->placeholder);
    EXPECT_EQ(torn->label, "破图");
    EXPECT_EQ(torn->width, 50);

    auto button = res.LoadSprite("UI/button");
    EXPECT_TRUE(button->placeholder);
    EXPECT_TRUE(button->file.empty());
    EXPECT_EQ(button->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(button->label, "按钮");
    EXPECT_EQ(button->width, 240);
    EXPECT_EQ(button->height, 96);
    EXPECT_EQ(button->shape, "circle");
    // UI/bad was never loaded, so bad list lines are reported without anyone asking for their
    // path. A listed sprite with no picture file, such as UI/button, adds no warning.
    EXPECT_EQ(capture.Count(Level::Warning), 2) << "the torn picture and the bad list line";
    // Comment lines count towards the line number: the comment is 1, torn 2, button 3 and bad 4.
    EXPECT_TRUE(capture.Contains("sprites.list:4"));

    // With neither a picture nor a list entry, the label is the last part of the path and the size
    // and shape are defaults.
    auto card = res.LoadSprite("Stage9/卡片");
    EXPECT_TRUE(card->placeholder);
    EXPECT_EQ(card->label, "卡片");
    EXPECT_EQ(card->width, 100);
    EXPECT_EQ(card->height, 100);
    EXPECT_EQ(card->shape, "rounded");
    EXPECT_GE(std::max({card->color.r, card->color.g, card->color.b}), 0.7f) << "not too dark";
    // A second loader that has loaded nothing else shows that the colour does not depend on load
    // order or on a shared cache.
    Resources other;
    other.SetRoot(root);
    EXPECT_EQ(other.LoadSprite("Stage9/卡片")->color, card->color) << "stable per path";

    // UI/button was loaded above, so registering has to override a sprite that was already handed
    // out.
    res.RegisterSprite("UI/button", engine::Color(0, 0, 1), "确定", 200, 80, "rect");
    auto registered = res.LoadSprite("UI/button");
    EXPECT_EQ(registered->label, "确定");
    EXPECT_EQ(registered->shape, "rect");
}

TEST_F(ResourcesTest, ShippedSpriteListIsWellFormed) {
    Capture capture;
    Resources shipped;
    shipped.SetRoot(fs::path(QT_SOURCE_DIR) / "assets");
    auto button = shipped.LoadSprite("UI/button");
    EXPECT_TRUE(button->placeholder);
    EXPECT_EQ(button->label, "按钮");
    // Zero warnings means the list in the source tree has no line that would be reported as UI/bad
    // was in the test above.
    EXPECT_EQ(capture.Count(Level::Warning), 0);
}

TEST_F(ResourcesTest, DefaultRootComesFromTheEnvironment) {
    const char* saved = std::getenv("QT_ASSET_DIR");
    // The value is copied because setenv may invalidate the pointer getenv returned. An unset
    // variable stays nullopt and is left unset at the end.
    std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("QT_ASSET_DIR", root.c_str(), 1);
    EXPECT_EQ(Resources().root(), root);
    ::unsetenv("QT_ASSET_DIR");
    // Without the variable: the nearest "assets" folder at or above the executable's folder.
    fs::path fallback = Resources().root();
    EXPECT_EQ(fallback.filename(), "assets");
    std::string exeDir = fs::read_symlink("/proc/self/exe").parent_path().string();
    // rfind with position 0 matches only at the start, so this is a "starts with" check: the
    // folder holding assets must be the executable's folder or one above it.
    EXPECT_EQ(exeDir.rfind(fallback.parent_path().string(), 0), 0u);
    // The checks above are EXPECT rather than ASSERT, so a failed one still reaches this restore.
    if (previous) ::setenv("QT_ASSET_DIR", previous->c_str(), 1);
}

class AsyncLoader : public engine::Component {
  public:
    Resources* res = nullptr;
    long requestedIn = -1, doneIn = -1;
    std::optional<std::string> text;
    // The path is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first wait. res must be set before this starts.
    engine::Routine Load(std::string path) {
        requestedIn = engine::GetTime().frameCount;
        auto request = res->LoadAsync(path);
        co_await request->Wait();
        doneIn = engine::GetTime().frameCount;
        text = request->text();
    }
};

TEST_F(ResourcesTest, AsyncRequestsFinishInALaterFrame) {
    auto request = res.LoadAsync("DataTable/LevelTable");
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(request->isDone()) << "polling does not hurry it";
    // Asking for the data early gives nothing and does not block.
    EXPECT_FALSE(request->bytes());
    Frames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "levels");

    auto missing = res.LoadAsync("DataTable/Nothing");
    Frames(1);
    // A missing file still finishes its request, so a waiter is not left hanging; the empty result
    // is the sign of failure.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->bytes());

    auto* loader = engine::Object::Create("loader")->AddComponent<AsyncLoader>();
    loader->res = &res;
    Frames(1);
    loader->StartCoroutine(loader->Load("Text/hello"));
    Frames(3);
    // If the routine never got past its wait, doneIn would still be -1 and this would fail.
    EXPECT_GT(loader->doneIn, loader->requestedIn);
    EXPECT_EQ(loader->text, "你好");
}

}  // namespace
