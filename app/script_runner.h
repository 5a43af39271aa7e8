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
//   tap NAME | tap X Y          press NAME | press X Y       release
//   drag NAME NAME | drag X Y X Y ...                        hold NAME SECONDS
//   back   home   tilt X Y Z   shake   pinch X Y FROM TO     type TEXT
//   wait SECONDS   frames N    shot FILE   dump FILE          host JSON
//   expect-active NAME          expect-text NAME TEXT        quit
// Returns 0 when every line ran (or `quit` ended it), kScriptFailed at the first failure and
// kScriptStopped when the driver stopped stepping (the game quit, the window closed); both
// are reported on `err` with the line.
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
