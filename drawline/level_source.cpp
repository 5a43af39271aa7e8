/*
 * Reads the text source of a set of levels line by line, gathering problems instead of stopping at
 * the first, and writes a level as the JSON the game loads. ReadLevelSource feeds the lines to a
 * Reader, whose state is the last level in the output, the list of points still open and the
 * statements seen in the block. A level line closes the block before it and opens the next. End
 * closes the last block, looks for missing numbers and sorts, so it has to come after the last
 * line.
 */
#include "drawline/level_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drawline/subject_type.h"

namespace drawline {

namespace {

// Only a # standing alone starts a comment; #ff0000 stays a token, so colours survive, and so does
// a remark written without a space after its #.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string token; in >> token;) {
        if (token == "#") break;  // a comment
        out.push_back(token);
    }
    return out;
}

// The whole token has to be a number: 4x stops short of the end, and inf parses but is not finite,
// so both give nothing.
std::optional<double> ParseNumber(const std::string& token) {
    double value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Rgba> ParseColour(const std::string& token) {
    if (token.size() != 7 && token.size() != 9) return std::nullopt;
    if (token[0] != '#') return std::nullopt;
    // Alpha stays 255 for the seven-character form: #ff8000 gives 255, 128, 0, 255, while
    // #ff800040 ends in 64.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; 1 + 2 * c < token.size(); ++c) {
        unsigned value = 0;
        const char* first = token.data() + 1 + 2 * c;
        auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc() || ptr != first + 2) return std::nullopt;
        channels[c] = static_cast<uint8_t>(value);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

class Reader {
public:
    Reader(std::string_view source, LevelSource& out) : source_(source), out_(out) {}

    void Line(int number, std::string_view text) {
        line_ = number;
        std::vector<std::string> t = Tokens(text);
        if (t.empty()) return;
        // A line that begins with a number continues the open list: outline 0 0 4 0 followed by 4
        // 3 gives three points. Blank and comment lines return before this, so they do not close
        // the list.
        if (ParseNumber(t[0])) {
            if (!list_) return Problem("numbers outside a list of points");
            return AddNumbers(t, 0);
        }
        // list_ points into the last level, so it is cleared before a statement can add a level or
        // a detail and move what it points to.
        list_ = nullptr;
        const std::string& keyword = t[0];
        if (keyword == "level") return StartLevel(t);
        SourceLevel* level = Current();
        if (!level) return Problem("'" + keyword + "' before the first level");
        if (keyword == "length") {
            if (auto v = Numbers(t, 1, 1)) {
                level->length = (*v)[0];
                // Marked only when the number reads well, so a bad length line is reported and the
                // level also counts as lacking its length.
                seen_["length"] = true;
            }
        } else if (keyword == "stars") {
            if (auto v = Numbers(t, 1, 4)) {
                std::copy(v->begin(), v->end(), level->stars.begin());
                seen_["stars"] = true;
            }
        } else if (keyword == "colors") {
            auto body = t.size() == 3 ? ParseColour(t[1]) : std::nullopt;
            auto line = t.size() == 3 ? ParseColour(t[2]) : std::nullopt;
            if (!body || !line) return Problem("colors needs two colours #rrggbb");
            level->body = *body;
            level->lineColour = *line;
        } else if (keyword == "outline") {
            seen_["outline"] = true;
            // A second outline in the same block replaces the first.
            level->outline.clear();
            StartList(&level->outline, t, 1);
        } else if (keyword == "circle" || keyword == "stroke" || keyword == "patch") {
            AddDetail(*level, t);
        } else {
            return Problem("unknown statement '" + keyword + "'");
        }
    }

    void End() {
        // No level line follows the last block, so its checks run here, before sorting changes
        // which level is last.
        FinishLevel();
        std::map<int, int> count;
        for (const SourceLevel& l : out_.levels) ++count[l.number];
        for (int n = 1; n <= kLevelsPerSubject; ++n)
            if (count[n] == 0)
                out_.problems.push_back(std::string(source_) + ": level " + std::to_string(n) +
                                        " is missing");
        std::sort(out_.levels.begin(), out_.levels.end(),
                  [](const SourceLevel& a, const SourceLevel& b) { return a.number < b.number; });
    }

private:
    SourceLevel* Current() { return out_.levels.empty() ? nullptr : &out_.levels.back(); }

    void Problem(const std::string& reason) { ProblemAt(line_, Current(), reason); }
    void ProblemAt(int line, const SourceLevel* level, const std::string& reason) {
        std::string where = std::string(source_) + ":" + std::to_string(line) + ": ";
        if (level) where += "level " + std::to_string(level->number) + ": ";
        out_.problems.push_back(where + reason);
    }

    void StartLevel(const std::vector<std::string>& t) {
        // The previous block is judged first, while seen_ and Current() still describe it.
        FinishLevel();
        std::optional<double> n = t.size() >= 2 ? ParseNumber(t[1]) : std::nullopt;
        SourceLevel level;
        level.line = line_;
        // A bad header still adds a level, which takes the statements below it; FinishLevel skips
        // a level numbered 0.
        if (!n || *n != std::floor(*n) || *n < 1 || *n > kLevelsPerSubject) {
            ProblemAt(line_, nullptr, "a level needs a number from 1 to 12");
        } else {
            level.number = static_cast<int>(*n);
            for (const SourceLevel& other : out_.levels)
                if (other.number == level.number)
                    ProblemAt(line_, nullptr, "level " + t[1] + " is given twice");
        }
        for (size_t i = 2; i < t.size(); ++i) level.name += (i > 2 ? " " : "") + t[i];
        out_.levels.push_back(std::move(level));
        seen_.clear();
        // Taken after the header's own problems, so a level number given twice does not keep the
        // block from the rule check.
        problemsBefore_ = out_.problems.size();
    }

    // The level's own checks, once its block has ended.
    void FinishLevel() {
        list_ = nullptr;
        SourceLevel* level = Current();
        if (!level || level->number == 0) return;
        bool complete = true;
        for (const char* key : {"length", "stars", "outline"})
            if (!seen_[key]) {
                ProblemAt(level->line, level, std::string("no ") + key);
                complete = false;
            }
        for (const Detail& d : level->details) {
            size_t least = d.kind == Detail::Kind::Circle   ? 1
                           : d.kind == Detail::Kind::Stroke ? 2
                                                            : 3;
            if (d.points.size() < least) {
                ProblemAt(level->line, level, "a detail has too few points");
                complete = false;
            }
        }
        // The rules are checked on a block that reads cleanly.
        if (complete && out_.problems.size() == problemsBefore_) {
            std::string problem = AuthoringProblem(level->Numbers());
            if (!problem.empty()) ProblemAt(level->line, level, problem);
        }
    }

    std::optional<std::vector<double>> Numbers(const std::vector<std::string>& t, size_t from,
                                               size_t count) {
        // The parameter from counts the tokens before the numbers: circle #ff0000 1 2 0.5 has 5
        // tokens, which matches 2 + 3.
        if (t.size() != from + count) {
            Problem("'" + t[0] + "' needs " + std::to_string(count) + " numbers");
            return std::nullopt;
        }
        std::vector<double> out;
        for (size_t i = from; i < t.size(); ++i) {
            std::optional<double> v = ParseNumber(t[i]);
            if (!v) {
                Problem("'" + t[i] + "' is not a number");
                return std::nullopt;
            }
            out.push_back(*v);
        }
        return out;
    }

    void StartList(std::vector<SourcePoint>* list, const std::vector<std::string>& t, size_t from) {
        list_ = list;
        pending_.reset();
        AddNumbers(t, from);
    }

    // Numbers of a list of points, in pairs that may run across lines.
    void AddNumbers(const std::vector<std::string>& t, size_t from) {
        // A bad token is reported and skipped, so 1 x 2 still pairs 1 with 2; the reported problem
        // keeps such a block from the rule check.
        for (size_t i = from; i < t.size(); ++i) {
            std::optional<double> v = ParseNumber(t[i]);
            if (!v) {
                Problem("'" + t[i] + "' is not a number");
                continue;
            }
            if (pending_) {
                list_->push_back({*pending_, *v});
                pending_.reset();
            } else {
                pending_ = v;
            }
        }
        // A pair may not be split over two lines: each line holds whole points.
        if (pending_) {
            Problem("a point lacks its y");
            pending_.reset();
        }
    }

    void AddDetail(SourceLevel& level, const std::vector<std::string>& t) {
        const std::string& kind = t[0];
        std::optional<Rgba> colour = t.size() > 1 ? ParseColour(t[1]) : std::nullopt;
        if (!colour) return Problem("'" + kind + "' needs a colour #rrggbb first");
        Detail d;
        d.colour = *colour;
        if (kind == "circle") {
            std::optional<std::vector<double>> v = Numbers(t, 2, 3);
            if (!v) return;
            if ((*v)[2] <= 0) return Problem("a circle needs a radius above 0");
            d.kind = Detail::Kind::Circle;
            d.points = {{(*v)[0], (*v)[1]}};
            d.radius = (*v)[2];
            level.details.push_back(std::move(d));
            return;
        }
        size_t from = 2;
        if (kind == "stroke") {
            std::optional<double> width = t.size() > 2 ? ParseNumber(t[2]) : std::nullopt;
            if (!width || *width <= 0) return Problem("a stroke needs a width above 0");
            d.kind = Detail::Kind::Stroke;
            d.width = *width;
            from = 3;
        } else {
            d.kind = Detail::Kind::Patch;
        }
        // Stored before StartList, so that list_ points to the points of the detail in the level
        // and not to those of the local d.
        level.details.push_back(std::move(d));
        StartList(&level.details.back().points, t, from);
    }

    std::string_view source_;
    LevelSource& out_;
    int line_ = 0;
    // Borrowed from the last level: its outline or its newest detail's points; null when no list
    // is open.
    std::vector<SourcePoint>* list_ = nullptr;
    // The x that waits for its y; empty between lines.
    std::optional<double> pending_;
    size_t problemsBefore_ = 0;  // problems found before the current level's block
    // The required statements read in the current block, cleared at each level line.
    std::map<std::string, bool> seen_;
};

}  // namespace

