#include <cstdio>
#include <memory>

#include "app/GameIcon.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/PathChecks.h"
#include "app/WindowedRun.h"
#include "engine/platform/FileLocations.h"
#include "engine/platform/LogOutput.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s\nTry 'crease --help' for more.\n", parsed.error.c_str(),
                     app::UsageLine().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::printf("%s", app::HelpText().c_str());
        return 0;
    }
    if (options.showVersion) {
        std::printf("crease %s\n", CREASE_VERSION);
        return 0;
    }
    // Drawn at build time for the installed icons: it plays nothing, so it keeps no log.
    if (!options.iconPath.empty())
        return app::WriteIcon(options.iconPath, options.iconSize) ? 0 : 1;

    // Lives until main returns, on every path, so the log file is whole when the game ends.
    const std::unique_ptr<engine::LogOutput> log =
        options.logPath == "-"    ? engine::LogOutput::ToTerminal()
        : options.logPath.empty() ? engine::LogOutput::ToFile(engine::DefaultLogPath(), true)
                                  : engine::LogOutput::ToFile(options.logPath, false);

    if (const std::string problem = app::CheckPaths(options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    if (!options.headless) return app::RunWindowed(options);
    return app::RunHeadless(options);
}
