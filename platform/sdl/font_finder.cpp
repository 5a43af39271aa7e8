/*
 * Collects the font files worth trying, in order of preference, from the setting or environment,
 * fixed paths and fontconfig. FontCandidates sends every path through one filter that drops
 * missing files and repeats, so the first source to name a file decides its rank. Fontconfig has
 * to load its configuration and fonts first, so it is asked only when the preferred file is
 * absent.
 */
#include "platform/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

constexpr const char* kPreferredFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool IsFile(const std::string& path) {
    // The error_code overload makes a path that cannot be checked count as no file instead of
    // throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string MatchOne(FcConfig* config, const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return "";
    // Fontconfig expects both substitutions to be done on the pattern before FcFontMatch.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    // path points into match, so the text is copied into file before the pattern is destroyed.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

std::vector<std::string> FontconfigMatches(const std::vector<std::string>& patterns) {
    // Sized up front so that a failed load still returns one "" per pattern; FontCandidates
    // indexes the result without checking its size.
    std::vector<std::string> files(patterns.size());
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return files;
    for (size_t i = 0; i < patterns.size(); ++i) files[i] = MatchOne(config, patterns[i]);
    FcConfigDestroy(config);
    return files;
}

std::vector<std::string> FontCandidates(const std::string& setting) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& path) {
        if (IsFile(path) && std::find(out.begin(), out.end(), path) == out.end())
            out.push_back(path);
    };
    std::string chosen = setting;
    // A setting that names a missing file is dropped by add and does not bring the environment
    // variable into play.
    if (chosen.empty()) {
        if (const char* env = std::getenv("QT_FONT")) chosen = env;
    }
    add(chosen);
    std::vector<std::string> matched;
    if (IsFile(kPreferredFont)) {
        add(kPreferredFont);
    } else {
        matched = FontconfigMatches({"WenQuanYi Micro Hei", "sans-serif:lang=zh-cn"});
        add(matched[0]);
    }
    for (const char* path : kKnownFonts) add(path);
    // The general sans-serif match ranks behind the known files. matched is empty when the
    // preferred font was found.
    if (!matched.empty()) add(matched[1]);
    return out;
}

}  // namespace platform
