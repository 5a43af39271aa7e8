/*
 * Draws a level as three PNG pictures of rising detail: a white shape, pale line art and the full
 * colours. WritePictures has Draw lay the shapes on a Canvas and SavePng write the result. Each
 * shape is first marked in a Mask and then blended over the samples in one go, so later shapes
 * cover earlier ones and the order in Draw matters. The canvas works on a finer grid than the
 * picture, and Pixels averages it down, which smooths the edges. The first failure ends the work
 * with a message in error.
 */
#include "tools/level_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace level_pictures {

namespace {

using drawline::Detail;
using drawline::Rgba;
using drawline::SourceLevel;
using drawline::SourcePoint;

constexpr int kPixelsPerUnit = 100;
constexpr int kSupersample = 3;   // drawn at 3 x 3 samples a pixel, then averaged
constexpr double kMargin = 0.15;  // units around the outline
constexpr double kOutlineWidth = 0.08;
constexpr double kLineArtWidth = 0.04;
constexpr double kLargestDot = 0.15;  // larger circles are rings in the line art

// 48 corners, 7.5 degrees apart. The first is not repeated at the end, so the ring has to be
// stroked as closed.
std::vector<SourcePoint> Ring(SourcePoint centre, double radius) {
    std::vector<SourcePoint> out;
    for (int i = 0; i < 48; ++i) {
        double a = i * 2 * 3.14159265358979323846 / 48;
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return out;
}

// Samples covered by one shape.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), bits_(static_cast<size_t>(w) * h, 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const { return bits_[static_cast<size_t>(y) * w_ + x] != 0; }
    // Samples outside the grid are dropped here; at() has no such check and needs x and y in
    // range.
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[static_cast<size_t>(y) * w_ + x] = 1;
    }
    // Covers the samples whose centre lies between x0 and x1. From 2.3 to 5.6 that is 2 to 5, with
    // centres 2.5 to 5.5; a span that meets no centre sets nothing.
    void Span(int y, double x0, double x1) {
        int a = std::max(0, static_cast<int>(std::ceil(x0 - 0.5)));
        int b = std::min(w_ - 1, static_cast<int>(std::floor(x1 - 0.5)));
        for (int x = a; x <= b; ++x) Set(x, y);
    }

private:
    int w_, h_;
    std::vector<uint8_t> bits_;
};

struct Sample {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Drawing in world units on a square of samples centred on the origin.
class Canvas {
public:
    explicit Canvas(int pixels)
        : pixels_(pixels), n_(pixels * kSupersample), samples_(static_cast<size_t>(n_) * n_) {}

    double half() const { return pixels_ / (2.0 * kPixelsPerUnit); }
    double scale() const { return static_cast<double>(kPixelsPerUnit) * kSupersample; }
    // World to samples, with the origin in the middle. At 200 pixels half() is 1 and scale() 300,
    // so x = 0 becomes 300. SY turns the axis over, as rows count downwards: y = 1 is row 0.
    double SX(double x) const { return (x + half()) * scale(); }
    double SY(double y) const { return (half() - y) * scale(); }

    // Even-odd fill: on each sample row the crossings with the edges are sorted and the stretches
    // between pairs filled. The last point joins back to the first.
    void FillPolygon(const std::vector<SourcePoint>& pts, Rgba colour) {
        Mask mask(n_, n_);
        std::vector<double> xs;
        for (int y = 0; y < n_; ++y) {
            double cy = y + 0.5;
            xs.clear();
            for (size_t k = 0; k < pts.size(); ++k) {
                double x0 = SX(pts[k].x), y0 = SY(pts[k].y);
                const SourcePoint& q = pts[(k + 1) % pts.size()];
                double x1 = SX(q.x), y1 = SY(q.y);
                // Counts a corner lying exactly on the row once: with centre 5.5, an edge from 2
                // to 5.5 is skipped and the next, from 5.5 to 9, is taken. Level edges are skipped
                // as well, so y1 - y0 below is never 0.
                if ((y0 <= cy) == (y1 <= cy)) continue;
                xs.push_back(x0 + (cy - y0) / (y1 - y0) * (x1 - x0));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) mask.Span(y, xs[i], xs[i + 1]);
        }
        Paint(mask, colour);
    }

