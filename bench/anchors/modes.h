#pragma once

// The measuring modes shared by the reference programs. Each program only opens its window
// and paints its picture; the modes, their clocks and their one line of output are the same
// for all of them and the same as the game's measuring tool prints, so that a script can put
// the figures side by side.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace anchor {

enum class Mode { Frames, FirstFrame, TickLoop };

struct Options {
    Mode mode = Mode::Frames;
    long frames = 0;
    double seconds = 0;
    int samples = 4;               // antialiasing samples per pixel, as the game's own setting
    std::string assetDirectory;    // empty: the one the build was configured with
    std::string screenshot;        // where to write the last frame, if anywhere
    std::int64_t mainStartUs = 0;  // CLOCK_BOOTTIME at the first statement of main
};

// Exactly one of --frames N, --first-frame, --tick-loop S, plus optional --msaa N, --assets DIR
// and --screenshot FILE. Nothing when the arguments are anything else.
std::optional<Options> parseArguments(int argc, const char* const* argv);

// What a reference program draws and how it waits. Made after the clock of the first frame
// starts: opening the window and loading the scene belong to the first frame's cost.
class Program {
  public:
    virtual ~Program() = default;
    // Paints one frame and presents it.
    virtual void paint() = 0;
    // One 10 ms step of whatever moves.
    virtual void step() {}
    // Handles the events that come within `seconds` (none waited for when 0); false once the
    // window has been closed.
    virtual bool waitForEvents(double seconds) = 0;
    // Extra " key=value" pairs for the end of the line (the samples actually obtained, ...).
    virtual std::string extraKeys() const { return {}; }
    // Writes the last presented frame to a picture file; false when that cannot be done.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(const Options&)>;

// Runs the mode: prints its line on standard output, errors on standard error, and returns
// the exit status.
int run(const char* name, const Options& options, const ProgramFactory& open);

// The usage line every program prints on bad arguments.
int usage(const char* name);

}  // namespace anchor
