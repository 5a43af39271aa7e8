#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The state of a challenge run, for the process only (never stored). A run sets all four when
// it starts; before the first run they are 0, 0, 0 and empty.
struct ChallengeMain {
    static constexpr int kRunLength = 30;
    // The entry screen draws from stages 1 to 137, try again from all 147; neither ever draws
    // the stages in kNeverDrawn.
    static constexpr int kEntryPoolTop = 137;
    static constexpr int kRetryPoolTop = 147;
    static constexpr std::array<int, 4> kNeverDrawn{20, 30, 52, 54};

    using Draw = std::array<int, kRunLength>;

    static int Level;                              // the step of the run, 1 to 30
    static int Timedata;                           // seconds so far
    static int Rongtime;                           // wrong tries so far
    static std::vector<int> ChallengeCollections;  // the drawn stages; step k plays element k - 1

    // The stage drawn for a step; 0 (logged) when the run holds no such step.
    static int StageAt(int level);
    // The stage of the current step.
    static int CurrentStage() { return StageAt(Level); }

    // Stages 1 to `top` in ascending order, without kNeverDrawn.
    static std::vector<int> Pool(int top);
    // Picks kRunLength stages one after another, each uniformly among those left in `pool`
    // (the engine's random numbers), into `out`, removing them from `pool`. A pool that runs
    // short (logged) leaves the remaining elements 0.
    static void DrawFrom(std::vector<int>& pool, Draw& out);
    // A new run over `drawn`: no wrong tries, no time, step 1; the first drawn stage becomes
    // the current stage and is saved with the user data.
    static void StartRun(const Draw& drawn);
    // The start of the entry screen and the result screen's try again: `pool` becomes the stages
    // 1 to `poolTop`, `drawn` the run drawn from it, and the run starts.
    static void DrawAndStartRun(int poolTop, std::vector<int>& pool, Draw& drawn);

    // The best run, kept in the store: its time and its wrong tries.
    static constexpr const char* kBestTimeKey = "quimboResultPanelTime";
    static constexpr const char* kBestWrongKey = "quimboResultRongTime";
    struct Record {
        int seconds = 0;
        int wrongTries = 0;
    };
    // The stored best run; nothing before the first finished run.
    static std::optional<Record> BestRecord();
    // The record rule, comparing times only: a stored best time B stays when it is below
    // `seconds`; otherwise (none stored, a tie or a faster run) `seconds` and `wrongTries`
    // become the record, written without the store's explicit save. Returns the best time.
    static int SettleRecord(int seconds, int wrongTries);

    // Back to the values of a new process.
    static void Reset();
};

// The record lines of the entry screen's record dialog and of the result screen.
std::string BestTimeLine(int seconds);
std::string WrongTriesLine(int wrongTries);

}  // namespace shell