    void FillCircle(SourcePoint c, double radius, Rgba colour) {
        Mask mask(n_, n_);
        double cx = SX(c.x), cy = SY(c.y), r = radius * scale();
        for (int y = std::max(0, int(cy - r)); y < std::min(n_, int(cy + r) + 1); ++y) {
            double dy = y + 0.5 - cy;
            // The row range is rounded outwards; a row beyond the circle would give the root of a
            // negative number.
            if (dy * dy > r * r) continue;
            double dx = std::sqrt(r * r - dy * dy);
            mask.Span(y, cx - dx, cx + dx);
        }
        Paint(mask, colour);
    }

    void Stroke(const std::vector<SourcePoint>& pts, bool closed, double width, Rgba colour) {
        Mask mask(n_, n_);
        double r = width * scale() / 2;
        size_t segments = closed ? pts.size() : pts.size() - 1;
        for (size_t k = 0; k < segments; ++k) {
            const SourcePoint& a = pts[k];
            const SourcePoint& b = pts[(k + 1) % pts.size()];
            // All segments go into one mask, so a translucent colour is not laid twice where they
            // meet.
            StrokeSegment(mask, SX(a.x), SY(a.y), SX(b.x), SY(b.y), r);
        }
        Paint(mask, colour);
    }

    // The averaged pixels as straight RGBA bytes.
    std::vector<uint8_t> Pixels() const {
        std::vector<uint8_t> out(static_cast<size_t>(pixels_) * pixels_ * 4);
        const float count = kSupersample * kSupersample;
        for (int py = 0; py < pixels_; ++py)
            for (int px = 0; px < pixels_; ++px) {
                Sample sum;
                for (int sy = 0; sy < kSupersample; ++sy)
                    for (int sx = 0; sx < kSupersample; ++sx) {
                        const Sample& s = at(px * kSupersample + sx, py * kSupersample + sy);
                        sum.r += s.r;
                        sum.g += s.g;
                        sum.b += s.b;
                        sum.a += s.a;
                    }
                uint8_t* o = &out[(static_cast<size_t>(py) * pixels_ + px) * 4];
                // Straight colour: the premultiplied sums over the coverage.
                auto channel = [&sum](float premultiplied) {
                    // With 3 of 9 samples opaque red, the red sum 3 over the alpha sum 3 stays 255
                    // and the alpha byte is 85. A pixel without coverage becomes all zeros instead
                    // of dividing by 0.
                    float v = sum.a > 0 ? premultiplied / sum.a : 0.0f;
                    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
                };
                o[0] = channel(sum.r);
                o[1] = channel(sum.g);
                o[2] = channel(sum.b);
                o[3] =
                    static_cast<uint8_t>(std::lround(std::clamp(sum.a / count, 0.0f, 1.0f) * 255));
            }
        return out;
    }

private:
    const Sample& at(int x, int y) const { return samples_[static_cast<size_t>(y) * n_ + x]; }

    void StrokeSegment(Mask& mask, double x0, double y0, double x1, double y1, double r) {
        int xa = std::max(0, int(std::min(x0, x1) - r)),
            xb = std::min(n_ - 1, int(std::max(x0, x1) + r) + 1);
        int ya = std::max(0, int(std::min(y0, y1) - r)),
            yb = std::min(n_ - 1, int(std::max(y0, y1) + r) + 1);
        double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                double px = x + 0.5 - x0, py = y + 0.5 - y0;
                // t is the nearest point along the segment, held to 0..1, which gives round ends.
                // A segment of length 0 uses t = 0 and becomes a dot.
                double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
                double ex = px - t * dx, ey = py - t * dy;
                if (ex * ex + ey * ey <= r * r) mask.Set(x, y);
            }
    }

