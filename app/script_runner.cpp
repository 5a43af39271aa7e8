/*
 * Runs a text script against the driver, command by command, and stops at the first failure.
 * RunScript gathers the command lines with their numbers; Interpreter::Run splits one into words
 * and picks a handler by the first. The handler checks its arguments, calls the driver and returns
 * an empty string for success or a message, which RunScript prints with the script's name and line
 * number. After a command RunScript also asks whether the game still runs, since a command may
 * have ended it.
 */
#include "app/script_runner.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/driver/driver.h"
#include "app/driver/keys.h"

namespace app {

namespace {

// The whole string must be used up, so "12px" fails although it begins with a number. from_chars
// ignores the locale and takes no leading plus sign.
bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// On failure the output holds the numbers read so far, so it is meaningful only when this returns
// true.
bool AllNumbers(const std::vector<std::string>& words, size_t from, std::vector<float>& out) {
    out.clear();
    for (size_t i = from; i < words.size(); ++i) {
        float v;
        if (!ToFloat(words[i], v)) return false;
        out.push_back(v);
    }
    return true;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// One command line, split.
struct Line {
    // Declared first because the constructor moves the line in here and then splits this copy; the
    // offsets in starts point into it.
    std::string text;
    std::vector<std::string> words;
    // Runs parallel to words: starts[i] is where words[i] begins in text, at the opening quote if
    // it has one.
    std::vector<size_t> starts;
    bool closed = true;  // no quote left open

    explicit Line(std::string line) : text(std::move(line)) {
        closed = SplitWords(text, words, &starts);
    }
    // The index must be below the word count. The quotes are already gone from words, so the raw
    // text is asked.
    bool quoted(size_t i) const { return text[starts[i]] == '"'; }
    // A quoted word is never a number here, which lets an object named 12 be written as "12".
    bool number(size_t i, float& out) const { return !quoted(i) && ToFloat(words[i], out); }
    // The line after its first `skip` words, as written.
    std::string rest(size_t skip) const {
        return skip < starts.size() ? TrimEnd(text.substr(starts[skip])) : "";
    }
    bool onlyQuoted(size_t skip) const { return words.size() == skip + 1 && quoted(skip); }
};

// Free text as written; a single quoted word is given without its quotes.
std::string PlainText(const Line& line, size_t skip) {
    // So type "hi" sends hi, while type "hi" there sends the quotes too, because more than one
    // word follows the command.
    return line.onlyQuoted(skip) ? line.words[skip] : line.rest(skip);
}

// Text to compare with what the game shows: \n is a line break and \\ a backslash, and inside
// a single quoted word \" is a quote.
std::string ExpectedText(const Line& line, size_t skip) {
    // Escapes are read from the raw line, not from words: splitting has already turned a quoted
    // \\n into \n, which would then pass for a line break.
    std::string raw = line.rest(skip);
    bool quoted = line.onlyQuoted(skip);
    // Drops the two quotes. This relies on Run having refused unclosed quotes and on rest having
    // trimmed trailing blanks, so that the last character is the closing quote.
    if (quoted) raw = raw.substr(1, raw.size() - 2);
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        // An unknown escape such as \t stays as two characters. Skipping the second character of a
        // known one makes \\n a backslash and an n, not a line break.
        if (raw[i] == '\\' && (next == 'n' || next == '\\' || (quoted && next == '"'))) {
            out += next == 'n' ? '\n' : next;
            ++i;
        } else {
            out += raw[i];
        }
    }
    return out;
}

// Where a gesture goes: a point, or an object's name.
struct Spot {
    // When this is set, name is empty; otherwise name is what the driver looks up.
    std::optional<engine::Vec2> point;
    std::string name;
};

// Words [from, to) as spots: two unquoted numbers in a row are a point, other words names.
// Empty when a number stands alone (a name that reads as a number is quoted).
std::vector<Spot> Spots(const Line& line, size_t from, size_t to) {
    // For example, the words 10 20 Play give the point (10, 20) and the name Play.
    std::vector<Spot> spots;
    for (size_t i = from; i < to; ++i) {
        float x, y;
        if (!line.number(i, x)) {
            spots.push_back({std::nullopt, line.words[i]});
        } else if (i + 1 < to && line.number(i + 1, y)) {
            spots.push_back({engine::Vec2{x, y}, {}});
            ++i;
        } else {
            // The empty list doubles as the error: the callers ask for one spot or more, so they
            // answer with their usage text.
            return {};
        }
    }
    return spots;
}

class Interpreter {
public:
    // The driver is kept by reference and must outlive the interpreter.
    explicit Interpreter(driver::Driver& d) : d_(d) {}

