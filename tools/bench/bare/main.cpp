// The floor under the budgets: an SDL OpenGL window of the given size that draws one sprite, then prints its peak
// memory in KiB. Given seconds, it draws the sprite again at 60 frames a second for that long, and then prints the
// share of a core that this took.

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr Uint32 frameMs = 16;

void drawOnce(SDL_Renderer* renderer, SDL_Texture* sprite, const SDL_Rect& place) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, sprite, nullptr, &place);
    SDL_RenderPresent(renderer);
    // Off screen, nothing else makes the frame be drawn at all.
    const SDL_Rect onePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 4 && argc != 5) || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* sprite = IMG_LoadTexture(renderer, argv[1]);
    if (!sprite) return 1;
    // Where a block stands on the board.
    const SDL_Rect place{width * 10 / 27, height * 5 / 12, width * 32 / 135, width * 32 / 135};
    drawOnce(renderer, sprite, place);

    if (argc == 5) {
        const Uint32 lasting = static_cast<Uint32>(std::atof(argv[4]) * 1000);
        const std::clock_t before = std::clock();
        for (const Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < lasting;) {
            const Uint32 frameStart = SDL_GetTicks();
            drawOnce(renderer, sprite, place);
            const Uint32 spent = SDL_GetTicks() - frameStart;
            if (spent < frameMs) SDL_Delay(frameMs - spent);
        }
        const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        std::printf("%.2f\n", 100 * seconds * 1000 / lasting);
    } else {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%ld\n", usage.ru_maxrss);
    }
    std::fflush(stdout);
    SDL_Quit();
}
