// Turns a readable data-table source (UTF-8 CSV, LF or CR LF lines) into the file the game
// ships, after checking its Ids and, for the word tables, their rows (the table's name is the
// file's name); a bad source fails the build with its file, line and reason.
//
//   table_encoder check <source.csv>
//   table_encoder encode <source.csv> <output.bytes>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/table_codec.h"
#include "wordmodes/word_table_rules.h"

namespace fs = std::filesystem;
namespace codec = core::table_codec;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes beside the target and renames, so a failed run never leaves half a table behind.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// Prints every problem as "file:line: reason"; true when there was none.
bool Check(const fs::path& source, const std::string& text) {
    std::vector<codec::SourceProblem> problems =
        wordmodes::CheckTableSource(source.stem().string(), text);
    for (const auto& p : problems)
        std::cerr << source.string() << ":" << p.line << ": " << p.reason << "\n";
    return problems.empty();
}

int Usage() {
    std::cerr << "usage: table_encoder check <source.csv>\n"
                 "       table_encoder encode <source.csv> <output.bytes>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string mode = argv[1];
    fs::path source = argv[2];
    if (!((mode == "check" && argc == 3) || (mode == "encode" && argc == 4))) return Usage();

    std::optional<std::string> text = ReadFile(source);
    if (!text) {
        std::cerr << source.string() << ": cannot read the file\n";
        return 1;
    }
    if (!Check(source, *text)) return 1;
    if (mode == "check") return 0;

    fs::path output = argv[3];
    if (!WriteFile(output, codec::EncodeSource(*text))) {
        std::cerr << output.string() << ": cannot write the file\n";
        return 1;
    }
    return 0;
}