    // "" when the line ran; otherwise why it failed. `quit` is set by the `quit` command.
    std::string Run(const std::string& text, bool& quit) {
        Line line(text);
        if (line.words.empty()) return "";
        const std::string& cmd = line.words[0];
        // Free text is taken as written, quotes and all.
        if (cmd == "type") {
            std::string typed = PlainText(line, 1);
            if (typed.empty()) return "usage: type TEXT";
            d_.Type(typed);
            return "";
        }
        if (cmd == "host") {
            // JSON can be written bare, as in host {"a": 1}: it does not begin with a quote, so
            // the rest of the line is passed on untouched.
            std::string json = PlainText(line, 1);
            if (json.empty()) return "usage: host JSON";
            d_.DeliverHost(kHostObject, kHostMethod, json);
            return "";
        }
        // Stands after type and host, whose free text may hold an odd quote. The handlers below
        // can count on closed quotes.
        if (!line.closed) return "a quote is not closed";
        if (cmd == "quit") {
            // Set even when extra words make the command fail, so a caller must look at the error
            // before the flag.
            quit = true;
            return Usage(line, 0, "quit");
        }
        auto it = Commands().find(cmd);
        if (it == Commands().end()) return "unknown command '" + cmd + "'";
        return (this->*(it->second))(line);
    }

private:
    using Handler = std::string (Interpreter::*)(const Line&);
    static const std::map<std::string, Handler>& Commands() {
        // Built on the first call and shared from then on. Commands that differ only in the driver
        // call share a handler, which tells them apart by the line's first word.
        static const std::map<std::string, Handler> commands{
            {"tap", &Interpreter::TapOrPress},
            {"press", &Interpreter::TapOrPress},
            {"release", &Interpreter::Release},
            {"drag", &Interpreter::Drag},
            {"flick", &Interpreter::Flick},
            {"hold", &Interpreter::Hold},
            {"pinch", &Interpreter::Pinch},
            {"key", &Interpreter::Key},
            {"back", &Interpreter::Plain},
            {"home", &Interpreter::Plain},
            {"shake", &Interpreter::Plain},
            {"relaunch", &Interpreter::Plain},
            {"tilt", &Interpreter::Tilt},
            {"wait", &Interpreter::Wait},
            {"frames", &Interpreter::Frames},
            {"shot", &Interpreter::Shot},
            {"dump", &Interpreter::Dump},
            {"expect-active", &Interpreter::ExpectActive},
            {"expect-inactive", &Interpreter::ExpectInactive},
            {"expect-text", &Interpreter::ExpectText},
        };
        return commands;
    }

    static std::string Usage(const Line& line, size_t arguments, const std::string& form) {
        // The word count includes the command itself, hence the extra one.
        return line.words.size() == arguments + 1 ? "" : "usage: " + form;
    }
    std::string Failed(bool ok) const { return ok ? std::string() : d_.lastError(); }

    // The spots' points, names looked up now; nullopt (the driver says why) when one is missing.
    std::optional<std::vector<engine::Vec2>> Points(const std::vector<Spot>& spots) {
        // The spots are resolved before the gesture begins, so a missing second name leaves the
        // game untouched instead of half dragged.
        std::vector<engine::Vec2> points;
        for (const Spot& spot : spots) {
            std::optional<engine::Vec2> at = spot.point ? spot.point : d_.PointOf(spot.name);
            if (!at) return std::nullopt;
            points.push_back(*at);
        }
        return points;
    }

    std::string TapOrPress(const Line& line) {
        const std::string& cmd = line.words[0];
        std::vector<Spot> spots = Spots(line, 1, line.words.size());
        if (spots.size() != 1) return "usage: " + cmd + " NAME | " + cmd + " X Y";
        std::optional<std::vector<engine::Vec2>> at = Points(spots);
        if (!at) return d_.lastError();
        cmd == "tap" ? d_.Tap(at->front()) : d_.Press(at->front());
        return "";
    }

    std::string Release(const Line& line) {
        if (auto e = Usage(line, 0, "release"); !e.empty()) return e;
        d_.Release();
        return "";
    }

