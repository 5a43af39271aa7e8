#pragma once

#include <vector>

namespace shell {

// The state of a challenge run, for the process only (never stored). A run sets all four when
// it starts; before the first run they are 0, 0, 0 and empty.
struct ChallengeMain {
    static constexpr int kRunLength = 30;

    static int Level;                              // the step of the run, 1 to 30
    static int Timedata;                           // seconds so far
    static int Rongtime;                           // wrong tries so far
    static std::vector<int> ChallengeCollections;  // the drawn stages; step k plays element k - 1

    // The stage drawn for a step; 0 (logged) when the run holds no such step.
    static int StageAt(int level);
    // The stage of the current step.
    static int CurrentStage() { return StageAt(Level); }

    // Back to the values of a new process.
    static void Reset();
};

}  // namespace shell
