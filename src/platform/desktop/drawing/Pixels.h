#pragma once

#include "platform/Picture.h"
#include "platform/desktop/Sdl.h"

namespace solvary::pixels {

constexpr int channels = 4;

Picture blank(int width, int height);
/// Empty when the surface is null.
Picture copyOf(const sdl::Surface& surface);
/// A surface over the picture's own memory, for reading only.
sdl::Surface viewOf(const Picture& picture);

/// Shrinks by averaging, so that a flag stays smooth at a tenth of its size. Never enlarges.
Picture shrunk(const Picture& picture, int maxWidth, int maxHeight);
/// Repeats the outermost pixels once all round, so that filtering at an edge never reads a neighbour in an atlas.
Picture padded(const Picture& picture);
void premultiply(Picture& picture);
/// A large box of wholly opaque pixels through the middle of the picture; empty when the middle pixel is not opaque.
SDL_Rect opaqueMiddle(const Picture& picture);
/// The box around every pixel that is not wholly clear; empty if there is none.
SDL_Rect inked(const Picture& picture);
/// The largest square around the middle where every pixel is wholly clear; empty if the middle is not.
SDL_Rect clearMiddle(const Picture& picture);

/// A picture as it goes into an atlas, with its margin, and where it is opaque, inked and clear.
struct Prepared {
    Picture padded;
    SDL_Rect opaque{}, inked{}, clear{};
};

/// Empty for an empty picture.
Prepared prepared(const Picture& picture, bool premultiplied);

}  // namespace solvary::pixels
