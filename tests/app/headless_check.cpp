// Runs the game headless on a script and checks what a person would: the exit status, the
// screenshot (a 720 × 1280 PNG with something on it) and the report of a failing script.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Failed checks so far; main turns a count above zero into exit status 1.
int failures = 0;

void Check(bool ok, const std::string& what) {
    std::cout << (ok ? "ok    " : "FAIL  ") << what << "\n";
    if (!ok) ++failures;
}

// Runs a shell command; its exit status, and its standard error in `err`.
int Run(const std::string& command, std::string& err) {
    // The redirection is relative to the current folder, and each run overwrites stderr.txt, so
    // err holds the last command's output alone.
    std::string full = command + " 2>stderr.txt";
    int raw = std::system(full.c_str());
    std::ifstream in("stderr.txt");
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // std::system returns a wait status, not an exit code, so it has to be unpacked. A command
    // without a normal exit gives -1, which equals none of the statuses 0, 1 and 2 expected below.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Quote(const std::string& s) {
    // Single quotes keep spaces and $ in a path from being read by the shell; the text must hold
    // no single quote itself, as that would end the quoting.
    return "'" + s + "'";
}

void CheckPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    Check(loaded != nullptr, file + " is a picture");
    if (!loaded) return;
    Check(loaded->w == 720 && loaded->h == 1280, file + " is 720 x 1280 (" +
                                                     std::to_string(loaded->w) + " x " +
                                                     std::to_string(loaded->h) + ")");
    // With 32 bits a pixel whatever the PNG's own format, the loop can read each pixel as one
    // Uint32.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    SDL_LockSurface(s);
    // Samples every fourth pixel of every fourth row: 180 x 320 = 57,600 samples for a picture of
    // the expected size.
    for (int y = 0; y < s->h; y += 4) {
        // pitch counts bytes and may include padding, so the row offset is added to a byte pointer
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x += 4) colours.insert(row[x]);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    Check(colours.size() >= 8,
          file + " shows something (" + std::to_string(colours.size()) + " colours)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: headless_check GAME SCRIPT WORKDIR\n";
        return 2;
    }
    // Paths are made absolute before current_path moves into the work folder, where relative ones
    // would no longer resolve.
    const std::string game = fs::absolute(argv[1]).string();
    const std::string script = fs::absolute(argv[2]).string();
    const fs::path work = fs::absolute(argv[3]);
    // Deletes the whole folder given as WORKDIR, so files left by an earlier run can't satisfy the
    // checks below.
    fs::remove_all(work);
    fs::create_directories(work);
    fs::current_path(work);
    const std::string common = Quote(game) + " --headless --no-host --seed 7 --data-dir data";

    std::string err;
    int status = Run(common + " --script " + Quote(script) + " --screenshot final.png", err);
    Check(status == 0, "the script runs to its end (status " + std::to_string(status) + ")");
    if (status != 0) std::cout << err;
    // No command line here names smoke-shot.png or smoke-dump.json; the script passed as SCRIPT
    // has to write both.
    CheckPng("smoke-shot.png");
    CheckPng("final.png");
    {
        std::ifstream dump("smoke-dump.json");
        std::string json((std::istreambuf_iterator<char>(dump)), std::istreambuf_iterator<char>());
        Check(json.find("\"origin\": \"top-left\"") != std::string::npos &&
                  json.find("\"components\"") != std::string::npos,
              "the dump lists the objects and names its frame");
    }
    Check(fs::exists("data"), "the data folder is made");

    {
        std::ofstream bad("failing.script");
        bad << "frames 2\n\nexpect-active NoSuchThing\nframes 2\n";
    }
    status = Run(common + " --script failing.script", err);
    Check(status == 1, "a failed expectation exits with 1 (status " + std::to_string(status) + ")");
    Check(err.find("failing.script:3:") != std::string::npos &&
              err.find("NoSuchThing") != std::string::npos,
          "it names the line and the reason: " + err.substr(0, err.find('\n')));

    {
        std::ofstream bad("unknown.script");
        bad << "# comment\nfly away\n";
    }
    status = Run(common + " --script unknown.script", err);
    Check(status == 1 && err.find("unknown.script:2: unknown command 'fly'") != std::string::npos,
          "an unknown command exits with 1 and says so");

    {
        std::ofstream keys("keys.script");
        keys << "frames 5\nkey F12\nkey F1\nframes 2\n";
    }
    status = Run(common + " --script keys.script", err);
    Check(status == 0, "a script presses keys (status " + std::to_string(status) + ")");
    CheckPng("data/screenshots/shot-1.png");

    // The music setting is stored when the game quits: the relaunched game finds it.
    {
        std::ofstream relaunch("relaunch.script");
        // One tap mutes the music; after the relaunch the muted mark must be active without
        // another tap on the toggle.
        relaunch << "wait 3\ntap SetButton\nwait 0.5\ntap MusicToggle\nrelaunch\n"
                    "wait 3\ntap SetButton\nwait 0.5\nexpect-active MusicToggleMuted\n";
    }
    // A data folder of its own keeps out settings from the runs above: had the music been stored
    // as muted, the tap would switch it on.
    status = Run(Quote(game) + " --headless --no-host --seed 7 --data-dir relaunched" +
                     " --script relaunch.script",
                 err);
    Check(status == 0, "a relaunch quits, saving, and boots on the same data folder (status " +
                           std::to_string(status) + ")");
    if (status != 0) std::cout << err;

    // With the desktop's host, Back on the home screen quits the game.
    const std::string withHost = Quote(game) + " --headless --seed 7 --data-dir data";
    {
        std::ofstream quit("quits.script");
        quit << "wait 3\nkey Escape\nwait 1\n";
        std::ofstream expected("quits-expected.script");
        expected << "wait 3\nkey Escape\nwait 1\nquit\n";
    }
    status = Run(withHost + " --script quits.script", err);
    Check(status == 1 && err.find("quits.script:2: the game quit here") != std::string::npos,
          "a game that quits before the script's end fails it and names the line");
    status = Run(withHost + " --script quits-expected.script", err);
    Check(status == 0, "unless the script ends with quit (status " + std::to_string(status) + ")");

    status = Run(common + " --frames 3", err);
    Check(status == 0, "a plain headless run of a few frames ends well");
    std::string out;
    // help.txt takes standard output while Run redirects standard error, so the help is read from
    // the file and out gets only error text.
    status = Run(Quote(game) + " --help > help.txt", out);
    std::ifstream helpFile("help.txt");
    std::string help((std::istreambuf_iterator<char>(helpFile)), std::istreambuf_iterator<char>());
    Check(status == 0 && help.find("origin at the top left") != std::string::npos,
          "--help names the frame of a script's points");
    status = Run(Quote(game) + " --frames many", err);
    Check(status == 2 && err.find("--frames") != std::string::npos, "a bad option is explained");

    std::cout << (failures == 0 ? "all checks passed" : "some checks failed") << "\n";
    return failures == 0 ? 0 : 1;
}
