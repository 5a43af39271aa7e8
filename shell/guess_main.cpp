/*
 * Keeps the riddle quiz's state in statics and fills the best-run part from the preference store
 * on demand. After Reset the next ReadBestRun goes to the store again.
 */
#include "shell/guess_main.h"

#include "engine/engine.h"
#include "engine/prefs.h"

namespace shell {

int GuessMain::Level = 0;
int GuessMain::Timedata = 0;
int GuessMain::number = 0;
int GuessMain::TimedataCopy = 0;
int GuessMain::numberCopy = 0;
std::string GuessMain::TimeDay;
bool GuessMain::Lock = true;
bool GuessMain::timeLock = true;
bool GuessMain::bestRunRead_ = false;

void GuessMain::ReadBestRun() {
    if (bestRunRead_) return;
    // The flag is set before reading and never depends on what was found, so the store must be
    // open by the first call; later calls leave the values in memory as they are.
    bestRunRead_ = true;
    const engine::Prefs& prefs = engine::Engine::Get().prefs();
    TimedataCopy = prefs.GetInt("guessTimedataCopy", 0);
    numberCopy = prefs.GetInt("guessnumberCopy", 0);
    TimeDay = prefs.GetString("guessTimeDay", "");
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
    bestRunRead_ = false;
}

}  // namespace shell