    std::string Drag(const Line& line) {
        std::vector<Spot> spots = Spots(line, 1, line.words.size());
        if (spots.size() < 2) return "usage: drag SPOT SPOT [SPOT ...] (a SPOT is NAME or X Y)";
        std::optional<std::vector<engine::Vec2>> path = Points(spots);
        if (!path) return d_.lastError();
        d_.DragPath(*path);
        return "";
    }

    std::string Flick(const Line& line) {
        const char* usage = "usage: flick SPOT SPOT PIXELS_PER_SECOND (a SPOT is NAME or X Y)";
        float speed;
        // The speed is the last word and is kept out of the spots, or it could pair up with a
        // coordinate. In flick List 100 200 800 the spots are List and (100, 200), and the speed
        // is 800. Writing the test as !(speed > 0) also refuses NaN, which from_chars can read.
        if (line.words.size() < 4 || !line.number(line.words.size() - 1, speed) || !(speed > 0))
            return usage;
        std::vector<Spot> spots = Spots(line, 1, line.words.size() - 1);
        if (spots.size() != 2) return usage;
        std::optional<std::vector<engine::Vec2>> ends = Points(spots);
        if (!ends) return d_.lastError();
        d_.Flick((*ends)[0], (*ends)[1], speed);
        return "";
    }

    std::string Hold(const Line& line) {
        float s;
        // Takes a name only; a point would make four words and be refused.
        if (line.words.size() != 3 || !ToFloat(line.words[2], s) || s < 0)
            return "usage: hold NAME SECONDS";
        return Failed(d_.Hold(line.words[1], s));
    }

    std::string Pinch(const Line& line) {
        std::vector<float> n;
        // The order of the tests matters: the word count and the parse must succeed before n[2]
        // and n[3] exist.
        if (line.words.size() != 5 || !AllNumbers(line.words, 1, n) || n[2] < 0 || n[3] < 0)
            return "usage: pinch X Y DISTANCE_FROM DISTANCE_TO";
        d_.Pinch({n[0], n[1]}, n[2], n[3]);
        return "";
    }

    std::string Key(const Line& line) {
        // Stays 0 when no duration is given, and PressKey gets it either way.
        float s = 0;
        if (line.words.size() < 2 || line.words.size() > 3 ||
            (line.words.size() == 3 && (!ToFloat(line.words[2], s) || s < 0)))
            return "usage: key NAME [SECONDS]";
        std::optional<driver::Key> key = driver::KeyNamed(line.words[1]);
        if (!key) return "unknown key '" + line.words[1] + "' (keys: " + driver::KeyNames() + ")";
        return Failed(d_.PressKey(*key, s));
    }

    std::string Plain(const Line& line) {
        const std::string& cmd = line.words[0];
        if (auto e = Usage(line, 0, cmd); !e.empty()) return e;
        if (cmd == "back") d_.Back();
        if (cmd == "home") d_.Home();
        if (cmd == "shake") d_.Shake();
        // Of these four commands only relaunch reports failure, so only its result is turned into
        // a message.
        if (cmd == "relaunch") return Failed(d_.Relaunch());
        return "";
    }

    std::string Tilt(const Line& line) {
        std::vector<float> n;
        // Three or four numbers may follow the command. The fourth is the duration, which must not
        // be negative and counts as 0 when left out.
        if (line.words.size() < 4 || line.words.size() > 5 || !AllNumbers(line.words, 1, n) ||
            (n.size() == 4 && n[3] < 0))
            return "usage: tilt X Y Z [SECONDS]";
        d_.Tilt({n[0], n[1], n[2]}, n.size() == 4 ? n[3] : 0);
        return "";
    }

    std::string Wait(const Line& line) {
        float s;
        if (line.words.size() != 2 || !ToFloat(line.words[1], s) || s < 0)
            return "usage: wait SECONDS";
        d_.Wait(s);
        return "";
    }

    std::string Frames(const Line& line) {
        // Read as a float and compared with its whole part: 3 and 3.0 pass, while 2.5 becomes 2 in
        // the cast and is refused.
        float f;
        if (line.words.size() != 2 || !ToFloat(line.words[1], f) || f < 0 ||
            f != static_cast<int>(f))
            return "usage: frames N";
        d_.Frames(static_cast<int>(f));
        return "";
    }

