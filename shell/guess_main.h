#pragma once

#include <string>

namespace shell {

// The state of the riddle quiz, for the process only. The best run is read from the store the
// first time ReadBestRun is called in a process; the quiz saves it itself.
struct GuessMain {
    static int Level;            // the question shown, 1 to 10
    static int Timedata;         // seconds of the current run
    static int number;           // right answers of the current run
    static int TimedataCopy;     // seconds of the best run ("guessTimedataCopy")
    static int numberCopy;       // right answers of the best run, 0 for none ("guessnumberCopy")
    static std::string TimeDay;  // day stamp of the last finished run ("guessTimeDay")
    static bool Lock;            // the ten questions are still to be drawn
    static bool timeLock;        // the play screen's clock counts the run

    // Reads the three stored values once per process; later calls do nothing.
    static void ReadBestRun();

    // Back to the values of a new process.
    static void Reset();

private:
    static bool bestRunRead_;
};

}  // namespace shell