    // Lays the colour over every covered sample.
    void Paint(const Mask& mask, Rgba colour) {
        float a = colour.a / 255.0f;
        float r = colour.r / 255.0f * a, g = colour.g / 255.0f * a, b = colour.b / 255.0f * a;
        for (int y = 0; y < n_; ++y)
            for (int x = 0; x < n_; ++x) {
                if (!mask.at(x, y)) continue;
                Sample& s = samples_[static_cast<size_t>(y) * n_ + x];
                s.r = r + s.r * (1 - a);
                s.g = g + s.g * (1 - a);
                s.b = b + s.b * (1 - a);
                s.a = a + s.a * (1 - a);
            }
    }

    int pixels_;
    int n_;
    std::vector<Sample> samples_;
};

// 0 keeps the colour and 1 gives white: 55 at 0.7 becomes 55 + 200 * 0.7 = 195. Alpha stays.
Rgba Lighter(Rgba c, double towardsWhite) {
    auto mix = [towardsWhite](uint8_t v) {
        return static_cast<uint8_t>(std::lround(v + (255 - v) * towardsWhite));
    };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

// The picture is a square around the origin, so the largest coordinate on either axis sets its
// side: 2 units give about 430 pixels. The margin leaves room for the outer half of the outline,
// 0.04. Details that reach past the square are cut off.
int PictureSize(const SourceLevel& level) {
    double extent = 0;
    for (const SourcePoint& p : level.outline)
        extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    return static_cast<int>(std::ceil((extent + kMargin) * 2 * kPixelsPerUnit));
}

enum class Style { Simple, Medium, Full };

Canvas Draw(const SourceLevel& level, Style style) {
    Canvas canvas(PictureSize(level));
    const Rgba white{255, 255, 255, 255};
    Rgba body = style == Style::Simple   ? white
                : style == Style::Medium ? Lighter(level.body, 0.7)
                                         : level.body;
    canvas.FillPolygon(level.outline, body);
    if (style != Style::Simple) {
        for (const Detail& d : level.details) {
            bool full = style == Style::Full;
            Rgba ink = full ? d.colour : level.lineColour;
            switch (d.kind) {
                case Detail::Kind::Patch:
                    if (full)
                        canvas.FillPolygon(d.points, d.colour);
                    else
                        canvas.Stroke(d.points, true, kLineArtWidth, ink);
                    break;
                case Detail::Kind::Circle:
                    // Line art keeps dots and rings larger circles.
                    if (full || d.radius <= kLargestDot) {
                        canvas.FillCircle(d.points[0], d.radius, ink);
                    } else {
                        canvas.Stroke(Ring(d.points[0], d.radius), true, kLineArtWidth, ink);
                    }
                    break;
                case Detail::Kind::Stroke:
                    canvas.Stroke(d.points, false, d.width, ink);
                    break;
            }
        }
    }
    // Drawn last, so that it covers the edge of the body and the details that run up to it.
    canvas.Stroke(level.outline, true, kOutlineWidth, level.lineColour);
    return canvas;
}

bool SavePng(const Canvas& canvas, int size, const std::filesystem::path& file,
             std::string& error) {
    // The surface uses this buffer without copying it, so the vector must live until
    // SDL_FreeSurface.
    std::vector<uint8_t> pixels = canvas.Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32,
                                                              size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    std::filesystem::path temp = file;
    // Written beside the target and then renamed, so a failed write leaves an earlier picture in
    // place.
    temp += ".tmp";
    bool ok = IMG_SavePNG(surface, temp.string().c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    if (!ok) return false;
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) error = ec.message();
    return !ec;
}

}  // namespace

bool WritePictures(const SourceLevel& level, const std::filesystem::path& folder,
                   std::string& error) {
    // Must equal the size Draw gives its canvas, since SavePng takes the row length from it.
    const int size = PictureSize(level);
    const std::pair<const char*, Style> pictures[] = {
        {"simple.png", Style::Simple}, {"medium.png", Style::Medium}, {"full.png", Style::Full}};
    for (const auto& [name, style] : pictures) {
        if (!SavePng(Draw(level, style), size, folder / name, error)) {
            error = (folder / name).string() + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace level_pictures
