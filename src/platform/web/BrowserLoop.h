#pragma once
// Runs the program's frames in a web page. The browser calls them at its animation frames
// (requestAnimationFrame); while nothing is due the loop stops asking for frames and sleeps
// until input arrives or the next timed step, so an idle page costs next to no CPU. The page
// drives the automation contract through farm_run_script (page.js's farm.run).
#include <functional>
#include <optional>
#include <string>

namespace farm {

struct BrowserLoop {
    /// Runs a frame if one is due. Returns the seconds until the next one is (0: the next
    /// animation frame), or nothing once the program has quit.
    std::function<std::optional<double>()> frame;
    /// Runs script text from the page; returns the exit status it would give headless.
    std::function<int(const std::string&)> script;
    /// Called when the page is hidden or closed and after a quit: write everything now.
    std::function<void()> flush;
};

/// Hands the frames to the browser and returns; the loop is called from then on, after main()
/// has returned, so what it needs must be owned by its functions.
void runBrowserLoop(BrowserLoop loop);

}  // namespace farm
