#pragma once

#include <vector>

namespace wordmodes {

// Draws `picks` distinct Ids from 1 to `count`: each time a place uniformly at random (the
// engine's random numbers) in the pool of Ids left, whose Id is taken out of the pool. Stops
// early when the pool runs dry.
std::vector<int> DrawDistinctIds(int count, int picks);

}  // namespace wordmodes
