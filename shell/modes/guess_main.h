#pragma once

#include <string>

#include "engine/routine.h"

namespace shell {

// The state of the riddle quiz, for the process only. The best run is read from the store the
// first time ReadBestRun is called in a process; the quiz writes it itself, without an explicit
// save of the store.
struct GuessMain {
    static constexpr int kQuestions = 10;

    static int Level;            // the question shown, 1 to 10
    static int Timedata;         // seconds of the current run
    static int number;           // right answers of the current run
    static int TimedataCopy;     // seconds of the best run ("guessTimedataCopy")
    static int numberCopy;       // right answers of the best run, 0 for none ("guessnumberCopy")
    static std::string TimeDay;  // day stamp of the last finished run ("guessTimeDay")
    static bool Lock;            // the ten questions are still to be drawn
    static bool timeLock;        // the play screen's clock counts the run

    // Loads the riddle table (the word modes set it: the shell cannot name the table's row
    // type). The entry screens start it early so that the quiz finds the table ready.
    static engine::Routine (*loadRiddleTable)();

    // Reads the three stored values once per process; later calls do nothing.
    static void ReadBestRun();

    // The pause dialog's restart in the riddle quiz: the clock counts again from 0, question 1
    // comes next with no right answers, and ten new questions are drawn. The question screen
    // sees the new draw and drops what it still had pending from the old run.
    static void RestartRun();

    // The end of the tenth question on `today` (a day stamp): the day is remembered, and a run
    // with more right answers than the best one becomes the best run, which is stored together
    // with the day. True when the run was a new best.
    static bool RecordFinishedRun(const std::string& today);

    // Back to the values of a new process. The table loader stays (it is set once at start-up).
    static void Reset();

private:
    static bool bestRunRead_;
};

}  // namespace shell
