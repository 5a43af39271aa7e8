#pragma once

#include <string>
#include <vector>

namespace platform {

// Font files to try for the game's Chinese text, best first: the explicit setting (a file, or
// $QT_FONT when the setting is empty), what fontconfig matches for WenQuanYi Micro Hei, then a
// list of well-known CJK font files. Only files that exist are returned, each once.
std::vector<std::string> FontCandidates(const std::string& setting);

// What `fc-match` names for a pattern, or "" when fontconfig is not there.
std::string FontconfigMatch(const std::string& pattern);

}  // namespace platform
