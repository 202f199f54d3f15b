#pragma once

// Painting into a recording canvas with a text measurer of fixed advance (half the font size
// per character), and the commands read back as text.

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/fixed_advance_text_measurer.h"
#include "engine/ui/paint.h"
#include "engine/ui/recording_canvas.h"

namespace tubrix_test {

inline std::vector<engine::ui::DrawCommand> paintTree(const engine::ui::Control& root) {
    static const engine::ui::FixedAdvanceTextMeasurer measurer;
    engine::ui::RecordingCanvas canvas;
    engine::ui::paint(root, canvas, measurer);
    return canvas.commands();
}

// Commands `from` to `to`, both included.
inline std::vector<std::string> described(const std::vector<engine::ui::DrawCommand>& commands,
                                          std::size_t from = 0,
                                          std::size_t to = std::string::npos) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < commands.size() && i <= to; ++i)
        out.push_back(engine::ui::describe(commands[i]));
    return out;
}

}  // namespace tubrix_test
