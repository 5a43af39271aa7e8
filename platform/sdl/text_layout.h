#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks UTF-8 text into lines no wider than `maxWidth` (as `measure` reports widths): at
// newlines, between Chinese characters and at spaces; closing punctuation stays with the
// character before it and a word wider than a line is cut. maxWidth <= 0: newlines only.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const std::function<float(std::string_view)>& measure);

}  // namespace platform
