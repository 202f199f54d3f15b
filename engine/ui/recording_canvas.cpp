/*
 * Turns canvas calls into a list of commands and back again. Each override appends one command
 * through record and fills in the fields that its call carries; replay walks such a list and makes
 * the same calls on another canvas, while describe prints a single command. Nothing here checks
 * that groups and clips are balanced, so a list replays exactly as it was recorded.
 */
#include "engine/ui/recording_canvas.h"

#include <sstream>

namespace engine::ui {

namespace {

using Kind = DrawCommand::Kind;

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::BeginGroup:
            return "beginGroup";
        case Kind::EndGroup:
            return "endGroup";
        case Kind::PushClip:
            return "pushClip";
        case Kind::PopClip:
            return "popClip";
        case Kind::FillRect:
            return "fillRect";
        case Kind::StrokeRect:
            return "strokeRect";
        case Kind::FillEllipse:
            return "fillEllipse";
        case Kind::StrokeEllipse:
            return "strokeEllipse";
        case Kind::Text:
            return "text";
    }
    // Reached only by a value outside the enum; with no default case above, a compiler can warn
    // when a new kind is left out.
    return "?";
}

}  // namespace

// Brush, stroke and text style are not printed, so commands that differ only in those read the
// same here though operator== tells them apart.
std::string describe(const DrawCommand& command) {
    std::ostringstream out;
    out << kindName(command.kind);
    switch (command.kind) {
        case Kind::BeginGroup:
            out << ' ' << command.opacity;
            break;
        case Kind::EndGroup:
        case Kind::PopClip:
            break;
        case Kind::Text:
            out << " \"" << command.text.text << '"';
            // The band follows the quoted text, as in `text "OK" 10,20 80x16`.
            [[fallthrough]];
        default:
            out << ' ' << command.rect.x << ',' << command.rect.y << ' ' << command.rect.width
                << 'x' << command.rect.height;
            // Square corners print no radius, and neither do clips, ellipses or text, whose
            // recorded radius stays 0.
            if (command.radius != 0) out << " r" << command.radius;
    }
    return out.str();
}

// `commands` must not be the list of the RecordingCanvas being drawn on: each call would grow the
// vector while the loop is reading it.
void replay(const std::vector<DrawCommand>& commands, Canvas& canvas) {
    for (const DrawCommand& c : commands) {
        switch (c.kind) {
            case Kind::BeginGroup:
                canvas.beginGroup(c.opacity);
                break;
            case Kind::EndGroup:
                canvas.endGroup();
                break;
            case Kind::PushClip:
                canvas.pushClip(c.rect);
                break;
            case Kind::PopClip:
                canvas.popClip();
                break;
            case Kind::FillRect:
                canvas.fillRect(c.rect, c.radius, c.brush);
                break;
            case Kind::StrokeRect:
                canvas.strokeRect(c.rect, c.radius, c.stroke);
                break;
            case Kind::FillEllipse:
                canvas.fillEllipse(c.rect, c.brush);
                break;
            case Kind::StrokeEllipse:
                canvas.strokeEllipse(c.rect, c.stroke);
                break;
            case Kind::Text:
                canvas.drawText(c.text);
                break;
        }
    }
}

// The reference points into the vector, so it holds only until the next command is recorded or the
// list is cleared; callers fill it in at once.
DrawCommand& RecordingCanvas::record(DrawCommand::Kind kind) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    return command;
}

void RecordingCanvas::beginGroup(float opacity) {
    record(Kind::BeginGroup).opacity = opacity;
}

void RecordingCanvas::endGroup() {
    record(Kind::EndGroup);
}

void RecordingCanvas::pushClip(const RectF& rect) {
    record(Kind::PushClip).rect = rect;
}

void RecordingCanvas::popClip() {
    record(Kind::PopClip);
}

void RecordingCanvas::fillRect(const RectF& rect, float radius, const Brush& brush) {
    DrawCommand& command = record(Kind::FillRect);
    command.rect = rect;
    command.radius = radius;
    command.brush = brush;
}

void RecordingCanvas::strokeRect(const RectF& rect, float radius, const Stroke& stroke) {
    DrawCommand& command = record(Kind::StrokeRect);
    command.rect = rect;
    command.radius = radius;
    command.stroke = stroke;
}

void RecordingCanvas::fillEllipse(const RectF& rect, const Brush& brush) {
    DrawCommand& command = record(Kind::FillEllipse);
    command.rect = rect;
    command.brush = brush;
}

void RecordingCanvas::strokeEllipse(const RectF& rect, const Stroke& stroke) {
    DrawCommand& command = record(Kind::StrokeEllipse);
    command.rect = rect;
    command.stroke = stroke;
}

void RecordingCanvas::drawText(const TextRun& run) {
    DrawCommand& command = record(Kind::Text);
    // Copied out of the run so that describe can print a rectangle for text as it does for shapes;
    // replay passes on the run alone.
    command.rect = run.band;
    command.text = run;
}

}  // namespace engine::ui
