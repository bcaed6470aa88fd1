// sundown: the game in a window, or headless for runs and tests.

#include "app/ArgumentChecks.h"
#include "app/HeadlessRunner.h"
#include "app/NavBake.h"
#include "app/RunOptions.h"
#include "app/WindowRunner.h"

#ifdef HAVE_SUNDOWN_ANALYTICS
#include "platform/services/analytics/Analytics.h"
#include "platform/services/analytics/EventReport.h"
#endif

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <unistd.h>

// Parses the command line and hands over to exactly one mode, tried in this order: the analytics
// report, baking, a headless run, the window. Options are bound by reference, so parsing fills
// `options` directly, and the path options go through local strings that are copied across
// afterwards.
int main(int argc, char** argv) {
    CLI::App cli{"Sundown: a Wild West action game"};
    app::RunOptions options;
    std::string input, prefs, content, screenshot;
    cli.add_flag("--headless", options.headless, "Run without a window, printing the log");
    cli.add_flag("--profile", options.profile,
                 "Headless: print where the frames' time went, by phase and subsystem, at the end");
    cli.add_option("--scene", options.scene, "Scene to start (default: build index 0)");
    // Bad arguments are refused up front, with the range in the message, rather than run wrongly.
    auto* seconds = cli.add_option("--seconds", options.seconds, "Headless: how long to run, in seconds")
                        ->check(app::numberAbove(0, app::maximumSeconds));
    auto* frames = cli.add_option("--frames", options.frames, "How many frames to run")
                       ->check(app::wholeNumberFrom(1, app::maximumFrames));
    // Both set the length of the run, so giving the two together is an error.
    seconds->excludes(frames);
    cli.add_option("--fps", options.fps, "Headless: frames per second of the fixed frame delta")
        ->check(app::numberFrom(app::lowestFps, app::highestFps));
    auto* timeline =
        cli.add_option("--input", input, "A JSON input timeline to play")->check(CLI::ExistingFile);
    // The upper limit is the largest value a 32-bit unsigned seed can hold. A timeline is excluded
    // because the engine has one input source and the random one would replace it.
    cli.add_option("--random-input", options.randomInputSeed,
                   "Headless: play with seeded random input (soak runs)")
        ->check(app::wholeNumberFrom(0, 4294967295))
        ->excludes(timeline);
    cli.add_option("--prefs-dir", prefs, "Folder of the preference file (default: the user's config folder)");
    cli.add_option("--content", content, "Content folder (default: the built-in one)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", screenshot, "Window: save a PNG after --frames frames and exit");
#ifdef HAVE_SUNDOWN_ANALYTICS
    std::string dataDir, session;
    cli.add_option("--data-dir", dataDir, "Folder of the analytics store (default: the user's data folder)");
    auto* report =
        cli.add_subcommand("analytics", "Print the stored analytics events (latest session by default)");
    report->add_option("--session", session, "A session id, or \"all\" for every session");
    // Fallthrough lets options of the main command follow the subcommand, as in "analytics
    // --data-dir DIR".
    report->fallthrough();
#endif
    std::vector<std::string> bakeScenes;
    auto* bake =
        cli.add_subcommand("bake", "Bake the navigation meshes of the scenes (all of the build list by "
                                   "default) next to their scene files");
    bake->add_option("scenes", bakeScenes, "Scenes to bake");
    bake->fallthrough();
    // CLI::Success derives from CLI::ParseError, so it must be caught first or --help would return
    // 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e); // --help
    } catch (const CLI::ParseError& e) {
        cli.exit(e); // prints what was wrong
        // The library's own error codes are dropped so that every bad argument gives 2, as in the
        // runners.
        return 2;
    }
    options.inputFile = input;
    options.preferencesDir = prefs;
    options.contentDir = content;
    options.screenshot = screenshot;
#ifdef HAVE_SUNDOWN_ANALYTICS
    // Must come before storeFile() is asked for below, so that the report reads from the chosen
    // folder.
    if (!dataDir.empty()) analytics::Analytics::setDataFolder(dataDir);
    if (*report)
        return analytics::printEvents(std::cout, std::cerr, analytics::Analytics::storeFile(), session) ? 0
                                                                                                        : 1;
#endif

    if (*bake) {
        // Whatever the scenes write while they are loaded for baking goes to a folder of its own.
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / ("sundown-bake-" + std::to_string(::getpid()));
        // A folder named by the user is respected, and since it lies outside the scratch folder's
        // own "prefs" default it is not chosen for removal here.
        if (options.preferencesDir.empty()) options.preferencesDir = scratch / "prefs";
#ifdef HAVE_SUNDOWN_ANALYTICS
        if (dataDir.empty()) analytics::Analytics::setDataFolder(scratch / "data");
#endif
        const int result = app::runBake(options, bakeScenes);
        std::error_code ec;
        // runBake has returned, so its engine is gone before the folder is deleted. The error_code
        // overload keeps a failed clean-up from throwing and losing the bake's result.
        std::filesystem::remove_all(scratch, ec);
        return result;
    }
    // Checked after baking, which ignores both options.
    if (!options.screenshot.empty() && options.headless) {
        std::cerr << "sundown: --screenshot needs the window; leave out --headless\n";
        return 2;
    }
    if (options.headless) return app::runHeadless(options);
    return app::runWindow(options);
}
