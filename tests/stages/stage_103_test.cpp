/*
 * Plays stage 103 through the shared typed-answer helper, near misses included.
 */
#include "stages_101_105_fixture.h"

namespace {

using Stage103Play = Stages101To105;

}  // namespace

TEST_F(Stage103Play, SixOpensTheSafeAndAnythingElseIsAWrongTry) {
    PlayTypedAnswer(103, "6", {"28", "6 ", "六"});
}
