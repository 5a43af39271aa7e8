/*
 * Holds the riddle quiz's run counters and its best result, which comes from Prefs on first need
 * and is written back when a run beats it. RecordFinishedRun calls ReadBestRun first, so that a
 * run is not compared with the zeros of a fresh process.
 */
#include "shell/modes/guess_main.h"

#include "engine/engine.h"
#include "engine/prefs.h"

namespace shell {

namespace {
constexpr const char* kBestSecondsKey = "guessTimedataCopy";
constexpr const char* kBestRightKey = "guessnumberCopy";
constexpr const char* kDayKey = "guessTimeDay";
}  // namespace

int GuessMain::Level = 0;
int GuessMain::Timedata = 0;
int GuessMain::number = 0;
int GuessMain::TimedataCopy = 0;
int GuessMain::numberCopy = 0;
std::string GuessMain::TimeDay;
bool GuessMain::Lock = true;
bool GuessMain::timeLock = true;
engine::Routine (*GuessMain::loadRiddleTable)() = nullptr;
bool GuessMain::bestRunRead_ = false;

void GuessMain::ReadBestRun() {
    if (bestRunRead_) return;
    bestRunRead_ = true;
    const engine::Prefs& prefs = engine::Engine::Get().prefs();
    TimedataCopy = prefs.GetInt(kBestSecondsKey, 0);
    numberCopy = prefs.GetInt(kBestRightKey, 0);
    TimeDay = prefs.GetString(kDayKey, "");
}

void GuessMain::RestartRun() {
    timeLock = true;
    Lock = true;
    Level = 1;
    number = 0;
    Timedata = 0;
}

// With a best of 7 right, another 7 returns false even if faster, while 8 replaces it. A run with
// none right is never a new best.
bool GuessMain::RecordFinishedRun(const std::string& today) {
    ReadBestRun();
    TimeDay = today;
    // Only more right answers make a better run; the time never does.
    if (numberCopy >= number) return false;
    TimedataCopy = Timedata;
    numberCopy = number;
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    prefs.SetInt(kBestSecondsKey, TimedataCopy);
    prefs.SetInt(kBestRightKey, numberCopy);
    prefs.SetString(kDayKey, TimeDay);
    prefs.RequestSave();
    return true;
}

void GuessMain::Reset() {
    Level = 0;
    Timedata = 0;
    number = 0;
    TimedataCopy = 0;
    numberCopy = 0;
    TimeDay.clear();
    Lock = true;
    timeLock = true;
    // Makes the next ReadBestRun load from the store again; otherwise the cleared values above
    // would stand as the best run.
    bestRunRead_ = false;
}

}  // namespace shell
