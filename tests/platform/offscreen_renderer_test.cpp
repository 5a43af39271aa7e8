/*
 * Renders draw lists into an offscreen surface and checks single pixels of the result, so drawing
 * is tested without a window. Tests fill a list with quads, texts, lines or sprites in reference
 * coordinates with y upwards, render it and sample points well away from edges, with tolerances
 * where blending or antialiasing may shift a colour. Placeholder painting is also tested directly
 * on its own surface. The SDL session and the fonts are shared by the whole suite, while each test
 * gets a renderer of its own.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "engine/log.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/placeholder_art.h"
#include "platform/sdl/sdl_session.h"

using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Steps down by pitch in bytes, since rows may be padded, then across by 32-bit pixels. The
// surface must therefore have four bytes a pixel, and the point must lie inside it, as nothing
// checks the range.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// The corners run bottom-left, top-left, top-right, bottom-right with y upwards. The hand-made
// diamond below keeps the same turning direction.
void Box(DrawItem& item, float x0, float y0, float x1, float y1) {
    item.corners[0] = {x0, y0};
    item.corners[1] = {x0, y1};
    item.corners[2] = {x1, y1};
    item.corners[3] = {x1, y0};
}

class OffscreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sdl = std::make_unique<platform::SdlSession>();
        fonts = std::make_unique<platform::FontSet>();
    }
    // The fonts go before the SDL session, the reverse of their creation, so that they are
    // released while SDL is still up.
    static void TearDownTestSuite() {
        fonts.reset();
        sdl.reset();
    }
    // A pixel of the last frame at a reference point (origin bottom-left).
    Rgba At(float x, float y) {
        // Row 0 is the top of the surface, so y = 150 reads row 1130. A y of 0 would give row
        // 1280, one past the last, so callers sample above it.
        return PixelAt(screen.surface(), static_cast<int>(x), static_cast<int>(1280 - y));
    }
    bool IsRed(Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }
    bool IsBackground(Rgba p) {
        SDL_Color bg = platform::DrawListRenderer::kBackground;
        return p.r == bg.r && p.g == bg.g && p.b == bg.b;
    }
    // Returns the item inside the list for further changes. Finish with the reference before
    // adding the next item, since growing the list may move the earlier ones.
    DrawItem& Red(DrawList& list, float x0, float y0, float x1, float y1) {
        DrawItem& item = list.items.emplace_back();
        Box(item, x0, y0, x1, y1);
        item.color = {1, 0, 0, 1};
        return item;
    }

    static std::unique_ptr<platform::SdlSession> sdl;
    static std::unique_ptr<platform::FontSet> fonts;
    // Built with each test, after the suite's setup has made the fonts it refers to.
    platform::OffscreenRenderer screen{*fonts};
};

std::unique_ptr<platform::SdlSession> OffscreenTest::sdl;
std::unique_ptr<platform::FontSet> OffscreenTest::fonts;

}  // namespace

TEST_F(OffscreenTest, QuadsLandWhereTheirCornersSayClippedAndTurned) {
    ASSERT_TRUE(screen.ok());
    DrawList list;
    Red(list, 100, 100, 200, 200);
    DrawItem& clipped = Red(list, 400, 100, 600, 300);
    clipped.clipped = true;
    // The clip is x, y, width and height: it keeps 400..500 by 100..200 of a quad twice as wide
    // and high. The samples at (550, 150) and (450, 250) are inside the quad but outside the clip.
    clipped.clip = {400, 100, 100, 100};
    // A diamond: a square turned 45 degrees about (360, 900).
    DrawItem& diamond = list.items.emplace_back();
    diamond.corners[0] = {360, 800};
    diamond.corners[1] = {260, 900};
    diamond.corners[2] = {360, 1000};
    diamond.corners[3] = {460, 900};
    diamond.color = {1, 0, 0, 1};
    DrawItem& faint = Red(list, 100, 500, 200, 600);
    faint.color.a = 0.5f;
    screen.Render(list);

    EXPECT_TRUE(IsRed(At(150, 150))) << "origin bottom-left: y is flipped";
    // This is surface row 150, where the first square would show if y were not flipped.
    EXPECT_TRUE(IsBackground(At(150, 1130)));
    EXPECT_TRUE(IsBackground(At(250, 150)));
    EXPECT_TRUE(IsRed(At(450, 150)));
    EXPECT_TRUE(IsBackground(At(550, 150))) << "outside its clip rectangle";
    EXPECT_TRUE(IsBackground(At(450, 250)));
    EXPECT_TRUE(IsRed(At(360, 900)));
    EXPECT_TRUE(IsRed(At(300, 900)));
    // (270, 810) is inside the diamond's bounding box but outside its edges: 90 + 90 is more than
    // 100. A renderer that drew the box would colour it.
    EXPECT_TRUE(IsBackground(At(270, 810))) << "the turned square's corner region stays empty";
    Rgba half = At(150, 550);
    // Solid red would leave green at 0, so a green above 80 can only come from the background
    // showing through.
    EXPECT_GT(half.r, 200);
    EXPECT_GT(half.g, 80) << "half alpha blends with what is below";
}

TEST_F(OffscreenTest, TextsAlignInsideTheirQuadAndLinesTaper) {
    if (!fonts->available()) GTEST_SKIP() << "no font on this machine";
    DrawList list;
    auto text = [&](int alignment, float y0) {
        DrawItem& t = list.items.emplace_back();
        t.kind = DrawItem::Kind::Text;
        Box(t, 0, y0, 720, y0 + 100);
        t.text = "成语";
        t.fontSize = 60;
        t.alignment = alignment;
        t.color = {0, 0, 0, 1};
    };
    text(3, 1100);  // middle-left
    text(5, 900);   // middle-right
    DrawItem& line = list.items.emplace_back();
    line.kind = DrawItem::Kind::Line;
    line.points = {{100, 300}, {620, 300}};
    line.width = 60;
    line.endWidth = 4;
    line.color = line.endColor = {1, 0, 0, 1};
    screen.Render(list);

    // Counts dark samples on every second pixel both ways. The text is black, so a red value below
    // 100 marks ink; the bounds are reference coordinates.
    auto inkIn = [&](float x0, float x1, float y0, float y1) {
        int ink = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (At(x, y).r < 100) ++ink;
        return ink;
    };
    EXPECT_GT(inkIn(0, 200, 1100, 1200), 50);
    EXPECT_EQ(inkIn(200, 720, 1100, 1200), 0) << "left-aligned text keeps to the left";
    EXPECT_GT(inkIn(520, 720, 900, 1000), 50);
    EXPECT_EQ(inkIn(0, 520, 900, 1000), 0);

    // The width falls evenly from 60 to 4 over 520 pixels. At x = 120 it is about 58, so the edge
    // lies 29 above the middle and covers y = 325; at x = 600 it is about 6, so only the middle is
    // hit.
    EXPECT_TRUE(IsRed(At(120, 325))) << "wide at the start";
    EXPECT_TRUE(IsBackground(At(600, 325))) << "narrow at the end";
    EXPECT_TRUE(IsRed(At(600, 300)));
}

TEST_F(OffscreenTest, PlaceholdersAreTheirShapeInTheirColour) {
    engine::Sprite sprite;
    sprite.color = {0.2f, 0.4f, 0.9f, 1};
    sprite.label = "钥匙";
    sprite.shape = "circle";
    SDL_Surface* s = platform::PaintPlaceholder(sprite, 120, 120, *fonts);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(PixelAt(s, 2, 2).a, 0) << "outside the circle";
    // Inside the circle, 45 from its centre with a radius of 60, but near the top, where the label
    // in the middle does not disturb the fill. The expected values are 0.9 * 255 = 230 and 0.2 *
    // 255 = 51.
    Rgba fill = PixelAt(s, 60, 15);
    EXPECT_EQ(fill.a, 255);
    EXPECT_NEAR(fill.b, 230, 25);
    EXPECT_NEAR(fill.r, 51, 25);
    // The painted surface belongs to the caller, who must free it.
    SDL_FreeSurface(s);

    sprite.shape = "rect";
    s = platform::PaintPlaceholder(sprite, 120, 60, *fonts);
    EXPECT_EQ(PixelAt(s, 2, 2).a, 255) << "a rectangle fills its corners";
    EXPECT_EQ(s->w, 120);
    EXPECT_EQ(s->h, 60);
    SDL_FreeSurface(s);
}

TEST_F(OffscreenTest, WritesAPngOfTheReferenceScreen) {
    DrawList list;
    Red(list, 0, 0, 720, 1280);
    screen.Render(list);
    std::string file = ::testing::TempDir() + "qt_offscreen/shot.png";
    ASSERT_TRUE(screen.SavePng(file)) << "its folder is made";
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 720);
    EXPECT_EQ(back->h, 1280);
    EXPECT_TRUE(IsRed(PixelAt(back, 360, 640)));
    SDL_FreeSurface(back);
    // Takes in the log from here on. A folder cannot be made under /proc, so saving has to fail
    // with a message and a false result.
    engine::log::Capture capture;
    EXPECT_FALSE(screen.SavePng("/proc/no/such/dir/shot.png"));
    EXPECT_TRUE(capture.Contains("cannot write"));
}

TEST_F(OffscreenTest, APlaceholderUnderATextLeavesItsLabelOut) {
    if (!fonts->available()) GTEST_SKIP() << "no font on this machine";
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = "Test/button";
    sprite->label = "按钮";
    sprite->color = {1, 1, 1, 1};  // a white fill: the label is dark
    auto darkPixels = [&] {
        int dark = 0;
        for (float y = 560; y < 720; y += 2)
            for (float x = 200; x < 520; x += 2)
                if (At(x, y).r < 128) ++dark;
        return dark;
    };
    DrawList list;
    DrawItem& button = list.items.emplace_back();
    Box(button, 200, 560, 520, 720);
    button.sprite = sprite;
    screen.Render(list);
    EXPECT_GT(darkPixels(), 20) << "alone, it shows its label";

    DrawItem& caption = list.items.emplace_back();
    caption.kind = DrawItem::Kind::Text;
    Box(caption, 200, 560, 520, 720);
    // A space draws no ink of its own, so a dark pixel in the second render could only be the
    // label of the button.
    caption.text = " ";
    screen.Render(list);
    EXPECT_EQ(darkPixels(), 0);
}

TEST_F(OffscreenTest, PicturesAreDrawnAndABrokenOneFallsBackToItsPlaceholder) {
    std::string dir = ::testing::TempDir();
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(red, (dir + "red.png").c_str()), 0);
    SDL_FreeSurface(red);
    { std::ofstream(dir + "broken.png") << "not a picture"; }

    auto picture = std::make_shared<engine::Sprite>();
    picture->path = "Test/red";
    picture->file = dir + "red.png";
    picture->placeholder = false;
    // Copies the sprite with placeholder still false, so only the failed load can bring the
    // placeholder up. Its label is cleared to keep text away from the sampled centre.
    auto broken = std::make_shared<engine::Sprite>(*picture);
    broken->path = "Test/broken";
    broken->file = dir + "broken.png";
    broken->color = {0, 0, 1, 1};
    broken->label.clear();

    DrawList list;
    DrawItem& a = list.items.emplace_back();
    Box(a, 100, 100, 300, 300);
    a.sprite = picture;
    DrawItem& b = list.items.emplace_back();
    Box(b, 400, 100, 600, 300);
    b.sprite = broken;
    engine::log::Capture capture;
    screen.Render(list);
    // Rendering the same list twice shows that a failed load is remembered; otherwise the count
    // below would be 2.
    screen.Render(list);

    EXPECT_TRUE(IsRed(At(200, 200))) << "the picture stretched over its quad";
    Rgba blue = At(500, 200);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60) << "the broken picture's placeholder, in its colour";
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1) << "said once, not every frame";
}
