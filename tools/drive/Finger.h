#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Owner.h"

namespace solvary {

class Node;

/// Plays through the same pointer and key events as a person. Every event takes a frame. Positions are on the canvas.
class Finger {
public:
    explicit Finger(Action frame) : frame(std::move(frame)) {}

    void down(Vec2 position);
    void move(Vec2 position);
    void up();
    void tapAt(Vec2 position);
    void drag(Vec2 from, Vec2 to);
    void back();

    /// Presses the front-most button of that name, first scrolling it into view. Throws when none can be reached.
    void tap(std::string_view name);
    /// Where `tap` would press.
    static Vec2 reach(std::string_view name);
    /// Replaces the text of the front-most text field. Throws when none can be reached.
    void type(std::string_view text);

    /// The names of the buttons that `tap` could press now, each once.
    static std::vector<std::string> buttons();
    /// A point where a press would go to that node.
    static std::optional<Vec2> pointOn(const Node& node);

private:
    Action frame;
};

}  // namespace solvary
