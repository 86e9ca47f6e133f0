#include <cstdio>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/PathChecks.h"
#include "app/WindowedRun.h"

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
    if (const std::string problem = app::CheckPaths(options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    if (!options.headless) return app::RunWindowed(options);
    return app::RunHeadless(options);
}
