#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Ownership of SDL's objects. Only this folder includes it.
namespace solvary::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Window = Handle<SDL_Window, SDL_DestroyWindow>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started) SDL_QuitSubSystem(flag);
    }

    explicit operator bool() const { return started; }

private:
    Uint32 flag;
    bool started;
};

}  // namespace solvary::sdl
