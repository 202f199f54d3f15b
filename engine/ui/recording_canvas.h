#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine::ui {

// One call made on a RecordingCanvas; only the fields of its kind are filled in.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        BeginGroup,
        EndGroup,
        PushClip,
        PopClip,
        FillRect,
        StrokeRect,
        FillEllipse,
        StrokeEllipse,
        Text,
    };
    Kind kind = Kind::BeginGroup;
    RectF rect;  // the shape's rectangle, the clip, or a text run's band
    float radius = 0;
    float opacity = 1;
    Brush brush;
    Stroke stroke;
    TextRun text;
    bool operator==(const DrawCommand&) const = default;
};

// A short readable form, such as `fillRect 481,336 158x23 r11.5`, for test messages.
std::string describe(const DrawCommand& command);

// Makes the calls the commands were recorded from, in order, on `canvas`.
void replay(const std::vector<DrawCommand>& commands, Canvas& canvas);

// Keeps every call as a command, in order: for tests, and for drivers that inspect a frame.
class RecordingCanvas final : public Canvas {
  public:
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void clear() { commands_.clear(); }

    void beginGroup(float opacity) override;
    void endGroup() override;
    void pushClip(const RectF& rect) override;
    void popClip() override;
    void fillRect(const RectF& rect, float radius, const Brush& brush) override;
    void strokeRect(const RectF& rect, float radius, const Stroke& stroke) override;
    void fillEllipse(const RectF& rect, const Brush& brush) override;
    void strokeEllipse(const RectF& rect, const Stroke& stroke) override;
    void drawText(const TextRun& run) override;

  private:
    DrawCommand& record(DrawCommand::Kind kind);

    std::vector<DrawCommand> commands_;
};

}  // namespace engine::ui
