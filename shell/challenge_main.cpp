/*
 * Holds the challenge run's state and turns steps, counted from 1, into drawn stages.
 */
#include "shell/challenge_main.h"

#include "engine/log.h"

namespace shell {

int ChallengeMain::Level = 0;
int ChallengeMain::Timedata = 0;
int ChallengeMain::Rongtime = 0;
std::vector<int> ChallengeMain::ChallengeCollections;

int ChallengeMain::StageAt(int level) {
    // With 30 stages drawn, step 1 reads element 0 and step 30 element 29; step 31 is refused, as
    // is 0, the value before any run.
    if (level < 1 || level > static_cast<int>(ChallengeCollections.size())) {
        engine::log::Warn("challenge run has no step {} ({} stages drawn)", level,
                          ChallengeCollections.size());
        return 0;
    }
    return ChallengeCollections[level - 1];
}

void ChallengeMain::Reset() {
    Level = 0;
    Timedata = 0;
    Rongtime = 0;
    ChallengeCollections.clear();
}

}  // namespace shell
