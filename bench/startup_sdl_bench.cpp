// Start-up of the headless game to its first frame: as a whole process (loading its libraries
// included) beside a program that only starts SDL, and inside a running process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop_app.h"
#include "engine/engine.h"
#include "engine/log.h"

// POSIX leaves this declaration to the program; it is passed on so that the child gets the same
// environment.
extern char** environ;

namespace {

std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() / "qt_startup_bench";
}

// Runs a program to its end with its output thrown away; false when it failed.
bool RunProgram(std::vector<std::string> args) {
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    // `args` is taken by value because argv needs writable characters; the null pointer marks its
    // end.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reopens standard output and standard error on /dev/null in the child alone; the benchmark's
    // own output is untouched.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] has to be a usable path. It returns the error
    // number instead of setting errno.
    int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child ended by a signal counts as failed, as does one with a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessEmptySdlProgram(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProgram({QT_EMPTY_SDL_PROGRAM})) return state.SkipWithError("it failed");
}
// The work is done in a child while this process waits, so its own CPU time would say little; wall
// time is measured instead.
BENCHMARK(BM_ProcessEmptySdlProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessHeadlessToFirstFrame(benchmark::State& state) {
    std::string data = DataDir().string();
    for (auto _ : state)
        if (!RunProgram({QT_GAME_PROGRAM, "--headless", "--frames", "1", "--data-dir", data}))
            return state.SkipWithError("the game failed");
    // Removed only after the loop, so runs after the first start on the folder the earlier ones
    // left.
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessHeadlessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    std::string data = DataDir().string();
    for (auto _ : state) {
        // Each pass needs a fresh engine, as the last game's state would otherwise carry over. The
        // reset and the game's destruction at the end of the pass are timed too.
        engine::Engine::Reset();
        app::AppOptions options;
        options.headless = true;
        options.host = false;
        options.frames = 1;
        options.dataDir = data;
        app::DesktopApp game(options);
        benchmark::DoNotOptimize(game.Run());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
