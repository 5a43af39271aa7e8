#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace shell {

// The clips of the two verdicts.
inline constexpr std::string_view kPassClip = "pass";
inline constexpr std::string_view kFailClip = "fail";

// The tick or the cross of a verdict, for stages and word boards alike, pops: plays the clip
// once, puts the mark at the world origin at scale 3, shows it, then brings it back to scale 1
// and to its own x and y (z 0) over 0.2 s of scaled time. A second pop within 0.2 s starts from
// where the mark is, and settles there.
void VerdictMark(engine::Object* mark, std::string_view clip);

}  // namespace shell
