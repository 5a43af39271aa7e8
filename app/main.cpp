/*
 * Turns the command line into options and runs the desktop app with them. The exit code is 2 for
 * bad options, 0 for help, and otherwise whatever Run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/desktop_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "quimbotovrel: " << parsed.error << "\n\n" << app::UsageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    app::DesktopApp game(parsed.options);
    return game.Run();
}
