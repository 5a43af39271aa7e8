#pragma once

#include <string>
#include <vector>

namespace platform {

// Font files to try for the game's Chinese text, best first: the explicit setting (a file, or
// $QT_FONT when the setting is empty), WenQuanYi Micro Hei where the system keeps it, then a
// list of well-known CJK font files. Only when that first known file is missing is fontconfig
// asked (once) what it matches for WenQuanYi Micro Hei and for Chinese sans-serif text. Only
// files that exist are returned, each once.
std::vector<std::string> FontCandidates(const std::string& setting);

// The files fontconfig matches for each pattern, in order ("" where it matches none), from one
// load of its configuration.
std::vector<std::string> FontconfigMatches(const std::vector<std::string>& patterns);

}  // namespace platform
