// Frame cost of the desktop renderer drawing offscreen (software, 720 × 1280).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_session.h"

namespace {

// Makes a new sprite at each call, so items that are to share one must copy the returned
// reference. For i = 0 to 3 the red part rises from 0.3 to 0.6 while the blue falls from 0.9 to
// 0.6; larger indexes would soon leave the 0 to 1 range.
engine::SpriteRef Placeholder(int i) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = "Bench/sprite" + std::to_string(i);
    s->label = i % 2 ? "苹果" : "钥匙";
    s->shape = i % 3 == 0 ? "circle" : "rounded";
    s->color = {0.3f + 0.1f * i, 0.6f, 0.9f - 0.1f * i, 1};
    return s;
}

// Turns each corner's offset from the centre (x, y) by `turn` radians. The corners go round the
// outline in order; without a turn the background below gives (0, 0), (0, 1280), (720, 1280),
// (720, 0).
void Quad(engine::DrawItem& item, float x, float y, float w, float h, float turn) {
    float c = std::cos(turn), s = std::sin(turn);
    auto at = [&](float dx, float dy) {
        return engine::Vec2{x + dx * c - dy * s, y + dx * s + dy * c};
    };
    item.corners[0] = at(-w / 2, -h / 2);
    item.corners[1] = at(-w / 2, h / 2);
    item.corners[2] = at(w / 2, h / 2);
    item.corners[3] = at(w / 2, -h / 2);
}

// A full screen: a background, 12 × 16 sprites (some turned), a caption under each, a few lines.
engine::DrawList FullScreen(bool turned, int textVariant) {
    engine::DrawList list;
    engine::DrawItem& bg = list.items.emplace_back();
    Quad(bg, 360, 640, 720, 1280, 0);
    bg.color = {0.95f, 0.92f, 0.85f, 1};
    engine::SpriteRef sprites[4] = {Placeholder(0), Placeholder(1), Placeholder(2), Placeholder(3)};
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 12; ++col) {
            float x = 30 + col * 60.0f, y = 40 + row * 80.0f;
            // Adding an item can move the others in memory, so this one is filled in completely
            // before the caption is added.
            engine::DrawItem& s = list.items.emplace_back();
            // The turn grows by column: column 0 stays upright even in the turned case, and column
            // 11 has 3.3 radians, a little over half a turn.
            Quad(s, x, y + 10, 50, 50, turned ? 0.3f * col : 0);
            s.sprite = sprites[(row + col) % 4];
            engine::DrawItem& t = list.items.emplace_back();
            t.kind = engine::DrawItem::Kind::Text;
            Quad(t, x, y - 25, 60, 24, 0);
            t.text = "第" + std::to_string((row * 12 + col + textVariant) % 50) + "关";
            t.fontSize = 16;
            t.color = {0.2f, 0.2f, 0.2f, 1};
        }
    }
    for (int i = 0; i < 4; ++i) {
        engine::DrawItem& line = list.items.emplace_back();
        line.kind = engine::DrawItem::Kind::Line;
        for (int k = 0; k < 20; ++k)
            line.points.push_back({36.0f * k, 300 + 200 * i + 40.0f * (k % 2)});
        line.width = 12;
        line.endWidth = 3;
        line.color = {0.9f, 0.3f, 0.2f, 1};
        line.endColor = {0.2f, 0.3f, 0.9f, 1};
    }
    return list;
}

struct Quiet {
    Quiet() { engine::log::SetConsoleEnabled(false); }
};

// Members are built in this order and destroyed in reverse: the log is silenced before SDL starts,
// and the fonts exist before the renderer that is given them and outlive it.
struct Backend {
    Quiet quiet;
    platform::SdlSession sdl;
    platform::FontSet fonts;
    platform::OffscreenRenderer renderer{fonts};
};

// Built at the first call and kept to the end of the process, so both benchmarks use one SDL
// session and one renderer, and the start-up falls outside the timed loops.
Backend& Shared() {
    static Backend b;
    return b;
}

void BM_OffscreenFullScreen(benchmark::State& state) {
    Backend& b = Shared();
    engine::DrawList list = FullScreen(state.range(0) != 0, 0);
    b.renderer.Render(list);  // textures made once, as in a running game
    for (auto _ : state) b.renderer.Render(list);
    // 389 for this scene: the background, 192 sprites, 192 captions and 4 lines.
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_OffscreenFullScreen)->Arg(0)->Arg(1)->ArgName("turned")->Unit(benchmark::kMillisecond);

// Every caption changes each frame: text textures are made as the frame is drawn.
void BM_OffscreenChangingTexts(benchmark::State& state) {
    Backend& b = Shared();
    int variant = 0;
    for (auto _ : state) {
        // Building the list is kept out of the time; only the drawing counts.
        state.PauseTiming();
        engine::DrawList list = FullScreen(false, 1000 + ++variant);
        state.ResumeTiming();
        b.renderer.Render(list);
    }
}
BENCHMARK(BM_OffscreenChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
