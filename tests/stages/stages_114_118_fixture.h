#pragma once

#include "stage_play.h"

// Stages 114 to 118 in the play scene, played through the driver.
using Stage114To118Play = StagePlay;