    std::string Shot(const Line& line) {
        // The file must be a single word, so a path with spaces has to be quoted.
        if (auto e = Usage(line, 1, "shot FILE"); !e.empty()) return e;
        return Failed(d_.Shot(line.words[1]));
    }

    std::string Dump(const Line& line) {
        if (auto e = Usage(line, 1, "dump FILE"); !e.empty()) return e;
        const std::string& file = line.words[1];
        std::ofstream out(file);
        // If the file cannot be opened, no dump is made, and the stream's failed state leads to
        // the message below.
        if (out) out << d_.Dump().dump(2) << "\n";
        return out ? "" : "cannot write '" + file + "'";
    }

    std::string ExpectActive(const Line& line) {
        if (auto e = Usage(line, 1, "expect-active NAME"); !e.empty()) return e;
        return Failed(d_.ExpectActive(line.words[1]));
    }

    std::string ExpectInactive(const Line& line) {
        if (auto e = Usage(line, 1, "expect-inactive NAME"); !e.empty()) return e;
        return Failed(d_.ExpectInactive(line.words[1]));
    }

    std::string ExpectText(const Line& line) {
        // An empty text has to be written as "", which still counts as the third word.
        if (line.words.size() < 3) return "usage: expect-text NAME TEXT";
        return Failed(d_.ExpectText(line.words[1], ExpectedText(line, 2)));
    }

    driver::Driver& d_;
};

// The script's command lines (comments and blank lines left out) with their numbers.
std::vector<std::pair<int, std::string>> CommandLines(const std::string& text) {
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted though not kept, so the reported numbers match the
    // script as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        size_t first = line.find_first_not_of(" \t\r");
        // A # starts a comment only as the first non-blank character; further along it belongs to
        // the command.
        if (first != std::string::npos && line[first] != '#') lines.emplace_back(number, line);
    }
    return lines;
}

bool IsQuit(const std::string& line) {
    std::vector<std::string> words;
    SplitWords(line, words);
    return words.size() == 1 && words[0] == "quit";
}

}  // namespace

// Splits at spaces, tabs and carriage returns, the last so that Windows line ends do not stick to
// a word. Returns false only for a quote left open. A closing quote ends its word at once, so "a"b
// gives two words, while a quote inside a bare word, as in a"b, is an ordinary character.
bool SplitWords(const std::string& line, std::vector<std::string>& words,
                std::vector<size_t>* starts) {
    words.clear();
    if (starts) starts->clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        // Noted before the quote is skipped, because Line::quoted looks for the quote at this
        // offset.
        if (starts) starts->push_back(i);
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                // The unfinished word is still added, which keeps words and starts the same
                // length.
                words.push_back(std::move(word));
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

int RunScript(const std::string& text, driver::Driver& driver, std::ostream& err,
              const std::string& scriptName) {
    const std::vector<std::pair<int, std::string>> lines = CommandLines(text);
    // A script that ends with `quit` expects the game to end, by the game's hand or its own.
    const bool endsWithQuit = !lines.empty() && IsQuit(lines.back().second);
    Interpreter interpreter(driver);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [number, line] = lines[i];
        auto report = [&](const std::string& message) {
            err << scriptName << ":" << number << ": " << message << "\n";
        };
        bool quit = false;
        std::string error = interpreter.Run(line, quit);
        // Checked before the quit flag, so quit with extra words is a failure and not a clean end.
        if (!error.empty()) {
            report(error);
            return kScriptFailed;
        }
        if (quit) break;
        if (driver.running()) continue;
        const bool lastLine = i + 1 == lines.size();
        // Stopped although the game did not quit: something else ended the run, which gets its own
        // result code.
        if (!driver.gameQuit()) {
            report("the run stopped here");
            return kScriptStopped;
        }
        // With quit as the script's last command, the game may end at an earlier one; the commands
        // in between are then dropped and the script succeeds.
        if (lastLine || endsWithQuit) return 0;
        report("the game quit here, before the script's end (end the script with `quit` if "
               "that is expected)");
        return kScriptFailed;
    }
    return 0;
}

int RunScriptFile(const std::string& path, driver::Driver& driver, std::ostream& err) {
    // Binary mode leaves line ends as they are; the splitting treats carriage returns as blanks.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ": cannot read the script\n";
        return kScriptFailed;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return RunScript(buffer.str(), driver, err, path);
}

}  // namespace app
