#pragma once

#include <filesystem>
#include <string>

#include "drawline/level_source.h"

// The three pictures of a line-drawing level, drawn from its outline and details: "simple"
// (the plain outline), "medium" (with the details as line art) and "full" (in full colour).
// Each is square, centred on the world origin at 100 pixels a unit, so that a sprite of it at
// the origin lies on the outline.
namespace level_pictures {

// Writes simple.png, medium.png and full.png into `folder`; false with `error` set on failure.
bool WritePictures(const drawline::SourceLevel& level, const std::filesystem::path& folder,
                   std::string& error);

}  // namespace level_pictures
