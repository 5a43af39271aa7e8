/*
 * Builds the path of a level's files and turns a level's JSON text into LevelNumbers, all or
 * nothing: the first missing or mistyped value gives up the whole level.
 */
#include "drawline/level_data.h"

#include <nlohmann/json.hpp>

namespace drawline {

namespace {

using Json = nlohmann::json;

// The key's value as a real; nothing when it is missing or not written as a real.
std::optional<float> Real(const Json& object, const char* key) {
    // 2.0 is read, while 2 is an integer to the parser and gives nothing.
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_float()) return std::nullopt;
    return static_cast<float>(it->get<double>());
}

}  // namespace

std::string LevelResourcePath(std::string_view subjectName, int levId, std::string_view file) {
    return "ImageData/" + std::string(subjectName) + "/" + std::to_string(levId) + "/" +
           std::string(file);
}

std::optional<LevelNumbers> ParseLevelData(std::string_view text) {
    // The false switches exceptions off, so bad text comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    LevelNumbers level;
    // Fields and keys are matched by index, so both lists keep the same order.
    float* fields[] = {&level.length, &level.star1, &level.star2, &level.star3, &level.star4};
    const char* keys[] = {"length", "star1", "star2", "star3", "star4"};
    for (int i = 0; i < 5; ++i) {
        std::optional<float> v = Real(json, keys[i]);
        if (!v) return std::nullopt;
        *fields[i] = *v;
    }
    auto points = json.find("points");
    if (points == json.end() || !points->is_array()) return std::nullopt;
    // An empty list passes here; LoadProblem is where too few points are refused.
    for (const Json& item : *points) {
        if (!item.is_object()) return std::nullopt;
        std::optional<float> x = Real(item, "x"), y = Real(item, "y");
        if (!x || !y) return std::nullopt;
        level.points.push_back({*x, *y});
    }
    return level;
}

}  // namespace drawline
