#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The layers point one way, and so do the shell's rooms: a file includes nothing from a layer or
// room above its own. Each failure names the file and the include.

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;    // relative to the source root
    std::string target;  // as written in the include
};

std::vector<Include> IncludesUnder(const std::string& folder) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    const fs::path root(QT_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, kInclude))
                out.push_back({fs::relative(entry.path(), root).string(), m[1]});
    }
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TEST(IncludeRules, NoLayerIncludesALayerAboveIt) {
    struct Rule {
        const char* folder;
        std::vector<std::string> forbidden;
    };
    const Rule rules[] = {
        {"engine", {"core/", "shell/", "wordmodes/", "stages/", "drawline/", "app/", "platform/"}},
        {"platform", {"app/", "core/", "shell/", "wordmodes/", "stages/", "drawline/"}},
        {"core", {"shell/", "wordmodes/", "stages/", "drawline/", "app/", "platform/"}},
        {"shell", {"wordmodes/", "stages/", "drawline/", "app/", "platform/"}},
        {"wordmodes", {"stages/", "drawline/", "app/", "platform/"}},
        {"stages", {"wordmodes/", "drawline/", "app/", "platform/"}},
        // The line-drawing game builds on the shell's base room and widgets only.
        {"drawline",
         {"wordmodes/", "stages/", "app/", "platform/", "tools/", "shell/mechanics/",
          "shell/modes/", "shell/menu/", "shell/play/", "shell/boot/"}},
    };
    for (const Rule& rule : rules)
        for (const Include& inc : IncludesUnder(rule.folder))
            for (const std::string& above : rule.forbidden)
                EXPECT_FALSE(StartsWith(inc.target, above))
                    << inc.file << " includes " << inc.target;
}

TEST(IncludeRules, AShellRoomIncludesOnlyTheRoomsBelowIt) {
    // Each room may include itself and the rooms listed before it, except that the menu and the
    // play scene never include each other.
    const std::vector<std::string> order = {"base", "widgets", "mechanics", "modes",
                                            "menu", "play",    "boot"};
    auto rank = [&](const std::string& room) {
        return static_cast<int>(std::find(order.begin(), order.end(), room) - order.begin());
    };
    for (const Include& inc : IncludesUnder("shell")) {
        const std::string from = fs::path(inc.file).parent_path().filename().string();
        ASSERT_LT(rank(from), static_cast<int>(order.size())) << inc.file << " lies in no room";
        if (!StartsWith(inc.target, "shell/")) continue;
        const std::string to = fs::path(inc.target).parent_path().filename().string();
        ASSERT_LT(rank(to), static_cast<int>(order.size()))
            << inc.file << " includes " << inc.target;
        const bool siblings = (from == "menu" && to == "play") || (from == "play" && to == "menu");
        EXPECT_TRUE(rank(to) <= rank(from) && !siblings) << inc.file << " includes " << inc.target;
    }
}
