/*
 * Binds command-line flags directly to fields of the caller's WindowOptions, which CLI11 fills in
 * during parsing, so that struct must outlive the parse. A flag left out keeps the field's
 * default.
 */
#include "WindowOptions.h"

namespace window {

void AddWindowOptions(CLI::App& cli, WindowOptions& o) {
    // The pointer is kept because --at requires this option and --session refuses to be combined
    // with it.
    auto* shot = cli.add_option("--screenshot", o.screenshotPath, "Render, write this PNG and exit");
    cli.add_option("--at", o.screenshotAt, "Seconds of game time to play before the screenshot")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot);
    cli.add_flag("--stats", o.stats, "Print frame times");
    cli.add_option("--session", o.sessionPath,
                   "Play a scripted session of window events (presses, drags, keys, focus, close) from a file")
        ->check(CLI::ExistingFile)
        ->excludes(shot);
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(64, 8192));
    cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 toggles)");
}

}  // namespace window
