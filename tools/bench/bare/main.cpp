// The floor under the budgets: an SDL OpenGL window that draws one sprite, then prints its peak memory in KiB.

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* sprite = IMG_LoadTexture(renderer, argv[1]);
    const SDL_Rect place{200, 400, 128, 128};
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, sprite, nullptr, &place) != 0) return 1;
    SDL_RenderPresent(renderer);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    SDL_Quit();
}
