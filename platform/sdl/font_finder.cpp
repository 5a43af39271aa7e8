#include "platform/sdl/font_finder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string FontconfigMatch(const std::string& pattern) {
    // The pattern is ours, never the player's; quotes keep its spaces together.
    std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::vector<std::string> FontCandidates(const std::string& setting) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& path) {
        if (IsFile(path) && std::find(out.begin(), out.end(), path) == out.end())
            out.push_back(path);
    };
    std::string chosen = setting;
    if (chosen.empty()) {
        if (const char* env = std::getenv("QT_FONT")) chosen = env;
    }
    add(chosen);
    add(FontconfigMatch("WenQuanYi Micro Hei"));
    for (const char* path : kKnownFonts) add(path);
    add(FontconfigMatch("sans-serif:lang=zh-cn"));
    return out;
}

}  // namespace platform
