#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace driver {
class Driver;
}

namespace app {

// The object that receives the host's messages in a script's `host` command.
inline constexpr const char* kHostObject = "SDK";
inline constexpr const char* kHostMethod = "AndroidSdkResult";

// A script: one command a line, '#' comments and blank lines ignored; NAME may be "quoted".
//
// Every point (X Y) is in the screenshot's frame: pixels of the 720 x 1280 screen, origin at
// the top left, y down; `dump` writes its rectangles in the same frame and says so. A SPOT is
// a NAME or a point X Y; a name that reads as a number is "quoted".
//   tap SPOT          press SPOT        release           hold NAME SECONDS
//   drag SPOT SPOT [SPOT ...]   (rests at the end, then lifts)
//   flick SPOT SPOT SPEED       (SPEED in pixels a second; lifts while moving)
//   pinch X Y FROM TO           (two fingers about X Y, FROM to TO pixels apart)
//   key NAME [SECONDS]          (a desktop key, held a frame or SECONDS: Enter, Backspace,
//                                Escape, Home, Left, Right, Up, Down, Space, PageUp,
//                                PageDown, F1, F12)
//   back   home   shake         tilt X Y Z [SECONDS]   (turning evenly over SECONDS)
//   type TEXT      host JSON    wait SECONDS   frames N   shot FILE   dump FILE
//   expect-active NAME   expect-inactive NAME   expect-text NAME TEXT   (\n: a line break)
//   relaunch       (quits as a quit does, saving, and boots again on the same data folder)
//   quit
// Returns 0 when every line ran (or `quit` ended it) and kScriptFailed at the first failure,
// reported on `err` with the line. A game that quits before the script's last line fails it
// too, unless the script's last command is `quit`. kScriptStopped when the run around the
// driver stopped it (the window closed, the frame limit).
inline constexpr int kScriptFailed = 1;
inline constexpr int kScriptStopped = 2;
int RunScript(const std::string& text, driver::Driver& driver, std::ostream& err,
              const std::string& scriptName = "script");
int RunScriptFile(const std::string& path, driver::Driver& driver, std::ostream& err);

// Splits a line into words; "double quotes" keep spaces, \" and \\ escape inside them.
// `starts` gets where each word begins. False when a quote is left open.
bool SplitWords(const std::string& line, std::vector<std::string>& words,
                std::vector<size_t>* starts = nullptr);

}  // namespace app