// Narrows to float so that AuthoringProblem judges the numbers in the precision the game reads,
// not as the doubles of the source.
LevelNumbers SourceLevel::Numbers() const {
    LevelNumbers n;
    n.length = static_cast<float>(length);
    n.star1 = static_cast<float>(stars[0]);
    n.star2 = static_cast<float>(stars[1]);
    n.star3 = static_cast<float>(stars[2]);
    n.star4 = static_cast<float>(stars[3]);
    for (const SourcePoint& p : outline)
        n.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return n;
}

LevelSource ReadLevelSource(std::string_view sourceName, std::string_view text) {
    LevelSource out;
    Reader reader(sourceName, out);
    int number = 0;
    size_t start = 0;
    // The <= lets a last empty line through: an empty text is read as one empty line. After the
    // last line start lies beyond the size, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        reader.Line(++number, line);
        start = end + 1;
    }
    reader.End();
    return out;
}

std::string LevelDataJson(const SourceLevel& level) {
    // The writer puts a fraction on every real, also on whole ones (2.0), as the game needs.
    nlohmann::ordered_json json;
    // These keys are the ones ParseLevelData looks up, so the two change together. Name, colours
    // and details are left out.
    json["length"] = level.length;
    json["star1"] = level.stars[0];
    json["star2"] = level.stars[1];
    json["star3"] = level.stars[2];
    json["star4"] = level.stars[3];
    // Made an array from the start, so an outline without points is written as [] and not as null,
    // which ParseLevelData would refuse.
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const SourcePoint& p : level.outline) points.push_back({{"x", p.x}, {"y", p.y}});
    json["points"] = std::move(points);
    return json.dump();
}

}  // namespace drawline
