// Builds the line-drawing levels from their readable sources, one source a subject
// (<SUBJECT>.levels, the subject's name as the level data folders write it): each level's data
// file and its three pictures. A source that breaks a rule fails the build with its file, line,
// level and reason.
//
//   level_tool check <SUBJECT.levels>...
//   level_tool build <asset folder> <SUBJECT.levels>...

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "drawline/level_data.h"
#include "drawline/level_source.h"
#include "drawline/subject_type.h"
#include "tools/level_pictures.h"

namespace fs = std::filesystem;

namespace {

// Binary mode hands over the bytes unchanged, line ends included. Only a file that can't be opened
// gives nullopt; an empty one gives an empty string and goes on to be parsed.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares against the name of each enum value from 0 to kSubjectCount - 1. The match is exact,
// case included.
bool KnownSubject(const std::string& name) {
    for (int t = 0; t < drawline::kSubjectCount; ++t)
        if (drawline::SubjectName(static_cast<drawline::SubjectType>(t)) == name) return true;
    return false;
}

// The source's levels, or nothing after printing its problems.
std::optional<drawline::LevelSource> Read(const fs::path& source) {
    std::optional<std::string> text = ReadFile(source);
    if (!text) {
        std::cerr << source.string() << ": cannot read the file\n";
        return std::nullopt;
    }
    // Checked before parsing because Build takes the same stem as the subject part of the output
    // path.
    if (!KnownSubject(source.stem().string())) {
        std::cerr << source.string()
                  << ": the file's name is no subject (ANIMAL, DRESS, FRUITS, "
                     "FURNITURE)\n";
        return std::nullopt;
    }
    drawline::LevelSource levels = drawline::ReadLevelSource(source.filename().string(), *text);
    // Every problem is printed before giving up, so one run lists all that the parser found in
    // this source.
    for (const std::string& problem : levels.problems) std::cerr << problem << "\n";
    if (!levels.problems.empty()) return std::nullopt;
    return levels;
}

// Writes to a neighbouring temporary file, data.json.tmp for data.json, and renames it over the
// target, so a failed write leaves the old data file as it was.
bool WriteText(const fs::path& file, const std::string& text) {
    fs::path temp = file;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename; Windows may refuse to rename a file
        // that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // both.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    return !ec;
}

// Stops at the first level that can't be written; the levels before it stay on disk.
bool Build(const fs::path& assets, const fs::path& source, const drawline::LevelSource& levels) {
    const std::string subject = source.stem().string();
    for (const drawline::SourceLevel& level : levels.levels) {
        fs::path folder = assets / drawline::LevelResourcePath(subject, level.number, "");
        std::error_code ec;
        // The error code isn't looked at here: without the folder, the write that follows fails
        // and names the path.
        fs::create_directories(folder, ec);
        if (!WriteText(folder / "data.json", drawline::LevelDataJson(level))) {
            std::cerr << (folder / "data.json").string() << ": cannot write the file\n";
            return false;
        }
        std::string error;
        if (!level_pictures::WritePictures(level, folder, error)) {
            std::cerr << error << "\n";
            return false;
        }
    }
    return true;
}

int Usage() {
    std::cerr << "usage: level_tool check <SUBJECT.levels>...\n"
                 "       level_tool build <asset folder> <SUBJECT.levels>...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    if (mode != "check" && mode != "build") return Usage();
    // Sources start after the mode, or after the asset folder when building. "build assets" alone
    // has argc 3 and first 3, so it ends in the usage text.
    const int first = mode == "build" ? 3 : 2;
    if (argc <= first) return Usage();

    bool ok = true;
    for (int i = first; i < argc; ++i) {
        std::optional<drawline::LevelSource> levels = Read(argv[i]);
        if (!levels) {
            // A bad source doesn't end the loop, so the remaining ones are still checked or built;
            // the exit code becomes 1.
            ok = false;
            continue;
        }
        if (mode == "build" && !Build(argv[2], argv[i], *levels)) ok = false;
    }
    return ok ? 0 : 1;
}
