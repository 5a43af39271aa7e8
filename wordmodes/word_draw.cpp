/*
 * Draws without repeats by shrinking a pool of Ids.
 */
#include "wordmodes/word_draw.h"

#include <numeric>

#include "engine/engine.h"
#include "engine/services.h"

namespace wordmodes {

std::vector<int> DrawDistinctIds(int count, int picks) {
    // A negative count becomes an empty pool.
    std::vector<int> pool(static_cast<size_t>(std::max(count, 0)));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> drawn;
    engine::Random& random = engine::Engine::Get().services().random();
    while (static_cast<int>(drawn.size()) < picks && !pool.empty()) {
        int at = random.Range(0, static_cast<int>(pool.size()));
        // With count 5, place 1 draws 2 and leaves 1, 3, 4, 5; place 1 then means 3.
        drawn.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return drawn;
}

}  // namespace wordmodes
