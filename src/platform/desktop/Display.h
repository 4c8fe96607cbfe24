#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/Viewport.h"
#include "platform/engine/DrawList.h"

namespace solvary {

class TtfFonts;

/// The window and what is drawn in it.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Without a size it is a portrait window that fits the screen. Rasterised art is kept in the folder between runs,
    /// unless it is empty. Throws when there is no display.
    Display(Kind kind, std::optional<Viewport> size, TtfFonts& fonts, std::string rasterFolder);
    ~Display();

    Viewport viewport() const;
    /// Mouse positions come in the desktop's points, which are larger than pixels on a dense screen.
    Vec2 pointToCanvas(Vec2 point) const;

    /// Returns once the frame is drawn where there is no screen, as a screen would make it be drawn. It is drawn only
    /// where it differs from the last one shown, unless told to be drawn whole.
    void show(const DrawList& list, bool whole = false);
    /// Draws the list whole without showing it and reads back a part of the canvas, or else the whole window.
    Picture photograph(const DrawList& list, std::optional<Rect> canvasRegion = {});
    /// Reads back the window as the last `show` left it, where presenting keeps it (off screen).
    Picture lastShown();
    /// How many frames `show` has drawn only where they changed.
    int framesDrawnInPart() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace solvary
