#pragma once

#include "stage_play.h"

// Stages 51 to 55 in the play scene, played through the driver.
using Stage51To55Play = StagePlay;
