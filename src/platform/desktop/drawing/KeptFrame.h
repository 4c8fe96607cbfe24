#pragma once

#include <memory>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/Viewport.h"

namespace solvary {

/// Where the picture of the last frame is kept, so that the next need draw only what changed: in the back buffer where
/// the driver says how old its pixels are, or else in a frame layer of our own that is copied to the window.
class KeptFrame {
public:
    enum class Kind {
        /// Every frame is drawn whole.
        Nowhere,
        BackBuffer,
        Layer,
    };

    /// What the driver allows, only on OpenGL. `SOLVARY_KEPT_FRAME` set to "layer" or "nowhere" chooses instead (for
    /// tests and measures).
    KeptFrame(SDL_Renderer& renderer, SDL_Window& window);
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;
    ~KeptFrame();

    Kind kind() const { return where; }
    /// How many frames ago the back buffer was drawn; 0 when that is not known.
    int backBufferAge() const;
    /// Off screen there is one buffer, which presenting leaves as it is.
    bool neverSwaps() const { return neverSwapped; }

    /// Between these, drawing goes into the layer, with clip boxes mirrored top to bottom; `finish` copies it to the
    /// window. At a new size the layer holds nothing yet. False, and from then on nowhere, if there can be no layer.
    bool start(Viewport size);
    void finish();

private:
    struct Gl;

    void dropLayer();

    SDL_Renderer& renderer;
    Kind where = Kind::Nowhere;
    std::unique_ptr<Gl> gl;
    /// For the back buffer: what the driver answers.
    bool neverSwapped = false;
    unsigned layerTexture = 0;
    unsigned layerBuffer = 0;
    Viewport layerSize;
};

}  // namespace solvary
