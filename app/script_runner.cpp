#include "app/script_runner.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "app/driver/driver.h"

namespace app {

namespace {

bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool AllNumbers(const std::vector<std::string>& words, size_t from, std::vector<float>& out) {
    out.clear();
    for (size_t i = from; i < words.size(); ++i) {
        float v;
        if (!ToFloat(words[i], v)) return false;
        out.push_back(v);
    }
    return true;
}

// The line after its first `skip` words, as written, trailing blanks dropped; a single quoted
// word is given without its quotes.
std::string Rest(const std::string& line, size_t skip) {
    std::vector<std::string> words;
    std::vector<size_t> starts;
    SplitWords(line, words, &starts);
    if (skip >= starts.size()) return "";
    std::string rest = line.substr(starts[skip]);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    if (words.size() == skip + 1 && !rest.empty() && rest.front() == '"') return words[skip];
    return rest;
}

class Interpreter {
public:
    Interpreter(driver::Driver& d) : d_(d) {}

    // "" when the line ran; otherwise why it failed.
    std::string Run(const std::string& line, bool& quit) {
        std::vector<std::string> w;
        bool closed = SplitWords(line, w);
        if (w.empty()) return "";
        const std::string cmd = w[0];
        // Free text is taken as written, quotes and all.
        if (cmd == "type") {
            std::string text = Rest(line, 1);
            if (text.empty()) return "usage: type TEXT";
            d_.Type(text);
            return "";
        }
        if (cmd == "host") {
            std::string json = Rest(line, 1);
            if (json.empty()) return "usage: host JSON";
            d_.DeliverHost(kHostObject, kHostMethod, json);
            return "";
        }
        if (!closed) return "a quote is not closed";
        std::vector<float> n;
        auto need = [&](size_t count, const char* form) -> std::string {
            return w.size() == count + 1 ? "" : std::string("usage: ") + form;
        };
        auto failed = [&](bool ok) { return ok ? std::string() : d_.lastError(); };

        if (cmd == "tap" || cmd == "press") {
            bool tap = cmd == "tap";
            if (w.size() == 3 && AllNumbers(w, 1, n)) {
                tap ? d_.Tap({n[0], n[1]}) : d_.Press({n[0], n[1]});
                return "";
            }
            if (w.size() != 2) return "usage: " + cmd + " NAME | " + cmd + " X Y";
            return failed(tap ? d_.Tap(w[1]) : d_.Press(w[1]));
        }
        if (cmd == "release") {
            if (auto e = need(0, "release"); !e.empty()) return e;
            d_.Release();
            return "";
        }
        if (cmd == "drag") {
            if (w.size() == 3 && !AllNumbers(w, 1, n)) return failed(d_.Drag(w[1], w[2]));
            if (w.size() >= 5 && (w.size() - 1) % 2 == 0 && AllNumbers(w, 1, n)) {
                std::vector<engine::Vec2> points;
                for (size_t i = 0; i + 1 < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
                d_.DragPath(points);
                return "";
            }
            return "usage: drag NAME NAME | drag X Y X Y [X Y ...]";
        }
        if (cmd == "hold") {
            float s;
            if (w.size() != 3 || !ToFloat(w[2], s) || s < 0) return "usage: hold NAME SECONDS";
            return failed(d_.Hold(w[1], s));
        }
        if (cmd == "back" || cmd == "home" || cmd == "shake" || cmd == "quit") {
            if (auto e = need(0, cmd.c_str()); !e.empty()) return e;
            if (cmd == "back") d_.Back();
            if (cmd == "home") d_.Home();
            if (cmd == "shake") d_.Shake();
            if (cmd == "quit") quit = true;
            return "";
        }
        if (cmd == "tilt") {
            if (w.size() != 4 || !AllNumbers(w, 1, n)) return "usage: tilt X Y Z";
            d_.Tilt({n[0], n[1], n[2]});
            return "";
        }
        if (cmd == "pinch") {
            if (w.size() != 5 || !AllNumbers(w, 1, n) || n[2] < 0 || n[3] < 0)
                return "usage: pinch X Y DISTANCE_FROM DISTANCE_TO";
            d_.Pinch({n[0], n[1]}, n[2], n[3]);
            return "";
        }
        if (cmd == "wait") {
            float s;
            if (w.size() != 2 || !ToFloat(w[1], s) || s < 0) return "usage: wait SECONDS";
            d_.Wait(s);
            return "";
        }
        if (cmd == "frames") {
            float f;
            if (w.size() != 2 || !ToFloat(w[1], f) || f < 0 || f != static_cast<int>(f))
                return "usage: frames N";
            d_.Frames(static_cast<int>(f));
            return "";
        }
        if (cmd == "shot") {
            if (auto e = need(1, "shot FILE"); !e.empty()) return e;
            return failed(d_.Shot(w[1]));
        }
        if (cmd == "dump") {
            if (auto e = need(1, "dump FILE"); !e.empty()) return e;
            std::ofstream out(w[1]);
            if (!out) return "cannot write '" + w[1] + "'";
            out << d_.Dump().dump(2) << "\n";
            return out ? "" : "cannot write '" + w[1] + "'";
        }
        if (cmd == "expect-active") {
            if (auto e = need(1, "expect-active NAME"); !e.empty()) return e;
            return failed(d_.ExpectActive(w[1]));
        }
        if (cmd == "expect-text") {
            if (w.size() < 3) return "usage: expect-text NAME TEXT";
            return failed(d_.ExpectText(w[1], Rest(line, 2)));
        }
        return "unknown command '" + cmd + "'";
    }

private:
    driver::Driver& d_;
};

}  // namespace

bool SplitWords(const std::string& line, std::vector<std::string>& words,
                std::vector<size_t>* starts) {
    words.clear();
    if (starts) starts->clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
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
    Interpreter interpreter(driver);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        bool quit = false;
        std::string error = interpreter.Run(line, quit);
        if (!error.empty()) {
            err << scriptName << ":" << number << ": " << error << "\n";
            return kScriptFailed;
        }
        if (!driver.running()) {
            err << scriptName << ":" << number << ": the run stopped here\n";
            return kScriptStopped;
        }
        if (quit) break;
    }
    return 0;
}

int RunScriptFile(const std::string& path, driver::Driver& driver, std::ostream& err) {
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
